#include "core/program/KeptRound.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace quorvane {

namespace {

constexpr std::string_view kFirstLine = "Quorvane kept round 1\n";
constexpr std::string_view kEnd = "end ";

// Reads the fields in the order they were written, refusing at the first thing out of place.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

  bool Take(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  std::optional<std::string> Field(std::string_view name) {
    if (!Take(name) || !Take(" ")) return std::nullopt;
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), length);
    if (error != std::errc() || end == rest_.data()) return std::nullopt;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    if (!Take("\n") || length >= rest_.size() || rest_[length] != '\n') return std::nullopt;
    std::string text(rest_.substr(0, length));
    rest_.remove_prefix(length + 1);
    return text;
  }

  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

void AppendField(std::string& out, std::string_view name, std::string_view text) {
  out.append(name).append(" ").append(std::to_string(text.size())).append("\n");
  out.append(text).append("\n");
}

std::string Hex(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
  return text;
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string WriteKeptRound(const KeptRound& round) {
  std::string out(kFirstLine);
  AppendField(out, "range", round.basicCount);
  AppendField(out, "excluded", round.excluded);
  AppendField(out, "selected", round.selected);
  for (const std::string& box : round.row)
    AppendField(out, "row", box);
  AppendField(out, "output", round.output);
  const std::uint32_t crc = Crc32(out);
  out.append(kEnd).append(Hex(crc)).append("\n");
  return out;
}

std::optional<KeptRound> ReadKeptRound(std::string_view bytes) {
  const std::size_t endLine = bytes.rfind(kEnd);
  if (endLine == std::string_view::npos) return std::nullopt;
  const std::string_view body = bytes.substr(0, endLine);
  if (bytes.substr(endLine) != std::string(kEnd) + Hex(Crc32(body)) + "\n") return std::nullopt;

  FieldReader reader(body);
  if (!reader.Take(kFirstLine)) return std::nullopt;
  KeptRound round;
  const auto field = [&reader](std::string_view name, std::string& into) {
    auto text = reader.Field(name);
    if (text) into = std::move(*text);
    return text.has_value();
  };
  if (!field("range", round.basicCount) || !field("excluded", round.excluded) ||
      !field("selected", round.selected)) {
    return std::nullopt;
  }
  for (std::string& box : round.row) {
    if (!field("row", box)) return std::nullopt;
  }
  if (!field("output", round.output) || !reader.Rest().empty()) return std::nullopt;
  return round;
}

}  // namespace quorvane

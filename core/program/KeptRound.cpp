/*
 * Turns a round into a text that carries its own checksum, and back. Each field states its length
 * in bytes, so a box may hold line ends or words that look like the format itself. Reading
 * verifies the checksum before it parses a field, then expects the fields in exactly the order
 * they were written. A mismatch anywhere yields nothing rather than a partly filled round, so a
 * change to the writer needs the same change in the reader.
 */
#include "core/program/KeptRound.h"

#include <array>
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

  // Reads one field, such as "row 2", a line end, "08" and a line end. A failure may leave the
  // reader in the middle of the field, so reading cannot go on after it.
  std::optional<std::string> Field(std::string_view name) {
    if (!Take(name) || !Take(" ")) return std::nullopt;
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), length);
    if (error != std::errc() || end == rest_.data()) return std::nullopt;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    // The closing line end must lie inside the remaining bytes, hence >= rather than >; this also
    // keeps length + 1 below from overflowing on a huge stated length.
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

// Padded to eight digits, as ReadKeptRound compares the text and not the number: 0x1F gives
// "0000001f". The ninth character is the terminating zero.
std::string Hex(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
  return text;
}

}  // namespace

namespace {

// Eight tables for eight bytes at a time ("slicing by 8"): the round of a 63 MB output area is
// checked in tens of milliseconds instead of the bit-by-bit loop's third of a second, which the
// window felt after every change. table[0] is the usual byte-at-a-time table.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables() {
  CrcTables tables{};
  for (std::uint32_t byte = 0; byte < 256; ++byte) {
    // Each step shifts out the low bit; 0u - (crc & 1u) is all ones when that bit was set and zero
    // otherwise, which applies the polynomial without a branch.
    std::uint32_t crc = byte;
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    tables[0][byte] = crc;
  }
  // tables[k][byte] is the effect of that byte followed by k zero bytes, derived from the table
  // before it.
  for (std::size_t k = 1; k < 8; ++k) {
    for (std::size_t byte = 0; byte < 256; ++byte)
      tables[k][byte] = (tables[k - 1][byte] >> 8) ^ tables[0][tables[k - 1][byte] & 0xFFu];
  }
  return tables;
}

constexpr CrcTables kCrcTables = MakeCrcTables();

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
  const auto& t = kCrcTables;
  std::uint32_t crc = 0xFFFFFFFFu;
  const auto byte = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
  };
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    // The running value mixes with the first four bytes only. Building the words by shifts gives
    // the same result on machines of either byte order. The first byte has seven more after it, so
    // it goes through t[7], and the last through t[0].
    const std::uint32_t low =
        crc ^ (byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24);
    const std::uint32_t high =
        byte(i + 4) | byte(i + 5) << 8 | byte(i + 6) << 16 | byte(i + 7) << 24;
    crc = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^
          t[4][low >> 24] ^ t[3][high & 0xFFu] ^ t[2][(high >> 8) & 0xFFu] ^
          t[1][(high >> 16) & 0xFFu] ^ t[0][high >> 24];
  }
  for (; i < bytes.size(); ++i)
    crc = (crc >> 8) ^ t[0][(crc ^ byte(i)) & 0xFFu];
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
  // Taken before the end line is added, so it covers the first line and all fields.
  const std::uint32_t crc = Crc32(out);
  out.append(kEnd).append(Hex(crc)).append("\n");
  return out;
}

std::optional<KeptRound> ReadKeptRound(std::string_view bytes) {
  // The last occurrence is the real one, since the output text may contain "end " itself and the
  // hexadecimal digits after it cannot.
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
  // The number of rows is not stored; it comes from the array, so a text with fewer or more of
  // them is refused.
  for (std::string& box : round.row) {
    if (!field("row", box)) return std::nullopt;
  }
  if (!field("output", round.output) || !reader.Rest().empty()) return std::nullopt;
  return round;
}

}  // namespace quorvane

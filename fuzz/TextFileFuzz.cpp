// DecodeTextFile on any bytes, with a stand-in for the platform's GB18030 decoder that turns
// each two- or four-byte sequence into an ideograph of its own. What it accepts is checked for
// the promises the window relies on: well-formed UTF-8 with only "\n" line ends and no control
// characters but tab and form feed, the same answer when asked again, and a
// text that saving and opening again gives back unchanged. A UTF-16 file whose units do not pair
// up (a lone surrogate, an odd byte at the end) is refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/program/TextFile.h"

namespace {

using quorvane::DecodedText;

void Check(bool holds) {
  if (!holds) std::abort();
}

std::optional<std::string> StandInGb18030(std::string_view bytes) {
  if (!quorvane::IsGb18030Form(bytes)) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++i;
      continue;
    }
    const std::size_t length = static_cast<unsigned char>(bytes[i + 1]) <= 0x39 ? 4 : 2;
    const std::uint32_t code = 0x4E00 + (static_cast<unsigned char>(bytes[i + 1]) & 0x7F);
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
    i += length;
  }
  return out;
}

// Whether UTF-16 units (after the mark) pair up: no odd byte, every high surrogate followed by a
// low one and no low one alone.
bool Utf16PairsUp(std::string_view units, bool bigEndian) {
  if (units.size() % 2 != 0) return false;
  bool wantLow = false;
  for (std::size_t i = 0; i < units.size(); i += 2) {
    const auto a = static_cast<unsigned char>(units[i]);
    const auto b = static_cast<unsigned char>(units[i + 1]);
    const unsigned unit = bigEndian ? (a << 8 | b) : (b << 8 | a);
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (wantLow != low) return false;
    wantLow = high;
  }
  return !wantLow;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const DecodedText decoded = quorvane::DecodeTextFile(bytes, StandInGb18030);
  const DecodedText again = quorvane::DecodeTextFile(bytes, StandInGb18030);
  Check(decoded.refusal == again.refusal && decoded.encoding == again.encoding &&
        decoded.text == again.text);

  const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  if (utf16 && !bytes.starts_with("\xEF\xBB\xBF") &&
      !Utf16PairsUp(bytes.substr(2), bytes[0] == '\xFE'))
    Check(decoded.refusal != DecodedText::Refusal::None);
  if (decoded.refusal != DecodedText::Refusal::None) {
    Check(decoded.text.empty());
    return 0;
  }

  const std::string& text = decoded.text;
  Check(quorvane::IsUtf8(text));
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    Check((byte >= 0x20 && byte != 0x7F) || c == '\n' || c == '\t' || c == '\f');
  }
  const std::string saved = quorvane::EncodeTextFile(text);
  const DecodedText reopened = quorvane::DecodeTextFile(saved, StandInGb18030);
  Check(reopened.refusal == DecodedText::Refusal::None && reopened.text == text);
  return 0;
}

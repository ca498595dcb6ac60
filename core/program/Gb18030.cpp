/*
 * Decodes GB18030 in one pass, telling one-, two- and four-byte codes apart by the lead byte and
 * the byte after it. A two-byte code is a position in a flat table, unpacked from a UTF-8 string
 * on first use. A four-byte code becomes a linear index, which is looked up in a list of runs or,
 * for the supplementary planes, computed. The first invalid sequence discards the whole result, so
 * callers get no partial text.
 */
#include "core/program/Gb18030.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quorvane {

namespace {

// Consecutive indexes that map to consecutive code points: index + n stands for code + n while n <
// length. The runs must be sorted by index, because FourByteCode searches them by bisection.
struct FourByteRun {
  std::uint32_t index;
  std::uint32_t code;
  std::uint32_t length;
};

#include "core/program/Gb18030Table.inc"

// Trail bytes 0x40 to 0x7E give 63 columns and 0x80 to 0xFE give 127; the 126 rows are the lead
// bytes 0x81 to 0xFE.
constexpr std::size_t kTrailsPerLead = 190;
constexpr std::size_t kTwoByteCodes = 126 * kTrailsPerLead;
// The index of 0x90308130, U+10000: from there on the four-byte codes run through the
// supplementary planes in order, up to U+10FFFF at 0xE3329A35.
constexpr std::uint32_t kSupplementaryIndex = 189000;
constexpr std::uint32_t kLastCode = 0x10FFFF;

unsigned char Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

// The code point at the start of `utf8` (well-formed, from the table), and its length.
std::uint32_t NextCode(std::string_view utf8, std::size_t& at) {
  const unsigned char lead = Byte(utf8, at);
  // There is no one-byte case, so the table string must not contain ASCII characters.
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  std::uint32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k)
    code = (code << 6) | (Byte(utf8, at + k) & 0x3F);
  at += length;
  return code;
}

const std::array<char32_t, kTwoByteCodes>& TwoByteTable() {
  static const std::array<char32_t, kTwoByteCodes> table = [] {
    std::array<char32_t, kTwoByteCodes> codes{};
    const std::string_view utf8(kTwoByteCharacters);
    std::size_t at = 0;
    // Nothing here checks for the end of the string: it has to hold a character for every code,
    // ordered by lead byte and then by trail byte.
    for (char32_t& code : codes)
      code = NextCode(utf8, at);
    return codes;
  }();
  return table;
}

// The code point of the four-byte code with this index; 0 when it names no character.
std::uint32_t FourByteCode(std::uint32_t index) {
  if (index >= kSupplementaryIndex) {
    const std::uint32_t code = 0x10000 + (index - kSupplementaryIndex);
    return code <= kLastCode ? code : 0;
  }
  const auto* const end = std::end(kFourByteRuns);
  // Finds the first run that starts after the index, so only the run before it can contain the
  // index; a gap between runs yields 0.
  const auto* const after = std::upper_bound(
      std::begin(kFourByteRuns), end, index,
      [](std::uint32_t wanted, const FourByteRun& run) { return wanted < run.index; });
  if (after == std::begin(kFourByteRuns)) return 0;
  const FourByteRun& run = *(after - 1);
  return index - run.index < run.length ? run.code + (index - run.index) : 0;
}

bool Between(std::string_view bytes, std::size_t at, unsigned char low, unsigned char high) {
  return at < bytes.size() && Byte(bytes, at) >= low && Byte(bytes, at) <= high;
}

}  // namespace

void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::optional<std::string> DecodeGb18030(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char lead = Byte(bytes, i);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    if (lead == 0x80 || lead == 0xFF) return std::nullopt;
    if (Between(bytes, i + 1, 0x40, 0x7E) || Between(bytes, i + 1, 0x80, 0xFE)) {
      const unsigned char trail = Byte(bytes, i + 1);
      // Closes the hole at 0x7F: trail 0x7E is column 62 and 0x80 is column 63.
      const std::size_t column = trail - 0x40 - (trail > 0x7F ? 1 : 0);
      AppendUtf8(out, TwoByteTable()[(lead - 0x81) * kTrailsPerLead + column]);
      i += 2;
      continue;
    }
    // Between is false past the end of the bytes, so a code cut short is refused here too.
    if (!Between(bytes, i + 1, 0x30, 0x39) || !Between(bytes, i + 2, 0x81, 0xFE) ||
        !Between(bytes, i + 3, 0x30, 0x39)) {
      return std::nullopt;
    }
    // The four bytes are digits of base 126, 10, 126 and 10, counted from their lowest values: 81
    // 30 81 31 is index 1, 81 30 82 30 is index 10.
    const std::uint32_t index = (((lead - 0x81U) * 10 + (Byte(bytes, i + 1) - 0x30U)) * 126 +
                                 (Byte(bytes, i + 2) - 0x81U)) *
                                    10 +
                                (Byte(bytes, i + 3) - 0x30U);
    const std::uint32_t code = FourByteCode(index);
    if (code == 0) return std::nullopt;
    AppendUtf8(out, code);
    i += 4;
  }
  return out;
}

}  // namespace quorvane

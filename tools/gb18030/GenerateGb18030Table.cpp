// Writes core/program/Gb18030Table.inc, the program's own GB18030 table, from glibc's GB18030
// converter, so that the program reads GB18030 on Windows exactly as on Linux. Run on Linux:
//   g++ -std=c++20 -O2 tools/gb18030/GenerateGb18030Table.cpp -o /tmp/gb18030-table &&
//     /tmp/gb18030-table >core/program/Gb18030Table.inc
// tests/core/Gb18030Test.cpp holds the table to glibc's converter for every code.
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The code point of one GB18030 character, or -1 when glibc refuses its bytes.
long Decode(iconv_t converter, std::string bytes) {
  // A call with no input puts the converter back in its initial state, so bytes refused in one
  // call cannot affect the next.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  char out[8];
  char* to = out;
  std::size_t toLeft = sizeof out;
  char* from = bytes.data();
  std::size_t fromLeft = bytes.size();
  // Success needs all the input consumed and exactly 4 of the 8 output bytes written, which is one
  // UTF-32 code point. A code that gave two would write 8 and be refused.
  if (iconv(converter, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1) ||
      fromLeft != 0 || sizeof out - toLeft != 4) {
    return -1;
  }
  std::uint32_t code = 0;
  // The output is little-endian, so this copy gives the right value only on a little-endian host.
  std::memcpy(&code, out, 4);
  return static_cast<long>(code);
}

// Has no one-byte form, so `code` must be at least 0x80; main checks that first. 0x4E00 takes the
// three-byte branch and gives E4 B8 80.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

int main() {
  const iconv_t converter = iconv_open("UTF-32LE", "GB18030");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    std::perror("iconv_open");
    return EXIT_FAILURE;
  }
  std::printf(
      "// The GB18030 table of core/program/Gb18030.cpp, written by\n"
      "// tools/gb18030/GenerateGb18030Table.cpp from glibc's converter: not to be edited.\n\n"
      "// The characters of the two-byte codes in order: lead byte 0x81 to 0xFE, each with its\n"
      "// trail bytes 0x40 to 0x7E and 0x80 to 0xFE (190 a lead, 38 a line).\n"
      "inline constexpr char kTwoByteCharacters[] =\n");
  int column = 0;
  // The 190 characters of a lead fill exactly 5 lines of 38, so the last string literal is closed
  // when the loops end.
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const long code = Decode(converter, {static_cast<char>(lead), static_cast<char>(trail)});
      // Catches both -1 and ASCII. A character's place in the string is its only index, so one
      // skipped code would shift all those after it.
      if (code < 0x80) {
        std::fprintf(stderr, "%02X%02X has no character\n", lead, trail);
        return EXIT_FAILURE;
      }
      std::string character;
      AppendUtf8(character, static_cast<std::uint32_t>(code));
      if (column == 0) std::printf("    \"");
      // Each byte is 0x80 or above, so none can be a quote, backslash or NUL and no escaping is
      // needed.
      std::printf("%s", character.c_str());
      if (++column == 38) {
        std::printf("\"\n");
        column = 0;
      }
    }
  }
  std::printf("    ;\n\n");
  std::printf(
      "// The four-byte codes below 0x85308130, by their index from 0x81308130 (each byte's place\n"
      "// in its range, counted as digits of 10, 126, 10 and 10): runs of consecutive code "
      "points,\n"
      "// {first index, first code point, length}. The codes between the runs are not characters.\n"
      "inline constexpr FourByteRun kFourByteRuns[] = {\n");
  long runStart = -1, runCode = 0, runLength = 0;
  // Zeroing the length makes a second call print nothing, as happens along a stretch of refused
  // codes.
  const auto flush = [&] {
    if (runLength > 0) std::printf("    {%ld, 0x%04lX, %ld},\n", runStart, runCode, runLength);
    runLength = 0;
  };
  // 50400 codes, lead bytes 0x81 to 0x84.
  constexpr long kBmpCodes = 4L * 10 * 126 * 10;
  for (long index = 0; index < kBmpCodes; ++index) {
    // Index 1271 gives digits 0, 1, 1, 1 and so the bytes 81 31 82 31.
    const std::string bytes{
        static_cast<char>(0x81 + index / 12600), static_cast<char>(0x30 + index / 1260 % 10),
        static_cast<char>(0x81 + index / 10 % 126), static_cast<char>(0x30 + index % 10)};
    const long code = Decode(converter, bytes);
    if (code >= 0 && runLength > 0 && code == runCode + runLength &&
        index == runStart + runLength) {
      ++runLength;
      continue;
    }
    flush();
    if (code >= 0) {
      runStart = index;
      runCode = code;
      runLength = 1;
    }
  }
  // The last run has no later code to end it.
  flush();
  std::printf("};\n");
  iconv_close(converter);
  return EXIT_SUCCESS;
}

/*
 * Checks the conversion of GB18030 bytes to UTF-8. Hand-picked codes cover the borders of the
 * one-, two- and four-byte forms, and a second list holds byte strings that must be refused as a
 * whole by returning no value. Outside Windows, every two-byte and four-byte pattern is also run
 * through iconv and both results are compared.
 */
#include "core/program/Gb18030.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#ifndef _WIN32
#include <iconv.h>

#include <cstring>
#endif

namespace quorvane {
namespace {

// Codes from every part of GB18030, with the code points the standard gives them: the first and
// last of each range, and the ones Windows' code pages read otherwise (the euro sign, the
// characters that moved out of the private use area).
TEST(DecodeGb18030, ReadsEveryPartOfTheStandard) {
  const struct {
    // The hex escapes keep the GB18030 bytes independent of this source's own encoding, in which
    // the expected text is written.
    std::string_view bytes;
    std::string_view text;
    const char* what;
  } cases[] = {
      {"A", "A", "one byte"},
      {"\xD2\xBB", "一", "GB2312 hanzi"},
      {"\xD7\xA2", "注", "GB2312 hanzi"},
      {"\xB0\xA1", "啊", "the first GB2312 hanzi"},
      {"\xA1\xA4", "·", "GB2312 symbol"},
      {"\xA3\xB3", "３", "full-width digit"},
      {"\x81\x40", "丂", "the first two-byte code (GBK/3)"},
      {"\xA2\xE3", "€", "the euro sign"},
      {"\xA8\xBC", "ḿ", "moved out of the private use area in 2005"},
      {"\xA6\xD9", "︐", "vertical punctuation, out of the private use area"},
      {"\xFE\x51", "\U00020087", "a two-byte code of a supplementary character"},
      {"\xAA\xA1", "\uE000", "user-defined area, first"},
      {"\xFE\xFE", "\uE4C5", "user-defined area, last"},
      {"\x81\x30\x81\x30", "\u0080", "the first four-byte code"},
      {"\x81\x30\x84\x36", "¥", "four-byte, between two-byte codes"},
      {"\x82\x35\x8F\x33", "\u9FA6", "four-byte CJK beyond GBK"},
      {"\x84\x31\xA4\x39", "\uFFFF", "the last code of the Basic Multilingual Plane"},
      {"\x90\x30\x81\x30", "\U00010000", "the first supplementary character"},
      {"\x94\x39\xFC\x36", "😀", "an emoji"},
      {"\x95\x32\x82\x36", "\U00020000", "CJK Extension B"},
      {"\xE3\x32\x9A\x35", "\U0010FFFF", "the last code point"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeGb18030(c.bytes), c.text) << c.what;
  }
}

TEST(DecodeGb18030, ReadsMixedTextWhole) {
  // One string mixes one-, two- and four-byte codes, so a wrong length for any of them would throw
  // off everything after it. Line ends pass through unchanged.
  EXPECT_EQ(DecodeGb18030("\xD1\xA1\xBA\xC5 \x94\x39\xFC\x36\xA2\xE3\r\n01> 01 02"),
            "选号 😀€\r\n01> 01 02");
  // Empty input is valid and gives empty text, which is different from the missing value that
  // marks a refusal.
  EXPECT_EQ(DecodeGb18030(""), "");
}

// One bad code refuses the whole input: the last case starts with a readable "ok" and still gives
// no text.
TEST(DecodeGb18030, RefusesWhatNamesNoCharacter) {
  const struct {
    std::string_view bytes;
    const char* what;
  } cases[] = {
      {"\x80", "0x80 (the euro sign of code page 936 only)"},
      {"\xFF", "0xFF"},
      {"\xD2", "a lead byte at the end"},
      {"\xD2\x7F", "a lead byte before DEL"},
      {"\xD2\x20\xBB", "a lead byte before a blank"},
      {"\x81\x30\x81", "a four-byte code cut short"},
      {"\x81\x30\xFF\x30", "a four-byte code with 0xFF"},
      {"\x84\x31\xA5\x30", "past the Basic Multilingual Plane's codes"},
      {"\x8F\x39\xFE\x39", "between the plane's codes and the supplementary ones"},
      {"\xE3\x32\x9A\x36", "past U+10FFFF"},
      {"\xFE\x39\xFE\x39", "the last four-byte form"},
      {"ok\x84\x31\x82\x36", "the old four-byte code of U+FE10, now A6D9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeGb18030(c.bytes), std::nullopt) << c.what;
  }
}

#ifndef _WIN32
// glibc's converter, which the Linux build used to read GB18030 with.
class Glibc {
 public:
  Glibc() : converter_(iconv_open("UTF-8", "GB18030")) {}
  ~Glibc() {
    // iconv_open reports failure as -1 cast to iconv_t, not as null, and such a value must not be
    // closed.
    if (converter_ != reinterpret_cast<iconv_t>(-1)) iconv_close(converter_);
  }
  // The descriptor has one owner; a copy would close it a second time.
  Glibc(const Glibc&) = delete;
  Glibc& operator=(const Glibc&) = delete;

  // Takes the bytes by value because iconv wants a pointer to non-const input.
  std::optional<std::string> Decode(std::string bytes) const {
    // A call with null buffers puts the converter back in its initial state, so that a refused
    // code leaves nothing behind for the next one.
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    // Room enough for one code, as a character takes at most four bytes in UTF-8.
    char out[8];
    char* to = out;
    std::size_t toLeft = sizeof out;
    char* from = bytes.data();
    std::size_t fromLeft = bytes.size();
    // Input left over counts as a refusal too, so a code cut short is not mistaken for a read one.
    if (iconv(converter_, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1) ||
        fromLeft != 0) {
      return std::nullopt;
    }
    // iconv lowers toLeft as it writes, so the bytes produced are the buffer size less what
    // remains.
    return std::string(out, sizeof out - toLeft);
  }

 private:
  iconv_t converter_;
};

// Every two-byte and four-byte code reads as glibc reads it, refusals included, so that a file
// opens alike on Linux and on Windows.
TEST(DecodeGb18030, AgreesWithGlibcOnEveryCode) {
  const Glibc glibc;
  int differences = 0;
  const auto compare = [&](const std::string& bytes) {
    const auto ours = DecodeGb18030(bytes);
    const auto theirs = glibc.Decode(bytes);
    // The increment runs only on a mismatch. All mismatches are counted but just the first ten are
    // printed, which keeps a broad failure readable.
    if (ours != theirs && ++differences <= 10) {
      ADD_FAILURE() << ::testing::PrintToString(bytes) << ": " << ::testing::PrintToString(ours)
                    << ", glibc " << ::testing::PrintToString(theirs);
    }
  };
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    // The range of second bytes includes 0x7F, which no two-byte code uses, so refusals are
    // compared here as well.
    for (int trail = 0x40; trail <= 0xFE; ++trail)
      compare({static_cast<char>(lead), static_cast<char>(trail)});
  }
  // 126 · 10 · 126 · 10 patterns, about 1.6 million, also taking in the ranges that stand for no
  // character.
  for (int b1 = 0x81; b1 <= 0xFE; ++b1) {
    for (int b2 = 0x30; b2 <= 0x39; ++b2) {
      for (int b3 = 0x81; b3 <= 0xFE; ++b3) {
        for (int b4 = 0x30; b4 <= 0x39; ++b4) {
          compare({static_cast<char>(b1), static_cast<char>(b2), static_cast<char>(b3),
                   static_cast<char>(b4)});
        }
      }
    }
  }
  EXPECT_EQ(differences, 0);
}
#endif

}  // namespace
}  // namespace quorvane

/*
 * Checks how text files are turned into program text and back. DecodeTextFile gets raw bytes and a
 * GB18030 decoder, and returns the encoding it settled on with text whose line ends are all \n, or
 * a refusal with empty text. EncodeTextFile goes the other way, to UTF-8 with a mark and CR LF.
 * The two form checks, IsUtf8 and IsGb18030Form, are tested on their own at the edges of what they
 * accept. Most tests walk a table of byte strings, with a small fake in place of the platform's
 * decoder.
 */
#include "core/program/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// "选号" in GB18030 (GBK's two-byte form) and "😀" in its four-byte form.
constexpr std::string_view kGbChoose = "\xD1\xA1\xBA\xC5";
constexpr std::string_view kGbSmile = "\x94\x39\xFC\x36";

// Stands in for the platform's decoder: knows the two sequences above and counts its calls.
struct KnownGb {
  // Counts whole decodes, not characters: it goes up once each time the returned function is
  // called.
  int calls = 0;
  // The returned function captures this, so the KnownGb must outlive it.
  Gb18030Decoder Decoder() {
    return [this](std::string_view bytes) -> std::optional<std::string> {
      ++calls;
      std::string out;
      while (!bytes.empty()) {
        if (bytes.starts_with(kGbChoose)) {
          out += "选号";
          bytes.remove_prefix(kGbChoose.size());
        } else if (bytes.starts_with(kGbSmile)) {
          out += "😀";
          bytes.remove_prefix(kGbSmile.size());
        } else if (static_cast<unsigned char>(bytes[0]) < 0x80) {
          // ASCII bytes stand for themselves in GB18030, so they are copied through.
          out += bytes[0];
          bytes.remove_prefix(1);
        } else {
          // One unknown sequence fails the whole decode, even after earlier ones were read. The
          // refusal cases use this to get bytes of valid form that the decoder rejects.
          return std::nullopt;
        }
      }
      return out;
    };
  }
};

// Writes UTF-16 bytes unit by unit without checking pairs, so the tests can also build lone
// surrogates. The unit 0x9009 becomes 90 09 in big-endian order and 09 90 in little-endian.
std::string Utf16(std::u16string_view units, bool bigEndian, bool mark = true) {
  std::string out;
  // The mark is U+FEFF in the chosen byte order; leaving it out gives a file that nothing
  // identifies as UTF-16.
  if (mark) out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return out;
}

using Refusal = DecodedText::Refusal;

// Each line end, whether CR LF, a lone CR or a lone LF, must come out as one \n, so "a\rb\r\r"
// ends with two. Tabs and form feeds are kept, unlike the control characters refused further down.
TEST(DecodeTextFile, ReadsEachEncodingAndLineEnd) {
  const struct {
    const char* what;
    std::string bytes;
    TextEncoding encoding;
    std::string text;
  } cases[] = {
      {"ASCII", "01 02\n03", TextEncoding::Utf8, "01 02\n03"},
      {"empty file", "", TextEncoding::Utf8, ""},
      {"UTF-8", "选号\r\n01 02\r\n", TextEncoding::Utf8, "选号\n01 02\n"},
      {"UTF-8 with mark", "\xEF\xBB\xBF选号\n😀", TextEncoding::Utf8WithMark, "选号\n😀"},
      {"mark alone", "\xEF\xBB\xBF", TextEncoding::Utf8WithMark, ""},
      {"old Mac line ends", "a\rb\r\r", TextEncoding::Utf8, "a\nb\n\n"},
      {"UTF-16 LE", Utf16(u"选号\r\n01", false), TextEncoding::Utf16Le, "选号\n01"},
      {"UTF-16 BE", Utf16(u"选号\r\n01", true), TextEncoding::Utf16Be, "选号\n01"},
      {"UTF-16 surrogates", Utf16(u"\U0001F600x", false), TextEncoding::Utf16Le, "😀x"},
      {"GB18030", std::string(kGbChoose) + "\r\n01 " + std::string(kGbSmile), TextEncoding::Gb18030,
       "选号\n01 😀"},
      {"tab and form feed", "a\tb\f", TextEncoding::Utf8, "a\tb\f"},
  };
  for (const auto& c : cases) {
    // A new decoder for each case, so the call count starts at zero.
    KnownGb gb;
    const DecodedText decoded = DecodeTextFile(c.bytes, gb.Decoder());
    EXPECT_EQ(decoded.refusal, Refusal::None) << c.what;
    EXPECT_EQ(decoded.encoding, c.encoding) << c.what;
    EXPECT_EQ(decoded.text, c.text) << c.what;
    // The platform's decoder is asked only for what has no mark and is not plain ASCII.
    const bool marked = c.encoding != TextEncoding::Utf8 && c.encoding != TextEncoding::Gb18030;
    // The cast matters where char is signed: 0xD1 would be negative there and pass as ASCII. An
    // empty file counts as ASCII too, so it must not reach the decoder.
    const bool ascii = std::all_of(c.bytes.begin(), c.bytes.end(),
                                   [](char b) { return static_cast<unsigned char>(b) < 0x80; });
    if (marked || ascii) {
      EXPECT_EQ(gb.calls, 0) << c.what;
    }
    // Unmarked text that is not ASCII may cost one call even when it turns out to be UTF-8, since
    // both readings can be compared.
    EXPECT_LE(gb.calls, 1) << c.what;
  }
}

// Bytes that are both valid UTF-8 and GB18030 are read the way that gives Chinese text: a short
// GBK text ("一注" is D2 BB D7 A2, "һע" as UTF-8) as GB18030, UTF-8 Chinese as UTF-8 even where
// its bytes read as GB18030 ideographs too.
TEST(DecodeTextFile, PrefersTheReadingThatGivesChineseText) {
  const struct {
    const char* what;
    std::string bytes;
    // nullopt means that the decoder rejects the bytes, which leaves UTF-8 as the only reading.
    std::optional<std::string> asGb;  // what the platform's decoder makes of the bytes
    TextEncoding encoding;
    std::string text;
  } cases[] = {
      {"GBK 一注", "\xD2\xBB\xD7\xA2", "一注", TextEncoding::Gb18030, "一注"},
      {"GBK ticket line", "\xD2\xBB\xD7\xA2\r\n01> 01 02", "一注\r\n01> 01 02",
       TextEncoding::Gb18030, "一注\n01> 01 02"},
      {"UTF-8 选号, GB ideographs too", "选号", "閫夊彿", TextEncoding::Utf8, "选号"},
      {"UTF-8 选号, no GB18030", "选号", std::nullopt, TextEncoding::Utf8, "选号"},
  };
  for (const auto& c : cases) {
    // This decoder ignores its input and returns the table's answer, so each case sets exactly
    // which two readings compete.
    const DecodedText decoded = DecodeTextFile(c.bytes, [&](std::string_view) { return c.asGb; });
    EXPECT_EQ(decoded.refusal, Refusal::None) << c.what;
    EXPECT_EQ(decoded.encoding, c.encoding) << c.what;
    EXPECT_EQ(decoded.text, c.text) << c.what;
  }
}

// Binary is for content that can be read but holds characters no text should, UnknownEncoding for
// bytes that fit no encoding. The PNG header also contains the control byte 1A, yet it is refused
// for its encoding because its bytes cannot be decoded at all. UTF-16 without its mark counts as
// Binary: "01" is then 30 00 31 00, which contains NULs.
TEST(DecodeTextFile, RefusesWhatIsNoTextOrTooLarge) {
  const struct {
    const char* what;
    // The NUL case passes its length, 9, because a plain literal would end at the NUL. Some
    // literals are split after an escape because \x takes every hex digit that follows: "\x01" and
    // "02" written together would be one escape.
    std::string bytes;
    Refusal refusal;
  } cases[] = {
      {"NUL", std::string("01 02\0 03", 9), Refusal::Binary},
      {"UTF-16 without its mark", Utf16(u"01", false, false), Refusal::Binary},
      {"control character",
       "01\x01"
       "02",
       Refusal::Binary},
      {"DEL", "01\x7F", Refusal::Binary},
      {"escape in UTF-16", Utf16(u"01\x1B", false), Refusal::Binary},
      {"PNG header", "\x89PNG\r\n\x1A\n", Refusal::UnknownEncoding},
      {"bad UTF-8 after its mark", "\xEF\xBB\xBF\xC3(", Refusal::UnknownEncoding},
      {"UTF-16 of odd length", Utf16(u"01", false) + "x", Refusal::UnknownEncoding},
      {"lone high surrogate",
       Utf16(u"\xD83D"
             u"a",
             true),
       Refusal::UnknownEncoding},
      {"lone low surrogate", Utf16(u"\xDE00", false), Refusal::UnknownEncoding},
      {"GB lead byte cut off", "01 \xD1", Refusal::UnknownEncoding},
      {"0xFF byte", "01 \xFF\xA1", Refusal::UnknownEncoding},
      {"GB form, but the decoder fails", "\xB0\xA1", Refusal::UnknownEncoding},
      {"control character in GB18030", std::string(kGbChoose) + "\x02", Refusal::Binary},
  };
  for (const auto& c : cases) {
    KnownGb gb;
    const DecodedText decoded = DecodeTextFile(c.bytes, gb.Decoder());
    EXPECT_EQ(decoded.refusal, c.refusal) << c.what;
    // A refusal must not hand back the part that was read before the fault.
    EXPECT_EQ(decoded.text, "") << c.what;
  }
}

// The limit is inclusive: a file of exactly kMaxTextFileBytes is read, and one byte more is
// refused.
TEST(DecodeTextFile, RefusesPastItsLimitOnly) {
  KnownGb gb;
  std::string bytes(kMaxTextFileBytes, '1');
  EXPECT_EQ(DecodeTextFile(bytes, gb.Decoder()).refusal, Refusal::None);
  bytes.push_back('1');
  EXPECT_EQ(DecodeTextFile(bytes, gb.Decoder()).refusal, Refusal::TooLarge);
}

// The accepted cases sit on the edges: C2 80 is U+0080, the lowest code that needs two bytes, and
// F4 8F BF BF is the highest code there is. Just outside them, C0 AF would spell 2F in two bytes,
// and F4 90 80 80 would be U+110000.
TEST(IsUtf8, RefusesOverlongSurrogatesAndPastTheLastCode) {
  const struct {
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"plain", true},
      {"\xC2\x80", true},
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"\xC0\xAF", false},          // overlong "/"
      {"\xE0\x80\xAF", false},      // overlong, three bytes
      {"\xF0\x80\x80\xAF", false},  // overlong, four bytes
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xE4\xBD", false},          // cut short
      {"\x80", false},              // a continuation alone
      {"\xE4\x41\x80", false},      // a continuation missing
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << ::testing::PrintToString(c.bytes);
}

// Only the form of the bytes is judged, with no decoder involved, so passing does not mean that a
// character exists there. A second byte from 30 to 39 announces the four-byte form, which is why
// 81 30 81 is cut short and 81 30 20 30 fails at its third byte.
TEST(IsGb18030Form, FollowsTheOneTwoAndFourByteForms) {
  const struct {
    std::string bytes;
    bool form;
  } cases[] = {
      {"ascii", true},
      {"\x81\x40", true},
      {"\xFE\xFE", true},
      {"\x81\x30\x81\x30", true},
      {"\x80", false},          // no lead byte
      {"\xFF\x40", false},      // no lead byte
      {"\x81\x7F", false},      // DEL is no trail byte
      {"\x81\x30\x81", false},  // four bytes cut short
      {"\x81\x30\x20\x30", false},
      {"\x81", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsGb18030Form(c.bytes), c.form) << ::testing::PrintToString(c.bytes);
}

// Line ends already written as CR LF must not be doubled, and a lone CR becomes CR LF as well.
// Empty text still gets the mark, so the file is three bytes long.
TEST(EncodeTextFile, WritesUtf8WithItsMarkAndCrLf) {
  const struct {
    std::string text;
    std::string bytes;
  } cases[] = {
      {"", "\xEF\xBB\xBF"},
      {"选号\n01 02", "\xEF\xBB\xBF选号\r\n01 02"},
      {"a\n\nb\n",
       "\xEF\xBB\xBF"
       "a\r\n\r\nb\r\n"},
      {"a\r\nb\rc",
       "\xEF\xBB\xBF"
       "a\r\nb\r\nc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeTextFile(c.text), c.bytes) << c.text;
    KnownGb gb;
    const DecodedText back = DecodeTextFile(EncodeTextFile(c.text), gb.Decoder());
    // Only the encoding is compared, because line ends do not survive the round trip: "a\r\nb\rc"
    // comes back as "a\nb\nc".
    EXPECT_EQ(back.encoding, TextEncoding::Utf8WithMark);
  }
}

}  // namespace
}  // namespace quorvane

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The encodings a text file is read in, told apart by its bytes.
enum class TextEncoding { Utf8, Utf8WithMark, Utf16Le, Utf16Be, Gb18030 };

// The largest file opened: twice the largest pick the program makes (100000 tickets of 99
// numbers, about 30 MB), so that the same pick saved as UTF-16 by another editor still opens.
// Beyond it the output area would take seconds for every edit and hundreds of megabytes.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;

// Turns bytes that are well-formed GB18030 into UTF-8; nothing when the platform cannot.
using Gb18030Decoder = std::function<std::optional<std::string>(std::string_view bytes)>;

// A file's bytes as text, or why they are not taken.
struct DecodedText {
  enum class Refusal { None, TooLarge, Binary, UnknownEncoding };
  Refusal refusal = Refusal::None;
  TextEncoding encoding = TextEncoding::Utf8;
  std::string text;  // UTF-8, line ends as "\n", no byte-order mark
};

// Reads a file's bytes: UTF-8 with or without its mark, UTF-16 with its mark (either order) and
// GB18030 (which GBK and GB2312 are part of). Text that is valid UTF-8 is read as UTF-8, unless
// it is GB18030 too and only that reading gives Chinese text (short GBK texts are often valid
// UTF-8: "一注" is D2 BB D7 A2, "һע" in UTF-8); bytes that neither encoding can hold, or holding
// control characters that no text file has (NUL, most below a blank), are refused.
DecodedText DecodeTextFile(std::string_view bytes, const Gb18030Decoder& gb18030);

// Whether `bytes` follow GB18030's byte sequences: one byte below 0x80, two bytes (lead
// 0x81-0xFE, trail 0x40-0x7E or 0x80-0xFE), four bytes (0x81-0xFE, 0x30-0x39, 0x81-0xFE,
// 0x30-0x39).
bool IsGb18030Form(std::string_view bytes);

// Whether `bytes` are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view bytes);

// The bytes a saved file holds for `text` (UTF-8, any line ends): UTF-8 with its byte-order mark
// and CR LF line ends, which every Notepad reads right, a Chinese one included (without the mark
// an older one takes the file for GBK), and which Linux editors read as well.
std::string EncodeTextFile(std::string_view text);

}  // namespace quorvane

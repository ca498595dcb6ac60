#include "core/program/TextFile.h"

#include <algorithm>
#include <cstdint>

#include "core/program/Gb18030.h"

namespace quorvane {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

unsigned char Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

// UTF-16 in either byte order as UTF-8; nothing for an odd length or a lone surrogate.
std::optional<std::string> Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(bytes.size());
  const auto unit = [&](std::size_t at) -> std::uint32_t {
    return bigEndian ? (Byte(bytes, at) << 8) | Byte(bytes, at + 1)
                     : (Byte(bytes, at + 1) << 8) | Byte(bytes, at);
  };
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    std::uint32_t code = unit(i);
    if (code >= 0xDC00 && code <= 0xDFFF) return std::nullopt;
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (i + 2 >= bytes.size()) return std::nullopt;
      const std::uint32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    AppendUtf8(out, code);
  }
  return out;
}

// Control characters that no text file holds; tab, the line ends and form feed are text.
bool HasControlCharacters(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || byte == 0x7F) {
      return true;
    }
  }
  return false;
}

// CR LF and a lone CR (old Mac files) become LF, as the output area keeps its lines.
std::string WithLineFeeds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out.push_back(text[i]);
      continue;
    }
    out.push_back('\n');
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

DecodedText Refused(DecodedText::Refusal refusal) { return {refusal, TextEncoding::Utf8, {}}; }

DecodedText Decoded(TextEncoding encoding, std::optional<std::string> text) {
  if (!text) return Refused(DecodedText::Refusal::UnknownEncoding);
  if (HasControlCharacters(*text)) return Refused(DecodedText::Refusal::Binary);
  return {DecodedText::Refusal::None, encoding, WithLineFeeds(*text)};
}

// The code points of text known to be well-formed UTF-8.
template <typename Visit>
void EachCodePoint(std::string_view utf8, Visit visit) {
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = Byte(utf8, i);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
      code = (code << 6) | (Byte(utf8, i + k) & 0x3F);
    visit(code);
    i += length;
  }
}

// How Chinese a reading is: of its characters past ASCII, those of Chinese text (ideographs,
// CJK punctuation, full-width forms) as a share in 1/1000. A GBK file read as UTF-8 gives
// Cyrillic, Hebrew or Latin letters with accents instead ("一注" as "һע").
int ChineseShare(std::string_view utf8) {
  std::size_t chinese = 0;
  std::size_t others = 0;
  EachCodePoint(utf8, [&](std::uint32_t code) {
    if (code < 0x80) return;
    const bool isChinese =
        (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF) ||
        (code >= 0x3000 && code <= 0x303F) || (code >= 0xFF00 && code <= 0xFFEF) ||
        (code >= 0x20000 && code <= 0x3FFFF);
    ++(isChinese ? chinese : others);
  });
  return chinese + others == 0 ? 0 : static_cast<int>(chinese * 1000 / (chinese + others));
}

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char lead = Byte(bytes, i);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char next = Byte(bytes, i + k);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

bool IsGb18030Form(std::string_view bytes) {
  const auto between = [&](std::size_t at, unsigned char low, unsigned char high) {
    return at < bytes.size() && Byte(bytes, at) >= low && Byte(bytes, at) <= high;
  };
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (Byte(bytes, i) < 0x80) {
      ++i;
    } else if (!between(i, 0x81, 0xFE)) {
      return false;
    } else if (between(i + 1, 0x40, 0x7E) || between(i + 1, 0x80, 0xFE)) {
      i += 2;
    } else if (between(i + 1, 0x30, 0x39) && between(i + 2, 0x81, 0xFE) &&
               between(i + 3, 0x30, 0x39)) {
      i += 4;
    } else {
      return false;
    }
  }
  return true;
}

DecodedText DecodeTextFile(std::string_view bytes, const Gb18030Decoder& gb18030) {
  if (bytes.size() > kMaxTextFileBytes) return Refused(DecodedText::Refusal::TooLarge);
  if (bytes.starts_with(kUtf8Mark)) {
    bytes.remove_prefix(kUtf8Mark.size());
    return Decoded(TextEncoding::Utf8WithMark,
                   IsUtf8(bytes) ? std::optional<std::string>(bytes) : std::nullopt);
  }
  if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) {
    const bool bigEndian = bytes.starts_with(kUtf16BeMark);
    return Decoded(bigEndian ? TextEncoding::Utf16Be : TextEncoding::Utf16Le,
                   Utf16ToUtf8(bytes.substr(2), bigEndian));
  }
  // Without a mark, a NUL says binary (UTF-16 without its mark is not read either).
  if (bytes.find('\0') != std::string_view::npos) return Refused(DecodedText::Refusal::Binary);
  const bool gbForm = IsGb18030Form(bytes);
  if (IsUtf8(bytes)) {
    // Short GBK texts are often valid UTF-8 too: the reading that gives Chinese text wins, and
    // UTF-8 where both do alike.
    if (gbForm && !IsAscii(bytes)) {
      if (auto gb = gb18030(bytes); gb && ChineseShare(*gb) > ChineseShare(bytes))
        return Decoded(TextEncoding::Gb18030, std::move(gb));
    }
    return Decoded(TextEncoding::Utf8, std::string(bytes));
  }
  if (!gbForm) return Refused(DecodedText::Refusal::UnknownEncoding);
  return Decoded(TextEncoding::Gb18030, gb18030(bytes));
}

std::string EncodeTextFile(std::string_view text) {
  std::string out(kUtf8Mark);
  out.reserve(kUtf8Mark.size() + text.size() + text.size() / 16);
  for (const char c : WithLineFeeds(text)) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace quorvane

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// GB18030 bytes (GBK and GB2312 among them) as UTF-8; nothing when they are not valid GB18030:
// a byte 0x80 or 0xFF, a lead byte without its trail, or a four-byte code that names no
// character. The program's own table, the same on every platform: Windows' code page 54936 (and
// wine's 936 where that is missing) reads some codes otherwise than Linux, or not at all.
std::optional<std::string> DecodeGb18030(std::string_view bytes);

// Appends the UTF-8 form of the code point `code` (at most U+10FFFF, no surrogate) to `out`.
void AppendUtf8(std::string& out, std::uint32_t code);

}  // namespace quorvane

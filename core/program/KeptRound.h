#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/forms/FilterForm.h"

namespace quorvane {

// What the player has made of a round, kept between runs of the program: the range box, the two
// lists, the filter row and the output area, each text as it stood.
struct KeptRound {
  std::string basicCount;
  std::string excluded;
  std::string selected;
  std::array<std::string, kFilterEntries> row;
  std::string output;

  bool operator==(const KeptRound&) const = default;
};

// The kept round as a file's bytes: a line naming the format and its version, then each text as
// a line "<name> <length in bytes>" followed by the text and a line end, then a line "end" with
// the CRC-32 of everything before it, so that a file cut short or changed reads as damaged.
std::string WriteKeptRound(const KeptRound& round);

// The round a file holds; nothing when it is damaged, cut short, of another version or no kept
// round at all.
std::optional<KeptRound> ReadKeptRound(std::string_view bytes);

// The CRC-32 (the polynomial of zip and PNG) of `bytes`.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace quorvane

#include "core/program/KeptRound.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane {
namespace {

KeptRound Sample() {
  KeptRound round;
  round.basicCount = "33";
  round.excluded = "05 17 ";
  round.selected = "01 02 03 04 06 ";
  round.row[0] = "05";
  round.row[20] = "17";
  // Texts that look like the format's own lines must not confuse it.
  round.output = "选定号码33选6随机选号结果\n000001>01 02\nrow 2\nend 00000000\n\n";
  return round;
}

TEST(KeptRound, ReadsBackWhatItWrote) {
  const KeptRound rounds[] = {KeptRound{}, Sample()};
  for (const KeptRound& round : rounds) {
    const auto read = ReadKeptRound(WriteKeptRound(round));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, round);
  }
}

TEST(KeptRound, WritesAFormatThatCanBeReadByEye) {
  KeptRound round;
  round.basicCount = "33";
  const std::string bytes = WriteKeptRound(round);
  EXPECT_TRUE(
      bytes.starts_with("Quorvane kept round 1\nrange 2\n33\nexcluded 0\n\nselected 0\n\n"));
  EXPECT_NE(bytes.find("\noutput 0\n\nend "), std::string::npos);
}

// Any damage reads as no round at all: a file cut short at any point, any byte changed, another
// version, bytes added after the end.
TEST(KeptRound, TakesNoDamagedFile) {
  const std::string bytes = WriteKeptRound(Sample());
  for (std::size_t length = 0; length < bytes.size(); ++length)
    EXPECT_FALSE(ReadKeptRound(bytes.substr(0, length)).has_value()) << length;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string changed = bytes;
    changed[at] = static_cast<char>(changed[at] ^ 0x04);
    EXPECT_FALSE(ReadKeptRound(changed).has_value()) << at;
  }
  EXPECT_FALSE(ReadKeptRound(bytes + "\n").has_value());
  EXPECT_FALSE(ReadKeptRound("").has_value());
  EXPECT_FALSE(ReadKeptRound("\xEF\xBB\xBF" + bytes).has_value());
}

// A checksum that matches does not make a wrongly built file readable.
TEST(KeptRound, TakesNoWellSummedFileOfAnotherShape) {
  const auto summed = [](std::string body) {
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(body)));
    return body + "end " + crc + "\n";
  };
  std::string full = WriteKeptRound(Sample());
  const std::string body = full.substr(0, full.rfind("end "));
  ASSERT_TRUE(ReadKeptRound(summed(body)).has_value());
  std::string other = body;
  other.replace(other.find("round 1"), 7, "round 2");
  const std::string cases[] = {
      other,
      body.substr(0, body.find("row ")) + body.substr(body.find("output ")),  // no row
      body + "row 0\n\n",                                                     // a field too many
      std::string(body).replace(body.find("range 2"), 7, "range 9"),          // a wrong length
      std::string(body).replace(body.find("range 2"), 7, "range -2"),
      std::string(body).replace(body.find("range 2"), 7, "range 99999999999999999999"),
  };
  for (const std::string& bad : cases)
    EXPECT_FALSE(ReadKeptRound(summed(bad)).has_value()) << bad;
}

TEST(Crc32, MatchesTheKnownCheckValue) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
}

// Eight bytes at a time gives what the polynomial gives bit by bit, for every length around
// the eight-byte steps and every byte value.
TEST(Crc32, AgreesWithTheBitByBitDefinition) {
  const auto bitByBit = [](std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
      crc ^= static_cast<unsigned char>(c);
      for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
  };
  std::string bytes;
  for (int length = 0; length < 300; ++length) {
    ASSERT_EQ(Crc32(bytes), bitByBit(bytes)) << length << " bytes";
    bytes += static_cast<char>((length * 97 + 13) % 256);
  }
}

}  // namespace
}  // namespace quorvane

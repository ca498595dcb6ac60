#include "core/tickets/TicketCoverage.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

#include "core/tickets/WheelPick.h"

namespace quorvane {
namespace {

// The seven lines of the plane of order 2, over the numbers 03 07 12 18 25 30 33.
const std::vector<std::int32_t> kSeven = {3, 7, 12, 18, 25, 30, 33};
const Wheel kPlane{
    7, 3, {2, 2}, {{0, 1, 3}, {1, 2, 4}, {2, 3, 5}, {3, 4, 6}, {0, 4, 5}, {1, 5, 6}, {0, 2, 6}}};

TEST(TicketCoverage, AWheelAsWrittenIsReadBackWithItsLevels) {
  const TicketCoverage coverage = AnalyseTickets(WheelText(kSeven, kPlane), 33, 3);
  ASSERT_EQ(coverage.refusal, "");
  EXPECT_EQ(coverage.numbers, kSeven);
  EXPECT_EQ(coverage.tickets, 7u);
  ASSERT_EQ(coverage.rows.size(), 3u);
  // Any two drawn share a line; three drawn meet one in two at least.
  const int kept[] = {2, 2, 1};
  for (int i = 0; i < 3; ++i) {
    const GuaranteeRow& row = coverage.rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.drawn, 3 - i);
    EXPECT_EQ(row.kept, kept[i]);
    EXPECT_DOUBLE_EQ(row.chance, HitChance(33, 3, 7, 3 - i));
  }
  EXPECT_EQ(CoverageAnswer(coverage),
            "共7注，用了7个号码（03 07 12 18 25 30 33）\n"
            "中3保2　恰好中3个的机会：" +
                ChanceText(HitChance(33, 3, 7, 3)) +
                "\n"
                "中2保2　恰好中2个的机会：" +
                ChanceText(HitChance(33, 3, 7, 2)) +
                "\n"
                "中1保1　恰好中1个的机会：" +
                ChanceText(HitChance(33, 3, 7, 1)));
}

// The wheel dialog's table and 保号分析 come from one function: the table of a wheel is the
// analysis of its tickets written out, texts and all; stopped or past its steps, it has no rows.
TEST(TicketCoverage, AWheelsLevelTableIsTheAnalysisOfItsTickets) {
  const LevelTable table = FindLevelTable(kPlane, 33, 3);
  ASSERT_EQ(table.outcome, GuaranteeLevels::Outcome::kDone);
  const TicketCoverage coverage = AnalyseTickets(WheelText(kSeven, kPlane), 33, 3);
  ASSERT_EQ(table.rows.size(), coverage.rows.size());
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const GuaranteeRow& row = table.rows[i];
    EXPECT_EQ(row.drawn, coverage.rows[i].drawn);
    EXPECT_EQ(row.kept, coverage.rows[i].kept);
    EXPECT_EQ(row.keptText, KeptText(row));
    EXPECT_EQ(row.chanceText, ChanceText(row.chance));
    EXPECT_EQ(row.chanceInFull, RowChanceText(row));
  }
  EXPECT_EQ(table.rows.front().keptText, "中3保2");
  EXPECT_EQ(FindLevelTable(kPlane, 33, 3, {}, 10).outcome, GuaranteeLevels::Outcome::kTooLarge);
  EXPECT_TRUE(FindLevelTable(kPlane, 33, 3, {}, 10).rows.empty());
  std::stop_source stopped;
  stopped.request_stop();
  EXPECT_EQ(FindLevelTable(kPlane, 33, 3, stopped.get_token()).outcome,
            GuaranteeLevels::Outcome::kStopped);
}

TEST(TicketCoverage, TheDrawSizeSetsTheRowsAndUnusedLevelsAreSaidSo) {
  // Two tickets of four over eight numbers, drawn six at a time: the drawn numbers split as
  // evenly as they can between the two.
  const TicketCoverage coverage = AnalyseTickets("01> 01 02 03 04\n02> 05 06 07 08\n", 33, 6);
  ASSERT_EQ(coverage.refusal, "");
  std::vector<std::string> kept;
  for (const GuaranteeRow& row : coverage.rows)
    kept.push_back(KeptText(row));
  EXPECT_EQ(kept,
            (std::vector<std::string>{"中6保3", "中5保3", "中4保2", "中3保2", "中2保1", "中1保1"}));
  // Ticket lines hold more numbers than the draw: no row above the draw's size.
  EXPECT_EQ(AnalyseTickets("01 02 03 04 05 06 07", 33, 5).rows.front().drawn, 5);
  // A level where nothing is kept (a wheel that leaves a selected number out) says so.
  GuaranteeRow nothingKept;
  nothingKept.drawn = 3;
  EXPECT_EQ(KeptText(nothingKept), "中3不保");
}

TEST(TicketCoverage, LinesThatAreNoValidTicketAreNamedAndLeftOut) {
  const TicketCoverage coverage = AnalyseTickets(
      "选定号码7选3旋转矩阵中2保2共3注\n01> 03 07 18\n02> 07 12 40\n03 03 05\nnot a ticket\n"
      "04> 12 18 25",
      33, 3);
  ASSERT_EQ(coverage.refusal, "");
  EXPECT_EQ(coverage.tickets, 2u);
  EXPECT_EQ(coverage.numbers, (std::vector<std::int32_t>{3, 7, 12, 18, 25}));
  // As 对奖 names them: what was wrong with each, by label or line number.
  EXPECT_TRUE(
      CoverageAnswer(coverage).ends_with("\n有3行没有分析：\n无法识别：1行（第5行）\n"
                                         "号码不在01到33之间：1行（02）\n号码重复：1行（第4行）"))
      << CoverageAnswer(coverage);
}

// A pick's header names the range its tickets were drawn from: their numbers are read, and the
// chances worked out, in it, whatever the range box says now; a second zone takes no part.
TEST(TicketCoverage, APicksHeaderNamesTheRangeOfItsChances) {
  const TicketCoverage coverage =
      AnalyseTickets("33选3随机选号结果\n01> 03 07 30 + 08\n02> 07 12 33", 12, 3);
  ASSERT_EQ(coverage.refusal, "");
  EXPECT_EQ(coverage.tickets, 2u);
  EXPECT_EQ(coverage.numbers, (std::vector<std::int32_t>{3, 7, 12, 30, 33}));
  ASSERT_FALSE(coverage.rows.empty());
  EXPECT_DOUBLE_EQ(coverage.rows[0].chance, HitChance(33, 3, 5, 3));
}

TEST(TicketCoverage, RefusesWhatItCannotAnswer) {
  EXPECT_EQ(AnalyseTickets("", 33, 6).refusal, kNoTicketsToAnalyse);
  EXPECT_EQ(AnalyseTickets("33选6随机选号结果\n01> 40 41 42", 33, 6).refusal, kNoTicketsToAnalyse);
  std::string wide;
  for (int first = 1; first <= 61; first += 6) {
    for (int i = 0; i < 6; ++i)
      wide += std::to_string(first + i) + ' ';
    wide += '\n';
  }
  EXPECT_EQ(AnalyseTickets(wide, 99, 6).refusal, "这些号码用了66个号码，保号分析最多分析64个号码!");
  const TicketCoverage large = AnalyseTickets(WheelText(kSeven, kPlane), 33, 3, {}, 10);
  EXPECT_EQ(large.refusal, kLevelsTooLarge);
  EXPECT_EQ(CoverageAnswer(large), kLevelsTooLarge);
  EXPECT_TRUE(large.rows.empty());
}

}  // namespace
}  // namespace quorvane

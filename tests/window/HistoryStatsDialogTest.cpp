/*
 * Feeds the statistics dialog made-up draws with a known bias and checks the figures, the texts
 * and the painted charts. History builds the draws, the dialog counts them for its charts, and
 * PixelsOf counts the pixels of one colour in the picture.
 */
#include <QLabel>
#include <QTemporaryDir>

#include <numeric>
#include <random>

#include "core/numbers/MersenneTwister64.h"
#include "testing/RoundWindow.h"
#include "ui/dialogs/HistoryStatsDialog.h"
#include "ui/dialogs/StatsChart.h"

namespace quorvane::testing {
namespace {

// 双色球 draws, each a fresh seeded pick; the red 01 made to come in every draw, far outside any
// band chance gives.
std::vector<Draw> History(int draws) {
  // The fixed seed gives the same draws on every run with one standard library; another may map
  // the distribution differently.
  MersenneTwister64 source(39);
  const DrawShape shape = TwoColourShape();
  std::vector<Draw> history;
  for (int d = 0; d < draws; ++d) {
    Draw draw{std::to_string(2025001 + d), "", {}};
    for (const DrawZone& zone : shape.zones) {
      std::vector<std::int32_t> numbers(zone.high);
      std::iota(numbers.begin(), numbers.end(), 1);
      // A partial shuffle: step i swaps a random one of the places from i on into place i. After 6
      // steps of 33 the first six are distinct numbers, and the rest is cut off.
      for (int i = 0; i < zone.count; ++i)
        std::swap(numbers[i],
                  numbers[std::uniform_int_distribution<int>(i, zone.high - 1)(source)]);
      numbers.resize(zone.count);
      // Only the red zone draws six, so the blue is left as it came. 01 goes in only where it is
      // missing, so no number comes twice.
      if (zone.count == 6 && std::find(numbers.begin(), numbers.end(), 1) == numbers.end())
        numbers[0] = 1;
      // The 01 put in first and the shuffled rest are brought into rising order.
      std::sort(numbers.begin(), numbers.end());
      draw.zones.push_back(numbers);
    }
    history.push_back(std::move(draw));
  }
  return history;
}

int PixelsOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += image.pixel(x, y) == colour ? 1 : 0;
  return count;
}

// Compared exactly, so these two must equal the colours the chart paints its bars with.
constexpr QRgb kInside = qRgb(70, 110, 160);
constexpr QRgb kOutside = qRgb(200, 90, 20);

TEST(HistoryStatsDialog, DrawsEachZonesChartWithItsBandAndTheTestLine) {
  ui::HistoryStatsDialog dialog(nullptr, TwoColourShape(), History(150));
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.Stats().draws, 100u);  // the last 100 at first
  auto* red = dialog.findChild<ui::StatsChart*>("stats-chart-0");
  auto* blue = dialog.findChild<ui::StatsChart*>("stats-chart-1");
  ASSERT_NE(red, nullptr);
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(red->Zone().numbers.size(), 33u);
  EXPECT_EQ(blue->Zone().numbers.size(), 16u);
  // Index 0 is the number 01. It comes in all 100 draws, where chance gives about 100 × 6 / 33 ≈
  // 18.
  EXPECT_TRUE(red->Zone().numbers[0].outside);
  // The chart as the screen shows it: bars inside the band, and the one outside in its colour.
  const QImage shown = red->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_GT(PixelsOf(shown, kInside), 1000);
  EXPECT_GT(PixelsOf(shown, kOutside), 100);
  const QString test = dialog.findChild<QLabel*>("stats-test")->text();
  EXPECT_TRUE(test.contains("与随机抽取不相符")) << test.toStdString();
  EXPECT_TRUE(
      dialog.findChild<QLabel*>("stats-independence")->text().contains("过去的开奖不会改变下一期"));

  // The charts found above are still the ones in use; the new count must reach them as well as
  // Stats().
  dialog.SetDraws(30);
  EXPECT_EQ(dialog.Stats().draws, 30u);
  EXPECT_EQ(red->Zone().band.high, dialog.Stats().zones[0].band.high);
}

TEST(HistoryStatsDialog, SavesThePictureAsPng) {
  ui::HistoryStatsDialog dialog(nullptr, TwoColourShape(), History(40));
  QTemporaryDir folder;
  const QString path = folder.filePath("chart.png");
  ASSERT_TRUE(dialog.SavePicture(path));
  QImage saved(path, "PNG");
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), dialog.Picture().size());
  // PNG keeps colours without loss, so the exact comparison still works on the saved file.
  EXPECT_GT(PixelsOf(saved.convertToFormat(QImage::Format_RGB32), kOutside), 100);
}

}  // namespace
}  // namespace quorvane::testing

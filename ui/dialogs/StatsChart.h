#pragma once

#include <QWidget>

#include "core/history/HistoryStats.h"

namespace quorvane::ui {

// One zone's counts as bars: the band chance alone gives shaded behind them, the expectation a
// dashed line, a bar outside the band drawn in another colour and marked, and each number's gap
// (遗漏) written below its number.
class StatsChart : public QWidget {
 public:
  explicit StatsChart(QWidget* parent = nullptr);

  void SetZone(const ZoneCounts& zone);
  const ZoneCounts& Zone() const { return zone_; }

  QSize sizeHint() const override;

  // Draws `zone` into `area`, for the screen and for a saved picture alike.
  static void Paint(QPainter& painter, const QRect& area, const ZoneCounts& zone);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ZoneCounts zone_;
};

}  // namespace quorvane::ui

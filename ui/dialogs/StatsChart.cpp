/*
 * Paints one zone's number counts as a bar chart with plain QPainter calls. The widget merely
 * keeps a copy of the zone and passes it to the static Paint(), which takes its data as arguments
 * and can therefore draw into a picture as well. Both uses rely on the same layout constants, from
 * which sizeHint() also derives the room that Paint() needs.
 */
#include "ui/dialogs/StatsChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "core/numbers/NumberText.h"

namespace quorvane::ui {

namespace {

constexpr int kBarWidth = 22;
constexpr int kLeft = 36;
constexpr int kTop = 26;
constexpr int kPlotHeight = 150;
constexpr int kBottom = 40;
constexpr int kRight = 12;
constexpr int kTickRoom = 12;

const QColor kInside(70, 110, 160);
const QColor kOutside(200, 90, 20);
const QColor kBand(150, 210, 150, 110);

QString Title(const ZoneCounts& zone) {
  const QString name =
      zone.zone.name.empty() ? QStringLiteral("号码") : QString::fromStdString(zone.zone.name);
  return QStringLiteral(
             "%1开出次数　绿色带：随机抽取的 95% 范围 %2-%3 次　虚线：期望 %4 次　"
             "橙色：在范围外")
      .arg(name)
      .arg(zone.band.low)
      .arg(zone.band.high)
      .arg(zone.expected, 0, 'f', 1);
}

}  // namespace

StatsChart::StatsChart(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QStringLiteral("号码开出次数图"));
}

void StatsChart::SetZone(const ZoneCounts& zone) {
  zone_ = zone;
  // The size hint depends on how many numbers the zone has, so the layout must ask again before
  // the repaint.
  updateGeometry();
  update();
}

QSize StatsChart::sizeHint() const {
  // 33 numbers need 36 + 33 * 22 + 12 = 774 pixels; 16 need 400 and get the minimum of 640, which
  // leaves room for the title. The height is 216 whatever the zone.
  const int numbers = std::max(1, static_cast<int>(zone_.numbers.size()));
  return {std::max(kLeft + numbers * kBarWidth + kRight, 640), kTop + kPlotHeight + kBottom};
}

void StatsChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  Paint(painter, rect(), zone_);
}

void StatsChart::Paint(QPainter& painter, const QRect& area, const ZoneCounts& zone) {
  // Font, pen and render hint change below; the save and the closing restore keep them from the
  // caller, who goes on drawing with the same painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QFont small = painter.font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  painter.setPen(Qt::black);
  painter.drawText(area.left() + 4, area.top() + 16, Title(zone));

  // The scale covers the band's upper limit too, so the band fits when the bars are all below it.
  std::int64_t most = zone.band.high;
  for (const NumberCount& number : zone.numbers)
    most = std::max(most, number.drawn);
  // The extra tenth leaves room above the tallest bar for its mark: with 20 at most the scale ends
  // at 22, and that bar is about 136 of the 150 pixels. The minimum of 1 avoids dividing by zero
  // when nothing was drawn.
  const double top = static_cast<double>(std::max<std::int64_t>(most, 1)) * 1.1;
  const int bottom = area.top() + kTop + kPlotHeight;
  // Turns a count into a screen position; y grows downwards, so larger counts give smaller values.
  const auto y = [&](auto value) {
    return bottom - static_cast<double>(value) / top * kPlotHeight;
  };
  const int width = static_cast<int>(zone.numbers.size()) * kBarWidth;
  const int left = area.left() + kLeft;

  // The band and the expectation behind the bars.
  painter.fillRect(QRectF(left, y(zone.band.high), width, y(zone.band.low) - y(zone.band.high)),
                   kBand);
  painter.setPen(QPen(Qt::darkGreen, 1, Qt::DashLine));
  painter.drawLine(QPointF(left, y(zone.expected)), QPointF(left + width, y(zone.expected)));
  painter.setPen(Qt::black);
  painter.drawLine(left, bottom, left + width, bottom);
  painter.drawLine(left, bottom, left, area.top() + kTop);
  painter.setFont(small);
  // The band's limits, nought and the tallest bar, each where it leaves room for the last.
  double lastTick = bottom + kPlotHeight;
  for (std::int64_t tick : {std::int64_t{0}, zone.band.low, zone.band.high, most}) {
    // With 150 pixels for 22, ticks at 18 and 20 lie about 13.6 apart and both appear. A tick
    // equal to the one before lies 0 apart and is skipped.
    if (lastTick - y(tick) < kTickRoom) continue;
    lastTick = y(tick);
    painter.drawText(QRectF(area.left(), y(tick) - 8, kLeft - 4, 16),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(tick));
  }

  for (std::size_t i = 0; i < zone.numbers.size(); ++i) {
    const NumberCount& number = zone.numbers[i];
    const int x = left + static_cast<int>(i) * kBarWidth;
    const QRectF bar(x + 3, y(number.drawn), kBarWidth - 6, bottom - y(number.drawn));
    painter.fillRect(bar, number.outside ? kOutside : kInside);
    if (number.outside) {
      // A mark above the bar, so that a bar outside the band is seen without its colour.
      QPainterPath mark;
      const double cx = x + kBarWidth / 2.0;
      const double cy = bar.top() - 7;
      // The triangle points down: its tip is 2 pixels above the bar and its flat edge 11 above.
      mark.moveTo(cx, cy + 5);
      mark.lineTo(cx - 5, cy - 4);
      mark.lineTo(cx + 5, cy - 4);
      mark.closeSubpath();
      painter.fillPath(mark, kOutside);
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(x, bottom + 2, kBarWidth, 14), Qt::AlignCenter,
                     QString::fromStdString(FormatNumber(number.number)));
    painter.setPen(Qt::darkGray);
    painter.drawText(QRectF(x, bottom + 16, kBarWidth, 14), Qt::AlignCenter,
                     QString::number(number.gap));
  }
  painter.setPen(Qt::darkGray);
  painter.drawText(QRectF(area.left(), bottom + 16, kLeft - 4, 14),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("遗漏"));
  painter.restore();
}

}  // namespace quorvane::ui

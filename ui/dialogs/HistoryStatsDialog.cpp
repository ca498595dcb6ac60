/*
 * Counts the numbers of a history's newest draws and presents the result as charts, sentences and
 * a text table. Show() is the single place that recomputes stats_ and refreshes the widgets, and
 * the spin box triggers it on a change. The picture is painted afresh from the same stats_ and
 * label texts rather than grabbed from the screen, so it matches what the dialog last showed.
 * Charts, gap labels and the zones of stats_ are matched by index throughout.
 */
#include "ui/dialogs/HistoryStatsDialog.h"
#include "ui/app/Platform.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/dialogs/MessageBoxes.h"
#include "ui/dialogs/StatsChart.h"

namespace quorvane::ui {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Words a zone's longest gap together with its chance. A zone without a name is called 号码, and the
// zone's highest number serves as its count of numbers.
QString GapLine(const ZoneCounts& zone) {
  const QString name =
      zone.zone.name.empty() ? QStringLiteral("号码") : QString::fromStdString(zone.zone.name);
  return QStringLiteral("%1最长遗漏 %2 期：随机抽取时 %3 个号码中至少一个遗漏这么久的机会是 %4")
      .arg(name)
      .arg(zone.longestGap)
      .arg(zone.zone.high)
      .arg(FromUtf8(PercentText(zone.longestGapChance)));
}

constexpr int kDetailLines = 8;
constexpr int kPictureMargin = 12;
constexpr int kPictureLine = 22;

}  // namespace

HistoryStatsDialog::HistoryStatsDialog(QWidget* owner, DrawShape shape, std::vector<Draw> history)
    : CentredDialog(owner, QStringLiteral("号码统计")),
      shape_(std::move(shape)),
      history_(std::move(history)),
      draws_(new QSpinBox),
      range_(new QLabel),
      test_(new QLabel),
      independence_(new QLabel),
      details_(new QPlainTextEdit) {
  setObjectName(QStringLiteral("HistoryStatsDialog"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* caption = new QLabel(QStringLiteral("%1，最近期数：").arg(FromUtf8(shape_.name)));
  caption->setBuddy(draws_);
  draws_->setObjectName(QStringLiteral("stats-draws"));
  draws_->setAccessibleName(QStringLiteral("最近期数"));
  // The upper limit stays at least 1 so that the range is valid, and the value is capped by the
  // history: with 40 draws the box starts at 40, not 100.
  draws_->setRange(1, std::max(1, static_cast<int>(history_.size())));
  draws_->setValue(std::min(kDefaultDraws, static_cast<int>(history_.size())));
  range_->setObjectName(QStringLiteral("stats-range"));
  top->addWidget(caption);
  top->addWidget(draws_);
  top->addWidget(range_, 1);
  layout->addLayout(top);
  // One chart and one gap label are made per zone of the shape, in the shape's order. Show() and
  // Picture() rely on this when they use the same index for stats_.zones.
  for (std::size_t z = 0; z < shape_.zones.size(); ++z) {
    auto* chart = new StatsChart;
    chart->setObjectName(QStringLiteral("stats-chart-%1").arg(z));
    auto* gap = new QLabel;
    gap->setObjectName(QStringLiteral("stats-gap-%1").arg(z));
    layout->addWidget(chart);
    layout->addWidget(gap);
    charts_.push_back(chart);
    gaps_.push_back(gap);
  }
  test_->setObjectName(QStringLiteral("stats-test"));
  independence_->setObjectName(QStringLiteral("stats-independence"));
  independence_->setWordWrap(true);
  layout->addWidget(test_);
  layout->addWidget(independence_);
  details_->setObjectName(QStringLiteral("stats-text"));
  details_->setAccessibleName(QStringLiteral("每个号码的统计"));
  details_->setReadOnly(true);
  details_->setLineWrapMode(QPlainTextEdit::NoWrap);
  details_->setFixedHeight(details_->fontMetrics().lineSpacing() * kDetailLines);
  layout->addWidget(details_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  QPushButton* save = buttons->addButton(QStringLiteral("保存图片…"), QDialogButtonBox::ActionRole);
  save->setObjectName(QStringLiteral("save-chart"));
  connect(save, &QPushButton::clicked, this, &HistoryStatsDialog::SaveClick);
  connect(buttons, &QDialogButtonBox::rejected, this, &CentredDialog::reject);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Connected after setValue() above, so the first count is made once, by the explicit call below,
  // when the charts and labels exist.
  connect(draws_, &QSpinBox::valueChanged, this, &HistoryStatsDialog::Show);
  Show();
  draws_->setFocus(Qt::OtherFocusReason);
}

// The spin box clamps the number to its range and calls Show() through its signal; an unchanged
// number recounts nothing.
void HistoryStatsDialog::SetDraws(int draws) { draws_->setValue(draws); }

void HistoryStatsDialog::Show() {
  stats_ = CountNumbers(history_, shape_, static_cast<std::size_t>(draws_->value()));
  range_->setText(QStringLiteral("（共 %1 期，看的是第%2期至第%3期）")
                      .arg(history_.size())
                      .arg(FromUtf8(stats_.firstIssue), FromUtf8(stats_.lastIssue)));
  for (std::size_t z = 0; z < charts_.size(); ++z) {
    charts_[z]->SetZone(stats_.zones[z]);
    gaps_[z]->setText(GapLine(stats_.zones[z]));
  }
  test_->setText(FromUtf8(TestLine(stats_)));
  independence_->setText(FromUtf8(IndependenceLine(shape_)));
  details_->setPlainText(FromUtf8(StatsText(stats_, shape_)));
}

// Measures first, then paints top to bottom with the same steps, so a line added to one half must
// be added to the other.
QImage HistoryStatsDialog::Picture() const {
  int width = 0;
  int height = kPictureMargin * 2 + kPictureLine;
  for (const StatsChart* chart : charts_) {
    width = std::max(width, chart->sizeHint().width());
    height += chart->sizeHint().height() + kPictureLine;
  }
  height += kPictureLine * 2;
  const QFontMetrics metrics(font());
  // On the screen the independence label wraps, but in the picture it is drawn as one line, so its
  // full width has to be counted.
  for (const QLabel* label : {test_, independence_})
    width = std::max(width, metrics.horizontalAdvance(label->text()));
  width += kPictureMargin * 2;
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setFont(font());
  int y = kPictureMargin;
  // drawText() takes the baseline, not the top of the text, hence the 16 pixels down into a line
  // of 22.
  painter.drawText(kPictureMargin, y + 16,
                   QStringLiteral("%1 号码统计：最近 %2 期（第%3期至第%4期）")
                       .arg(FromUtf8(shape_.name))
                       .arg(stats_.draws)
                       .arg(FromUtf8(stats_.firstIssue), FromUtf8(stats_.lastIssue)));
  y += kPictureLine;
  for (std::size_t z = 0; z < charts_.size(); ++z) {
    const QSize size = charts_[z]->sizeHint();
    StatsChart::Paint(painter, QRect(QPoint(kPictureMargin, y), size), stats_.zones[z]);
    y += size.height();
    painter.drawText(kPictureMargin, y + 16, gaps_[z]->text());
    y += kPictureLine;
  }
  painter.drawText(kPictureMargin, y + 16, test_->text());
  painter.drawText(kPictureMargin, y + 16 + kPictureLine, independence_->text());
  return picture;
}

bool HistoryStatsDialog::SavePicture(const QString& path) const {
  // save() reports failure by its return value, so the box is shown from here.
  if (Picture().save(path, "PNG")) return true;
  ShowErrorBox(window(), QStringLiteral("无法保存图片“%1”。").arg(QDir::toNativeSeparators(path)));
  return false;
}

void HistoryStatsDialog::SaveClick() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("保存图片"),
      QDir(folder).filePath(QStringLiteral("号码统计-%1.png").arg(FromUtf8(shape_.key))),
      QStringLiteral("PNG 图片 (*.png)"), nullptr, FileDialogOptions());
  ActivateAgain(*window());
  // An empty path means the player cancelled the file dialog, which is no failure and gets no
  // message.
  if (!path.isEmpty()) SavePicture(path);
}

}  // namespace quorvane::ui

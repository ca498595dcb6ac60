#pragma once

#include <QImage>

#include <vector>

#include "core/history/HistoryStats.h"
#include "ui/dialogs/CentredDialog.h"

class QLabel;
class QPlainTextEdit;
class QSpinBox;

namespace quorvane::ui {

class StatsChart;

// 号码统计: for the last n draws of a history, each zone's counts as a chart against the band
// chance alone gives, each zone's longest gap with its chance, the chi-square line and the
// sentence that past draws do not change the next one; the charts can be saved as a picture.
class HistoryStatsDialog : public CentredDialog {
 public:
  // `history` ascending by 期, at least one draw.
  HistoryStatsDialog(QWidget* owner, DrawShape shape, std::vector<Draw> history);

  // The draws looked at: 100 at first, the whole history at most.
  void SetDraws(int draws);
  const HistoryStats& Stats() const { return stats_; }

  // The charts and the lines below them, as a saved picture shows them.
  QImage Picture() const;
  // Saves Picture() as a PNG file; false after telling the player why it could not.
  bool SavePicture(const QString& path) const;

  static constexpr int kDefaultDraws = 100;

 private:
  void Show();
  void SaveClick();

  DrawShape shape_;
  std::vector<Draw> history_;
  HistoryStats stats_;
  QSpinBox* draws_;
  QLabel* range_;
  std::vector<StatsChart*> charts_;
  std::vector<QLabel*> gaps_;
  QLabel* test_;
  QLabel* independence_;
  QPlainTextEdit* details_;
};

}  // namespace quorvane::ui

#pragma once

// What the window should look like after a step, built up by the step's action before it acts,
// and what a check found wrong: the walk's predictions beside the pool's model (PoolModel.h).

#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace quorvane::ui::walk {

struct ExpectedBox {
  QMessageBox::Icon icon;
  QString text;
  QString failedText;  // for an error box: the text that did not convert
};

struct ExpectedPick {
  int tickets, basicCount, perTicket;
  QString header;
  std::optional<std::set<int>> from;  // the numbers drawn from, when not 1..basicCount
};

// Filter runs whose winners the model cannot know. They are checked for what can be known and
// their result taken over.
struct RandomRuns {
  QList<QStringList> tickets;  // the filled boxes of each run, in box order
  std::int64_t passes = 0;
  QString basicCountBefore;
};

struct Expected {
  QMap<QString, QString> texts;  // every text box and the output area
  QSet<QString> free;            // boxes the step may change in ways the model does not follow
  QString focus;
  bool wholeTextSelected = false;  // the focus box's whole text is selected
  std::vector<ExpectedBox> boxes;
  std::optional<ExpectedPick> pick;
  std::optional<RandomRuns> runs;
};

struct Failure {
  QString kind;  // which check failed: a shorter prefix must fail the same one
  QString message;
};

}  // namespace quorvane::ui::walk

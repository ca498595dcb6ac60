#pragma once

// The walk: a fresh window, the model, and the player's hands. An action predicts what its step
// does through the Predict… calls, then acts through the gestures; Run compares the window with
// the prediction (Checks.cpp).

#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "testing/ContextMenus.h"
#include "testing/ModalBoxes.h"
#include "tests/walk/Expected.h"
#include "tests/walk/PoolModel.h"
#include "tests/walk/Step.h"
#include "ui/window/TForm1.h"

namespace quorvane::ui::walk {

using testing::BoxRecorder;
using testing::MenuChoice;
using testing::PoolModel;
using testing::PoolResult;
using testing::PoolState;

// QUORVANE_WALK_VERBOSE=1: every step and every box is printed as it goes.
bool Verbose();

class Walk {
 public:
  Walk();
  ~Walk();

  // The window as it opens, against the documented defaults.
  std::optional<Failure> CheckStart();

  // Runs one step of `action`: the action predicts its effect into Expect() and acts; then the
  // window is compared with the prediction.
  std::optional<Failure> Run(const Step& step,
                             const std::function<void(Walk&, const Step&)>& action);

  // --- What an action reads of the window and of the prediction.

  QWidget* Control(const QString& name) const { return form_->findChild<QWidget*>(name); }
  QString Text(const QString& name) const;
  static QString FocusName();
  Expected& Expect() { return expect_; }
  PoolModel& Model() { return model_; }

  // Something the action itself saw go wrong; the step fails with it.
  void Fail(const QString& kind, const QString& message);

  // --- The player's hands. Each gesture lets the window finish what it set off, answering any
  // box that opens, before the next one.

  void ClickOn(const QString& name);

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  // Types `text` at the focus: ASCII by keys, everything else through the input method, as a
  // Chinese input method commits it. An input method serves only a control that takes input
  // from it (a read-only box does not).
  void Type(const QString& text);

  // Right-clicks the control (at `at` in its mouse area, else at its usual point) and goes for
  // the first entry of its context menu that one of `entries` names (an object name or the text
  // as shown).
  // `pressed` runs between the press and the menu, for what depends on the window as the press
  // left it.
  MenuChoice ContextMenu(const QString& name, const QStringList& entries,
                         std::optional<QPoint> at = std::nullopt,
                         const std::function<void()>& pressed = {});

  // The point on the output area's viewport where line `line` (0: the header) is shown, once
  // the player has scrolled it into view with the wheel; for ContextMenu("Memo1", …, point).
  // The caret stays where it was.
  QPoint OutputLinePoint(int line);

  // The text of line `line` of the output area as the area holds it (a line break of its own
  // inside a line stays in it), or none past its last line.
  std::optional<QString> OutputLine(int line) const;

  // Where the caret would go for a click at `at` in the single-line box `name`.
  int CaretAt(const QString& name, QPoint at) const;

  // --- Predictions, in the order the window acts.

  // The player moves the focus to `name`. Leaving the basic count resets the pool first; false
  // when that reset failed, so a pressed button does not act.
  enum class By { Click, RightClick, Keyboard };
  bool PredictFocus(const QString& name, By by);

  // The program moves the focus, at the end of a filter run.
  void PredictProgramFocus(const QString& name);

  void PredictInformation(const QString& text);

  void PredictError(const QString& failedText);

  // The box's text changes to `text` (typed or pasted over the whole of it).
  void PredictText(const QString& name, const QString& text);

  // The box's text changes in a way the model does not follow (typing at the caret).
  void PredictSomeText(const QString& name);

  // ResetPool: 清空, leaving the basic count.
  bool PredictReset();

  // The filter button's run.
  void PredictFilter() { PredictFilterRun(nullptr); }

  // One run of the filter over the row as it stands. A run whose winners are drawn joins
  // expect_.runs. With `unrecorded`, the pool's change is not recorded but marked there, for a
  // batch that records once. False when the run ended in a box that stops a batch.
  bool PredictFilterRun(bool* unrecorded);

  // The filter row filled from its first box with `numbers`, as a ticket pasted there fills it.
  void PredictRow(const QStringList& numbers);

  // 逐注筛选全部号码: every ticket line of `output` into the row and through the filter, in
  // order, recorded as one change of the pool.
  void PredictFilterEveryTicket(const QString& output);

  // The steps since `start`, made with PoolModel::Set, become one recorded change.
  void RecordAsOne(const PoolState& start, const QString& basicCountBefore);

  // 用选定号码机选: the pick button's pick, drawn from the selected list.
  void PredictPickFromSelected();

  // 移回选定号码 over `tokens`, one after the other, recorded as one change; the first that fails
  // ends it with its error box.
  void PredictRestore(const QStringList& tokens);

  // 撤销上一步: the three texts as the last record has them; false with nothing to undo.
  bool PredictUndo() { return PredictHistoryStep(false); }

  // 重做上一步: the three texts as the last undo found them; false with no undo to take back.
  bool PredictRedo() { return PredictHistoryStep(true); }

  bool PredictHistoryStep(bool redo);

  // The pick button's pick.
  void PredictPick();

  // What a press of one of the walk's buttons does once it has the focus.
  void PredictButton(const QString& name);

 private:
  struct Snapshot {
    QMap<QString, QString> texts;
    QString focus;
  };

  Snapshot Observe() const;

  // The output area takes its mouse on its viewport.
  static QWidget* ClickTarget(QWidget* control);
  static QPoint ClickPoint(QWidget* control);

  // Lets the window finish: posted events run, boxes open and are answered, and the window is
  // active again as a desktop makes it once a box has closed.
  void Settle();

  std::optional<Failure> Check();
  std::optional<Failure> CheckBoxes(std::vector<ExpectedBox> expected);
  std::optional<Failure> CheckRuns(const Snapshot& after);
  std::optional<Failure> CheckRange(const Snapshot& after);
  static std::optional<Failure> CheckPick(const ExpectedPick& pick, const QString& output);
  static bool BoxSays(const ExpectedBox& expected, const testing::SeenBox& seen);

  std::unique_ptr<TForm1> form_;
  BoxRecorder boxes_;
  PoolModel model_;
  Snapshot before_;
  Expected expect_;
  bool selectedWhole_ = false;
  std::optional<Failure> actionFailure_;

 public:
  // How often the walk met each kind of event, to see that it reaches what it should.
  std::map<QString, int> tally;
};

}  // namespace quorvane::ui::walk

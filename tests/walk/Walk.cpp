// The player's hands on the real window, and the predictions an action makes before it uses
// them: one place for what each gesture does to the window and what the window should do back.
#include "tests/walk/Walk.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest/QTest>

#include <array>
#include <cstdio>

#include "core/numbers/RandomSource.h"
#include "tests/walk/Controls.h"
#include "tests/walk/PasteModel.h"

namespace quorvane::ui::walk {

using testing::ContextMenuChooser;
using testing::ConversionMessage;
using testing::Convert;

bool Verbose() { return qEnvironmentVariableIntValue("QUORVANE_WALK_VERBOSE") == 1; }

Walk::Walk() {
  form_ = std::make_unique<TForm1>();
  form_->show();
  form_->activateWindow();
  if (!QTest::qWaitForWindowActive(form_.get())) ADD_FAILURE() << "the window never became active";
  // The model must start from the state the fresh window shows; CheckStart expects the same 33 in
  // Edit26.
  model_.Start(PoolState{QStringLiteral("33"), 33, {}});
  selectedWhole_ = false;
}

Walk::~Walk() {
  form_.reset();
  // No event loop runs after the walk to carry out deleteLater calls, so they are flushed here and
  // do not linger into the next walk's window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::optional<Failure> Walk::CheckStart() {
  before_ = Observe();
  expect_ = Expected{};
  // Starting from the observed texts means that a box not overwritten below is expected to hold
  // whatever it holds now.
  expect_.texts = before_.texts;
  for (const QString& box : kFilterBoxes)
    expect_.texts[box] = QString();
  expect_.texts["Edit16"] = QStringLiteral("1000");
  expect_.texts["Edit17"] = QStringLiteral("2");
  expect_.texts["Edit19"] = QStringLiteral("5");
  expect_.texts["Edit26"] = QStringLiteral("33");
  expect_.texts["Edit27"] = QStringLiteral("6");
  expect_.texts["Memo1"] = QString();
  expect_.focus = QStringLiteral("Edit26");
  return Check();
}

std::optional<Failure> Walk::Run(const Step& step,
                                 const std::function<void(Walk&, const Step&)>& action) {
  // The n-th draw of a step is seed + n times the constant, wrapping at 64 bits. The counter lives
  // in the lambda and starts afresh with each step, so a step draws the same numbers whatever
  // steps ran or were dropped before it.
  ProcessRandom() = RandomSource([seed = step.seed, draw = std::uint64_t{0}]() mutable {
    return seed + 0x9E3779B97F4A7C15ull * ++draw;
  });
  boxes_.Forget();
  const std::size_t history = model_.History().size();
  // A copy, because the action moves the model on and the old N is compared at the end.
  const PoolState before = model_.Now();
  before_ = Observe();
  expect_ = Expected{};
  expect_.texts = before_.texts;
  expect_.focus = before_.focus;
  // The snapshot holds texts and focus but no selection, so the predicted selection is carried
  // from step to step in selectedWhole_.
  expect_.wholeTextSelected = selectedWhole_;
  action(*this, step);
  Settle();
  auto failure = Check();
  selectedWhole_ = expect_.wholeTextSelected;
  ++tally[step.action];
  for (const auto& box : boxes_.Seen()) {
    ++tally[box.icon == QMessageBox::Critical ? "error box" : "information box"];
    if (Verbose()) std::printf("     box: %s\n", qPrintable(Show(box.text)));
  }
  if (expect_.pick) ++tally["pick shown"];
  if (model_.History().size() > history) ++tally["pool changed"];
  if (model_.Now().n != before.n) ++tally["N changed"];
  return failure;
}

// A name that matches no control, or one of another kind, reads as an empty text and not as an
// error.
QString Walk::Text(const QString& name) const {
  QWidget* control = Control(name);
  if (auto* line = qobject_cast<QLineEdit*>(control)) return line->text();
  if (auto* area = qobject_cast<QPlainTextEdit*>(control)) return area->toPlainText();
  return {};
}

QString Walk::FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus == nullptr ? QString() : focus->objectName();
}

void Walk::Fail(const QString& kind, const QString& message) {
  // The first failure is kept; later ones are often only its consequences.
  if (!actionFailure_) actionFailure_ = Failure{kind, message};
}

void Walk::ClickOn(const QString& name) {
  QWidget* control = Control(name);
  QTest::mouseClick(ClickTarget(control), Qt::LeftButton, {}, ClickPoint(control));
  Settle();
}

void Walk::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  // With nothing focused the key is dropped silently, and no failure is recorded here.
  if (focus == nullptr) return;
  QTest::keyClick(focus, key, modifiers);
  Settle();
}

void Walk::Type(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return;
  QInputMethodQueryEvent query(Qt::ImEnabled);  // what the platform asks before it commits
  QCoreApplication::sendEvent(focus, &query);
  const bool inputMethod = query.value(Qt::ImEnabled).toBool();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      QTest::keyClick(focus, c.toLatin1());
      continue;
    }
    // Both halves of a surrogate pair go into one commit, as half a character is not valid input.
    // The pair is taken before the inputMethod test, so a control without an input method skips it
    // whole.
    QString unit(c);
    if (c.isHighSurrogate() && i + 1 < text.size()) unit += text[++i];
    if (!inputMethod) continue;
    QInputMethodEvent commit;
    commit.setCommitString(unit);
    QCoreApplication::sendEvent(focus, &commit);
  }
  Settle();
}

MenuChoice Walk::ContextMenu(const QString& name, const QStringList& entries,
                             std::optional<QPoint> at, const std::function<void()>& pressed) {
  QWidget* control = Control(name);
  QWidget* target = ClickTarget(control);
  // `at` is in the coordinates of the click target, which for Memo1 is the viewport;
  // OutputLinePoint returns its points in the same coordinates.
  const QPoint point = at.value_or(ClickPoint(control));
  // The press moves the focus, and a reset that fails on it reports before the menu opens,
  // as on desktops that open the menu when the button is released.
  QTest::mousePress(target, Qt::RightButton, {}, point);
  QTest::mouseRelease(target, Qt::RightButton, {}, point);
  Settle();
  // The first Settle has already answered any box the press set off, so `pressed` sees the window
  // at rest and can still add predictions before the menu acts.
  if (pressed) pressed();
  MenuChoice choice = ContextMenuChooser::Open(target, point, entries);
  Settle();
  return choice;
}

QPoint Walk::OutputLinePoint(int line) {
  auto* area = qobject_cast<QPlainTextEdit*>(Control("Memo1"));
  const QTextBlock block = area->document()->findBlockByNumber(line);
  if (!block.isValid()) {
    Fail("walk", QStringLiteral("the output area has no line %1").arg(line));
    return {};
  }
  // The output area scrolls by lines of layout; a block that wraps takes several.
  int layoutLines = 0;
  for (QTextBlock before = area->document()->begin(); before != block; before = before.next())
    layoutLines += std::max(before.lineCount(), 1);
  area->verticalScrollBar()->setValue(layoutLines);
  // The scroll bar clamps its value, so a line near the end may not reach the top; the point is
  // therefore taken from where the block's start really lies after scrolling, then checked by
  // mapping it back to a block.
  const QPoint point = area->cursorRect(QTextCursor(block)).center() + QPoint(2, 0);
  if (area->cursorForPosition(point).blockNumber() != line) {
    Fail("walk", QStringLiteral("line %1 of the output area is not at %2,%3")
                     .arg(line)
                     .arg(point.x())
                     .arg(point.y()));
  }
  return point;
}

std::optional<QString> Walk::OutputLine(int line) const {
  const QTextBlock block =
      qobject_cast<QPlainTextEdit*>(Control("Memo1"))->document()->findBlockByNumber(line);
  if (!block.isValid()) return std::nullopt;
  return block.text();
}

int Walk::CaretAt(const QString& name, QPoint at) const {
  return qobject_cast<QLineEdit*>(Control(name))->cursorPositionAt(at);
}

bool Walk::PredictFocus(const QString& name, By by) {
  const QString from = expect_.focus;
  // Tab and Shift+Tab select the whole text of the box they enter; a left click only places
  // the caret, also in the box that has the focus; a right click leaves the selection alone.
  if (by == By::Click || (name != from && by == By::RightClick)) {
    expect_.wholeTextSelected = false;
  }
  // A gesture on the box that already has the focus leaves nothing, so no reset is predicted even
  // for Edit26.
  if (name == from) return true;
  expect_.focus = name;
  if (by == By::Keyboard) expect_.wholeTextSelected = IsLineBox(name);
  if (from == "Edit26") return PredictReset();
  return true;
}

void Walk::PredictProgramFocus(const QString& name) {
  // Set directly and not through PredictFocus, so no reset of the pool is predicted for this move.
  expect_.focus = name;
  expect_.wholeTextSelected = true;
}

void Walk::PredictInformation(const QString& text) {
  expect_.boxes.push_back({QMessageBox::NoIcon, text, {}});
}

void Walk::PredictError(const QString& failedText) {
  expect_.boxes.push_back({QMessageBox::Critical, ConversionMessage(failedText), failedText});
}

void Walk::PredictText(const QString& name, const QString& text) {
  if (IsReadOnly(name)) return;
  // Digits are converted before the cut, so the length limit applies to the converted text. Memo1
  // takes the text unchanged.
  expect_.texts[name] = name == "Memo1" ? text : Truncated(OrdinaryDigits(text), MaxLength(name));
  if (name == expect_.focus) expect_.wholeTextSelected = false;
}

void Walk::PredictSomeText(const QString& name) {
  if (IsReadOnly(name)) return;
  // The entry in expect_.texts keeps its old value, so a later prediction in the same step that
  // reads this box sees the text from before the typing.
  expect_.free << name;
  if (name == expect_.focus) expect_.wholeTextSelected = false;
}

bool Walk::PredictReset() {
  // A reference into the prediction: Change must receive the old text before the line after it
  // overwrites that text with the new one. A failed reset leaves both the text and the model as
  // they were.
  QString& basicCount = expect_.texts["Edit26"];
  const PoolResult result = testing::Reset(basicCount);
  if (!result.state) {
    PredictError(result.failedText);
    return false;
  }
  model_.Change(basicCount, *result.state);
  basicCount = result.state->basicCount;
  return true;
}

bool Walk::PredictFilterRun(bool* unrecorded) {
  QStringList entries;
  for (const QString& box : kFilterBoxes) {
    if (!expect_.texts[box].isEmpty()) entries << expect_.texts[box];
  }
  if (entries.isEmpty()) {
    PredictInformation(kNothingEntered);
    return false;
  }
  // Edit16 is converted first, and the first failure ends the run, so two bad settings still give
  // one error box. Past this loop both conversions are known to succeed.
  for (const QString& setting : {QStringLiteral("Edit16"), QStringLiteral("Edit17")}) {
    if (!Convert(expect_.texts[setting])) {
      PredictError(expect_.texts[setting]);
      return false;
    }
  }
  const std::int32_t base = *Convert(expect_.texts["Edit16"]);
  const std::int32_t count = *Convert(expect_.texts["Edit17"]);
  if (count > 0 && base > 0) {
    // The winners depend on random draws, so the run is only noted and the model stays as it is.
    // The first run of a step fixes the count and the basic count text; later tickets of a batch
    // are appended to it.
    if (!expect_.runs) expect_.runs = RandomRuns{{}, count, expect_.texts["Edit26"]};
    expect_.runs->tickets << entries;
    return true;
  }
  if (count > 0) {
    // No votes: the first pass takes the first filled box, and no later pass changes more.
    QString& basicCount = expect_.texts["Edit26"];
    const PoolResult result = testing::Exclude(model_.Now(), basicCount, entries[0]);
    if (!result.state) {
      PredictError(result.failedText);
      return false;
    }
    // A single run is recorded at once. In a batch each change goes in through Set, so that
    // RecordAsOne can later turn them all into one record.
    if (unrecorded == nullptr) {
      model_.Change(basicCount, *result.state);
    } else {
      model_.Set(*result.state);
      *unrecorded = true;
    }
    basicCount = result.state->basicCount;
  }
  // Reached also when count is zero or less: the pool then stays unchanged and only the focus
  // moves.
  PredictProgramFocus(kFilterBoxes[0]);
  return true;
}

void Walk::PredictRow(const QStringList& numbers) {
  for (qsizetype i = 0; i < kFilterBoxes.size(); ++i)
    PredictText(kFilterBoxes[i], numbers.value(i));
}

void Walk::PredictFilterEveryTicket(const QString& output) {
  QList<QStringList> tickets;
  for (const QString& line : output.split(QLatin1Char('\n'))) {
    if (PasteReading reading = ReadPaste(line); reading.kind == PasteReading::Kind::Ticket)
      tickets << reading.numbers;
  }
  if (tickets.isEmpty()) return PredictInformation(kNoTicketsToFilter);
  // All tickets are measured before any enters the row, so one that is too long leaves the row and
  // the pool untouched. The ticket's number is counted from 1 and padded to two digits, as in
  // 第01注.
  for (qsizetype i = 0; i < tickets.size(); ++i) {
    if (tickets[i].size() > kFilterBoxes.size()) {
      return PredictInformation(QStringLiteral("第%1注有%2个号码，多于21个筛选框，没有进行筛选!")
                                    .arg(i + 1, 2, 10, QLatin1Char('0'))
                                    .arg(tickets[i].size()));
    }
  }
  const QString basicCountBefore = expect_.texts["Edit26"];
  const PoolState start = model_.Now();
  bool changed = false;
  for (const QStringList& ticket : tickets) {
    // The row comes first because PredictFilterRun reads its entries from the predicted texts. A
    // run that returns false ends the batch and leaves its ticket in the row.
    PredictRow(ticket);
    if (!PredictFilterRun(&changed)) break;
  }
  if (expect_.runs) {
    // Drawn runs end at the first ticket when the basic count cannot convert.
    QString basicCount = basicCountBefore;
    // The loop above has left the last ticket in the row; when the batch ends at the first one,
    // that ticket is put back. The count is read from a copy of the text as it was before the
    // batch.
    if (!testing::ReadBasicCount(basicCount)) PredictRow(tickets.first());
    return;  // their change is taken over, and recorded, once they are known
  }
  // Changes made before a ticket that stopped the batch are still recorded.
  if (changed) RecordAsOne(start, basicCountBefore);
}

void Walk::RecordAsOne(const PoolState& start, const QString& basicCountBefore) {
  const PoolState end = model_.Now();
  // Going back to `start` and then changing straight to `end` leaves one record, so a single undo
  // reverses the whole batch. This holds only if the steps between were made with Set, which
  // records nothing.
  model_.Set(start);
  model_.Change(basicCountBefore, end);
}

void Walk::PredictPickFromSelected() {
  std::array<std::int32_t, 2> values{};
  const QStringList boxes = {"Edit19", "Edit27"};
  for (int i = 0; i < 2; ++i) {
    const auto value = Convert(expect_.texts[boxes[i]]);
    if (!value) return PredictError(expect_.texts[boxes[i]]);
    values[i] = *value;
  }
  const auto [tickets, perTicket] = values;
  const PoolState& pool = model_.Now();
  // The numbers from 1 to N without the excluded ones: N = 5 with 2 and 4 excluded leaves 1, 3 and
  // 5, so size is 3.
  std::set<int> selected;
  for (int i = 1; i <= pool.n; ++i) {
    if (!pool.excluded.contains(i)) selected.insert(i);
  }
  const auto size = static_cast<int>(selected.size());
  // The order decides which box appears when both limits are broken. Exactly 100000 tickets pass,
  // as does a ticket as long as the selection; a length below 1 is not stopped here.
  if (tickets > 100000) return PredictInformation(kTooManyTickets);
  if (perTicket >= 1 && perTicket > size) return PredictInformation(kTicketLongerThanSelection);
  expect_.pick = ExpectedPick{tickets, pool.n, perTicket,
                              QStringLiteral("选定号码%1选").arg(size) + expect_.texts["Edit27"] +
                                  QStringLiteral("随机选号结果"),
                              selected};
  // The drawn numbers cannot be predicted as a text, so Memo1 is freed and described by
  // expect_.pick instead.
  expect_.free << "Memo1";
}

void Walk::PredictRestore(const QStringList& tokens) {
  const QString basicCountBefore = expect_.texts["Edit26"];
  const PoolState start = model_.Now();
  bool changed = false;
  for (const QString& token : tokens) {
    // Each token works on the state the one before it left, so a failure keeps the earlier moves
    // and drops the rest.
    const PoolResult result = testing::Restore(model_.Now(), expect_.texts["Edit26"], token);
    if (!result.state) {
      PredictError(result.failedText);
      break;
    }
    model_.Set(*result.state);
    expect_.texts["Edit26"] = result.state->basicCount;
    changed = true;
  }
  // When the first token fails, nothing has moved and no empty record may be added to the history.
  if (!changed) return;
  RecordAsOne(start, basicCountBefore);
  // The lists are written afresh, which drops a selection in them.
  if (IsReadOnly(expect_.focus)) expect_.wholeTextSelected = false;
}

bool Walk::PredictHistoryStep(bool redo) {
  QString& basicCount = expect_.texts["Edit26"];
  if (!(redo ? model_.Redo(basicCount) : model_.Undo(basicCount))) return false;
  ++tally[redo ? "redone" : "undone"];
  basicCount = model_.Now().basicCount;
  // A step back or forward rewrites Edit26 and the read-only lists, so only a selection in one of
  // those is lost.
  if (IsReadOnly(expect_.focus) || expect_.focus == "Edit26") expect_.wholeTextSelected = false;
  return true;
}

void Walk::PredictPick() {
  std::array<std::int32_t, 3> values{};
  const QStringList boxes = {"Edit19", "Edit26", "Edit27"};
  for (int i = 0; i < 3; ++i) {
    // Here the basic count comes from the text of Edit26, not from the model's pool, and is
    // converted between the other two, which settles whose error box appears first.
    const auto value = Convert(expect_.texts[boxes[i]]);
    if (!value) return PredictError(expect_.texts[boxes[i]]);
    values[i] = *value;
  }
  const auto [tickets, basicCount, perTicket] = values;
  if (tickets > 100000) return PredictInformation(kTooManyTickets);
  if (perTicket >= 1 && perTicket > basicCount) return PredictInformation(kTicketTooLong);
  // The heading uses the texts as entered, not the converted values: 33 and 6 give 33选6随机选号结果. No
  // selected set is given, as this pick is not limited to the selection.
  expect_.pick = ExpectedPick{tickets, basicCount, perTicket,
                              expect_.texts["Edit26"] + QStringLiteral("选") +
                                  expect_.texts["Edit27"] + QStringLiteral("随机选号结果"),
                              std::nullopt};
  expect_.free << "Memo1";
}

void Walk::PredictButton(const QString& name) {
  if (name == "Button1") return PredictFilter();
  if (name == "Button2") return PredictPick();
  // The result can be ignored, since a failed reset has already added its error box and nothing
  // follows it. A name not listed here predicts no effect.
  if (name == "Button4") PredictReset();
}

Walk::Snapshot Walk::Observe() const {
  Snapshot seen;
  for (const QString& name : kTextBoxes)
    seen.texts[name] = Text(name);
  seen.focus = FocusName();
  return seen;
}

QWidget* Walk::ClickTarget(QWidget* control) {
  if (auto* area = qobject_cast<QPlainTextEdit*>(control)) return area->viewport();
  return control;
}

QPoint Walk::ClickPoint(QWidget* control) {
  // The point for a text area is measured on its viewport, matching ClickTarget.
  return qobject_cast<QPlainTextEdit*>(control) != nullptr ? QPoint(20, 8)
                                                           : control->rect().center();
}

void Walk::Settle() {
  // A failure is reported from a call posted to the loop; one round runs it and answers its box.
  for (int round = 0; round < 50; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The first round never returns, so events posted by the first batch get a second round. While
    // a modal box is open the loop goes on, since the window cannot become active until the box
    // closes. After 50 rounds it gives up without reporting a failure itself.
    if (round == 0 || QApplication::activeModalWidget() != nullptr) continue;
    if (QApplication::activeWindow() == form_.get()) return;
    form_->activateWindow();
    (void)QTest::qWaitForWindowActive(form_.get(), 1000);
  }
}

}  // namespace quorvane::ui::walk

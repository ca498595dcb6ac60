// A long random walk over the real window, made of what a player does: typing, clearing, Tab
// and Shift+Tab, buttons, keys and pastes. After every step the window is compared with a small
// model of the pool kept here (PoolModel.h) and with the documented effect of the step.
//
// Environment:
//   QUORVANE_WALK_SEED    the walk's seed (default kCiSeed)
//   QUORVANE_WALK_STEPS   how many steps (default kCiSteps)
//   QUORVANE_WALK_REPLAY  a list of steps as a failure prints it: runs exactly those instead
//   QUORVANE_WALK_SECONDS  stop, passing, once this many seconds have gone (for soaking)
//   QUORVANE_WALK_SHRINK_SECONDS  time allowed for finding a shorter failing prefix (default 40)
//   QUORVANE_WALK_VERBOSE  1: print every step as it runs
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest/QTest>

#include <array>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "core/numbers/RandomSource.h"
#include "testing/ContextMenus.h"
#include "testing/ModalBoxes.h"
#include "tests/walk/PoolModel.h"
#include "ui/app/Application.h"
#include "ui/window/TForm1.h"

namespace quorvane::ui {
namespace {

using testing::BoxRecorder;
using testing::ContextMenuChooser;
using testing::ConversionMessage;
using testing::Convert;
using testing::MenuChoice;
using testing::PoolModel;
using testing::PoolResult;
using testing::PoolState;

constexpr std::uint64_t kCiSeed = 20240612;
constexpr int kCiSteps = 8000;

// ---------------------------------------------------------------------------------------------
// The window's controls, as the layout documents them.

const QStringList kFilterBoxes = {"Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",
                                  "Edit7",  "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12",
                                  "Edit13", "Edit14", "Edit15", "Edit20", "Edit21", "Edit22",
                                  "Edit23", "Edit24", "Edit25"};
const QStringList kOtherLineBoxes = {"Edit16", "Edit17", "Edit18", "Edit19",
                                     "Edit26", "Edit27", "Edit28"};
const QStringList kLineBoxes = kFilterBoxes + kOtherLineBoxes;
const QStringList kTextBoxes = kLineBoxes + QStringList{"Memo1"};
// The exit button closes the window, so the walk never presses it.
const QStringList kButtons = {"Button1", "Button2", "Button4"};

QStringList MakeTabOrder() {
  QStringList order = {"Edit26", "Edit27", "Edit19", "Memo1", "Button2", "Button3"};
  order += kFilterBoxes;
  order += QStringList{"Edit16", "Button1", "Edit17", "Edit18", "Edit28", "Button4"};
  return order;
}
const QStringList kTabOrder = MakeTabOrder();

bool IsFilterBox(const QString& name) { return kFilterBoxes.contains(name); }
bool IsLineBox(const QString& name) { return kLineBoxes.contains(name); }
bool IsReadOnly(const QString& name) { return name == "Edit18" || name == "Edit28"; }
int MaxLength(const QString& name) {
  return IsFilterBox(name) || name == "Edit26" || name == "Edit27" ? 2 : -1;
}

const QString kNothingEntered = QStringLiteral("没有输入号码进行处理!");
const QString kTooManyTickets = QStringLiteral("机选注数不能超过100000注!");
const QString kTicketTooLong = QStringLiteral("每注选号个数不能大于基本号码个数!");
const QString kTicketLongerThanSelection = QStringLiteral("每注选号个数不能大于选定号码个数!");
const QString kNoTicketsToFilter = QStringLiteral("机选结果中没有可筛选的号码!");

// ---------------------------------------------------------------------------------------------
// Pasted text, read as the filter boxes read it: numbers of one or two digits between blanks
// and separators, each line perhaps opening with a ticket label "03>", a header line of the
// output area ("33选6随机选号结果") counting as a label. A ticket (two numbers or more, or a
// label) fills the row when the boxes from the one it lands in can take it all, and is refused
// with a word saying how many they can take when not; one number and no label takes the box's
// place; nothing but blanks and separators is an ordinary paste; anything else is refused.

struct PasteReading {
  enum class Kind { Ticket, Plain, Refused } kind = Kind::Refused;
  QStringList numbers;
};

// Full-width digits (U+FF10 to U+FF19) as the ordinary ones they stand for.
QString OrdinaryDigits(QString text) {
  for (QChar& c : text) {
    if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19) c = QChar(u'0' + (c.unicode() - 0xFF10));
  }
  return text;
}

PasteReading ReadPaste(const QString& pasted) {
  const QString text = OrdinaryDigits(pasted);
  static const QString separators = QStringLiteral("[ \\t\\r,;\\x{3000}、，；\\x{00A0}]");
  static const QRegularExpression line("^" + separators + "*(?:[0-9]+>)?(?:" + separators +
                                       "*[0-9]{1,2}(?=" + separators + "|$))*" + separators + "*$");
  static const QRegularExpression label("^" + separators + "*[0-9]+>");
  static const QRegularExpression number("[0-9]+");
  static const QRegularExpression header(
      QStringLiteral("(?:随机选号结果|^选定号码[0-9]+选[0-9]+旋转矩阵中[0-9]+保[0-9]+共[0-9]+注)") +
      separators + "*$");
  QStringList numbers;
  bool labelled = false;
  for (QString part : text.split(QLatin1Char('\n'))) {
    if (header.match(part).hasMatch()) {
      labelled = true;
      continue;
    }
    if (!line.match(part).hasMatch()) return {PasteReading::Kind::Refused, {}};
    if (const auto found = label.match(part); found.hasMatch()) {
      labelled = true;
      part.remove(0, found.capturedLength());
    }
    for (auto it = number.globalMatch(part); it.hasNext();)
      numbers << it.next().captured();
  }
  if (!labelled && numbers.size() <= 1) return {PasteReading::Kind::Plain, numbers};
  if (numbers.isEmpty()) return {PasteReading::Kind::Refused, {}};
  return {PasteReading::Kind::Ticket, numbers};
}

const QRegularExpression kLineBreak(
    QStringLiteral("\\r\\n|[\\n\\r\\v\\f\\x{85}\\x{2028}\\x{2029}]"));

// What a single-line box keeps of a pasted text: its first line holding more than blanks (the
// space, the tab, the ideographic and the no-break space), or its first line when none does.
QString PastedLine(const QString& text) {
  static const QRegularExpression blank(QStringLiteral("^[ \\t\\x{3000}\\x{00A0}]*$"));
  const QStringList lines = text.split(kLineBreak);
  for (const QString& line : lines) {
    if (!blank.match(line).hasMatch()) return line;
  }
  return lines.first();
}

// What a single-line box takes of a paste: its line as PastedLine has it, without the blanks
// around it when it is one number; and whether it is one.
std::pair<QString, bool> PastedBoxLine(const QString& text) {
  static const QRegularExpression blanks(
      QStringLiteral("^[ \\t\\x{3000}\\x{00A0}]+|[ \\t\\x{3000}\\x{00A0}]+$"));
  const QString line = OrdinaryDigits(PastedLine(text));
  QString trimmed = line;
  trimmed.remove(blanks);
  if (Convert(trimmed)) return {trimmed, true};
  return {line, false};
}

// What a box of one short number (at most `room` characters) does with a paste: takes the
// number, past blanks and the punctuation a sentence puts around it; refuses, saying why, digits
// that are no one number and a number longer than the box; takes a line without digits as it
// stands.
struct ShortPaste {
  std::optional<QString> number;
  std::optional<QString> refusal;
  QString line;
};

ShortPaste ReadShortPaste(const QString& text, int room) {
  static const QRegularExpression around(
      QStringLiteral("^[ \\t\\x{3000}\\x{00A0},.;:!?，。、；：！？．]+|"
                     "[ \\t\\x{3000}\\x{00A0},.;:!?，。、；：！？．]+$"));
  static const QRegularExpression digit(QStringLiteral("[0-9]"));
  const QString line = OrdinaryDigits(PastedLine(text));
  QString trimmed = line;
  trimmed.remove(around);
  const QString shown = QStringLiteral("“%1”").arg(trimmed);
  if (Convert(trimmed)) {
    if (trimmed.size() <= room) return {trimmed, std::nullopt, line};
    return {std::nullopt, shown + QStringLiteral("超过%1位，没有粘贴!").arg(room), line};
  }
  if (line.contains(digit))
    return {std::nullopt, shown + QStringLiteral("不是一个数，没有粘贴!"), line};
  return {std::nullopt, std::nullopt, line};
}

// Told when a ticket does not fit the boxes left from where it goes.
QString OnlyFit(qsizetype room) { return QStringLiteral("只能填入%1个号码!").arg(room); }

QString Truncated(const QString& text, int maxLength) {
  if (maxLength < 0 || text.size() <= maxLength) return text;
  QString kept = text.left(maxLength);
  // A character of two UTF-16 units that does not fit is dropped whole.
  if (kept.back().isHighSurrogate()) kept.chop(1);
  return kept;
}

// ---------------------------------------------------------------------------------------------
// A step: one action of the table with everything it needs, so that it can be printed and run
// again exactly, also after the steps before it have been dropped.

struct Step {
  QString action;
  QString target;    // a control, or empty
  QString how;       // the action's variant, or empty
  QString text;      // what is typed or pasted, or empty
  quint64 seed = 0;  // the program's random source is seeded from it for this step
};

QString Quote(const QString& text) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'\\':
        quoted += QStringLiteral("\\\\");
        break;
      case u'"':
        quoted += QStringLiteral("\\\"");
        break;
      case u'\'':
        quoted += QStringLiteral("\\'");
        break;
      case u'\n':
        quoted += QStringLiteral("\\n");
        break;
      case u'\r':
        quoted += QStringLiteral("\\r");
        break;
      case u'\t':
        quoted += QStringLiteral("\\t");
        break;
      default:
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0) || c.isSurrogate() ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph) {
          quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
          quoted += c;
        }
    }
  }
  return quoted + QLatin1Char('"');
}

QString Encode(const Step& step) {
  const auto field = [](const QString& value) {
    return value.isEmpty() ? QStringLiteral("-") : value;
  };
  return QStringLiteral("%1 %2 %3 %4 %5")
      .arg(step.action, field(step.target), field(step.how), Quote(step.text))
      .arg(step.seed);
}

QString Encode(const std::vector<Step>& steps) {
  QStringList encoded;
  for (const Step& step : steps)
    encoded << Encode(step);
  return encoded.join(QStringLiteral("; "));
}

// Reads the quoted text that starts at text[at] (a '"'), undoing Quote; `at` ends on the
// closing quote. None when the text ends first.
std::optional<QString> ReadQuoted(const QString& text, qsizetype& at) {
  QString quoted;
  for (++at; at < text.size() && text[at] != u'"'; ++at) {
    if (text[at] != u'\\' || at + 1 >= text.size()) {
      quoted += text[at];
      continue;
    }
    const QChar escaped = text[++at];
    if (escaped == u'n') {
      quoted += u'\n';
    } else if (escaped == u'r') {
      quoted += u'\r';
    } else if (escaped == u't') {
      quoted += u'\t';
    } else if (escaped == u'u') {
      quoted += QChar(text.mid(at + 1, 4).toUShort(nullptr, 16));
      at += 4;
    } else {
      quoted += escaped;
    }
  }
  if (at >= text.size()) return std::nullopt;
  return quoted;
}

// Reads what Encode wrote: steps separated by ';' (or line breaks), each of five fields.
std::optional<std::vector<Step>> Decode(const QString& text) {
  std::vector<Step> steps;
  QStringList fields;
  QString field;
  bool inField = false;
  const auto endField = [&] {
    if (inField) fields << field;
    field.clear();
    inField = false;
  };
  const auto endStep = [&]() -> bool {
    endField();
    if (fields.isEmpty()) return true;
    if (fields.size() != 5) return false;
    const auto dash = [](const QString& value) { return value == "-" ? QString() : value; };
    bool ok = false;
    steps.push_back(
        {fields[0], dash(fields[1]), dash(fields[2]), fields[3], fields[4].toULongLong(&ok)});
    fields.clear();
    return ok;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'"') {
      const auto quoted = ReadQuoted(text, i);
      if (!quoted) return std::nullopt;
      fields << *quoted;
    } else if (c == u';' || c == u'\n') {
      if (!endStep()) return std::nullopt;
    } else if (c.isSpace()) {
      endField();
    } else {
      field += c;
      inField = true;
    }
  }
  if (!endStep()) return std::nullopt;
  return steps;
}

// ---------------------------------------------------------------------------------------------
// What the window should look like after a step, built up by the step's action before it acts.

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

bool Verbose() { return qEnvironmentVariableIntValue("QUORVANE_WALK_VERBOSE") == 1; }

QString Show(const QString& text) {
  return text.size() > 200 ? Quote(text.left(90) + QStringLiteral(" … ") + text.right(90))
                           : Quote(text);
}

// ---------------------------------------------------------------------------------------------
// The walk: a fresh window, the model, and the player's hands.

class Walk {
 public:
  Walk() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get()))
      ADD_FAILURE() << "the window never became active";
    model_.Start(PoolState{QStringLiteral("33"), 33, {}});
    selectedWhole_ = false;
  }

  ~Walk() {
    form_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The window as it opens, against the documented defaults.
  std::optional<Failure> CheckStart() {
    before_ = Observe();
    expect_ = Expected{};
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

  // Runs one step of `action`: the action predicts its effect into Expect() and acts; then the
  // window is compared with the prediction.
  std::optional<Failure> Run(const Step& step,
                             const std::function<void(Walk&, const Step&)>& action) {
    ProcessRandom() = RandomSource([seed = step.seed, draw = std::uint64_t{0}]() mutable {
      return seed + 0x9E3779B97F4A7C15ull * ++draw;
    });
    boxes_.Forget();
    const std::size_t history = model_.History().size();
    const PoolState before = model_.Now();
    before_ = Observe();
    expect_ = Expected{};
    expect_.texts = before_.texts;
    expect_.focus = before_.focus;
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

  // --- What an action reads of the window and of the prediction.

  QWidget* Control(const QString& name) const { return form_->findChild<QWidget*>(name); }
  QString Text(const QString& name) const {
    QWidget* control = Control(name);
    if (auto* line = qobject_cast<QLineEdit*>(control)) return line->text();
    if (auto* area = qobject_cast<QPlainTextEdit*>(control)) return area->toPlainText();
    return {};
  }
  static QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QString() : focus->objectName();
  }
  Expected& Expect() { return expect_; }
  PoolModel& Model() { return model_; }

  // Something the action itself saw go wrong; the step fails with it.
  void Fail(const QString& kind, const QString& message) {
    if (!actionFailure_) actionFailure_ = Failure{kind, message};
  }

  // --- The player's hands. Each gesture lets the window finish what it set off, answering any
  // box that opens, before the next one.

  void ClickOn(const QString& name) {
    QWidget* control = Control(name);
    QTest::mouseClick(ClickTarget(control), Qt::LeftButton, {}, ClickPoint(control));
    Settle();
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return;
    QTest::keyClick(focus, key, modifiers);
    Settle();
  }

  // Types `text` at the focus: ASCII by keys, everything else through the input method, as a
  // Chinese input method commits it. An input method serves only a control that takes input
  // from it (a read-only box does not).
  void Type(const QString& text) {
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
      QString unit(c);
      if (c.isHighSurrogate() && i + 1 < text.size()) unit += text[++i];
      if (!inputMethod) continue;
      QInputMethodEvent commit;
      commit.setCommitString(unit);
      QCoreApplication::sendEvent(focus, &commit);
    }
    Settle();
  }

  // Right-clicks the control (at `at` in its mouse area, else at its usual point) and goes for
  // the first entry of its context menu that one of `entries` names (an object name or the text
  // as shown).
  // `pressed` runs between the press and the menu, for what depends on the window as the press
  // left it.
  MenuChoice ContextMenu(const QString& name, const QStringList& entries,
                         std::optional<QPoint> at = std::nullopt,
                         const std::function<void()>& pressed = {}) {
    QWidget* control = Control(name);
    QWidget* target = ClickTarget(control);
    const QPoint point = at.value_or(ClickPoint(control));
    // The press moves the focus, and a reset that fails on it reports before the menu opens,
    // as on desktops that open the menu when the button is released.
    QTest::mousePress(target, Qt::RightButton, {}, point);
    QTest::mouseRelease(target, Qt::RightButton, {}, point);
    Settle();
    if (pressed) pressed();
    MenuChoice choice = ContextMenuChooser::Open(target, point, entries);
    Settle();
    return choice;
  }

  // The point on the output area's viewport where line `line` (0: the header) is shown, once
  // the player has scrolled it into view with the wheel; for ContextMenu("Memo1", …, point).
  // The caret stays where it was.
  QPoint OutputLinePoint(int line) {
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
    const QPoint point = area->cursorRect(QTextCursor(block)).center() + QPoint(2, 0);
    if (area->cursorForPosition(point).blockNumber() != line) {
      Fail("walk", QStringLiteral("line %1 of the output area is not at %2,%3")
                       .arg(line)
                       .arg(point.x())
                       .arg(point.y()));
    }
    return point;
  }

  // The text of line `line` of the output area as the area holds it (a line break of its own
  // inside a line stays in it), or none past its last line.
  std::optional<QString> OutputLine(int line) const {
    const QTextBlock block =
        qobject_cast<QPlainTextEdit*>(Control("Memo1"))->document()->findBlockByNumber(line);
    if (!block.isValid()) return std::nullopt;
    return block.text();
  }

  // Where the caret would go for a click at `at` in the single-line box `name`.
  int CaretAt(const QString& name, QPoint at) const {
    return qobject_cast<QLineEdit*>(Control(name))->cursorPositionAt(at);
  }

  // --- Predictions, in the order the window acts.

  // The player moves the focus to `name`. Leaving the basic count resets the pool first; false
  // when that reset failed, so a pressed button does not act.
  enum class By { Click, RightClick, Keyboard };
  bool PredictFocus(const QString& name, By by) {
    const QString from = expect_.focus;
    // Tab and Shift+Tab select the whole text of the box they enter; a left click only places
    // the caret, also in the box that has the focus; a right click leaves the selection alone.
    if (by == By::Click || (name != from && by == By::RightClick)) {
      expect_.wholeTextSelected = false;
    }
    if (name == from) return true;
    expect_.focus = name;
    if (by == By::Keyboard) expect_.wholeTextSelected = IsLineBox(name);
    if (from == "Edit26") return PredictReset();
    return true;
  }

  // The program moves the focus, at the end of a filter run.
  void PredictProgramFocus(const QString& name) {
    expect_.focus = name;
    expect_.wholeTextSelected = true;
  }

  void PredictInformation(const QString& text) {
    expect_.boxes.push_back({QMessageBox::NoIcon, text, {}});
  }

  void PredictError(const QString& failedText) {
    expect_.boxes.push_back({QMessageBox::Critical, ConversionMessage(failedText), failedText});
  }

  // The box's text changes to `text` (typed or pasted over the whole of it).
  void PredictText(const QString& name, const QString& text) {
    if (IsReadOnly(name)) return;
    expect_.texts[name] = name == "Memo1" ? text : Truncated(OrdinaryDigits(text), MaxLength(name));
    if (name == expect_.focus) expect_.wholeTextSelected = false;
  }

  // The box's text changes in a way the model does not follow (typing at the caret).
  void PredictSomeText(const QString& name) {
    if (IsReadOnly(name)) return;
    expect_.free << name;
    if (name == expect_.focus) expect_.wholeTextSelected = false;
  }

  // ResetPool: 清空, leaving the basic count.
  bool PredictReset() {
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

  // The filter button's run.
  void PredictFilter() { PredictFilterRun(nullptr); }

  // One run of the filter over the row as it stands. A run whose winners are drawn joins
  // expect_.runs. With `unrecorded`, the pool's change is not recorded but marked there, for a
  // batch that records once. False when the run ended in a box that stops a batch.
  bool PredictFilterRun(bool* unrecorded) {
    QStringList entries;
    for (const QString& box : kFilterBoxes) {
      if (!expect_.texts[box].isEmpty()) entries << expect_.texts[box];
    }
    if (entries.isEmpty()) {
      PredictInformation(kNothingEntered);
      return false;
    }
    for (const QString& setting : {QStringLiteral("Edit16"), QStringLiteral("Edit17")}) {
      if (!Convert(expect_.texts[setting])) {
        PredictError(expect_.texts[setting]);
        return false;
      }
    }
    const std::int32_t base = *Convert(expect_.texts["Edit16"]);
    const std::int32_t count = *Convert(expect_.texts["Edit17"]);
    if (count > 0 && base > 0) {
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
      if (unrecorded == nullptr) {
        model_.Change(basicCount, *result.state);
      } else {
        model_.Set(*result.state);
        *unrecorded = true;
      }
      basicCount = result.state->basicCount;
    }
    PredictProgramFocus(kFilterBoxes[0]);
    return true;
  }

  // The filter row filled from its first box with `numbers`, as a ticket pasted there fills it.
  void PredictRow(const QStringList& numbers) {
    for (qsizetype i = 0; i < kFilterBoxes.size(); ++i)
      PredictText(kFilterBoxes[i], numbers.value(i));
  }

  // 逐注筛选全部号码: every ticket line of `output` into the row and through the filter, in
  // order, recorded as one change of the pool.
  void PredictFilterEveryTicket(const QString& output) {
    QList<QStringList> tickets;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
      if (PasteReading reading = ReadPaste(line); reading.kind == PasteReading::Kind::Ticket)
        tickets << reading.numbers;
    }
    if (tickets.isEmpty()) return PredictInformation(kNoTicketsToFilter);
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
      PredictRow(ticket);
      if (!PredictFilterRun(&changed)) break;
    }
    if (expect_.runs) {
      // Drawn runs end at the first ticket when the basic count cannot convert.
      QString basicCount = basicCountBefore;
      if (!testing::ReadBasicCount(basicCount)) PredictRow(tickets.first());
      return;  // their change is taken over, and recorded, once they are known
    }
    if (changed) RecordAsOne(start, basicCountBefore);
  }

  // The steps since `start`, made with PoolModel::Set, become one recorded change.
  void RecordAsOne(const PoolState& start, const QString& basicCountBefore) {
    const PoolState end = model_.Now();
    model_.Set(start);
    model_.Change(basicCountBefore, end);
  }

  // 用选定号码机选: the pick button's pick, drawn from the selected list.
  void PredictPickFromSelected() {
    std::array<std::int32_t, 2> values{};
    const QStringList boxes = {"Edit19", "Edit27"};
    for (int i = 0; i < 2; ++i) {
      const auto value = Convert(expect_.texts[boxes[i]]);
      if (!value) return PredictError(expect_.texts[boxes[i]]);
      values[i] = *value;
    }
    const auto [tickets, perTicket] = values;
    const PoolState& pool = model_.Now();
    std::set<int> selected;
    for (int i = 1; i <= pool.n; ++i) {
      if (!pool.excluded.contains(i)) selected.insert(i);
    }
    const auto size = static_cast<int>(selected.size());
    if (tickets > 100000) return PredictInformation(kTooManyTickets);
    if (perTicket >= 1 && perTicket > size) return PredictInformation(kTicketLongerThanSelection);
    expect_.pick = ExpectedPick{tickets, pool.n, perTicket,
                                QStringLiteral("选定号码%1选").arg(size) + expect_.texts["Edit27"] +
                                    QStringLiteral("随机选号结果"),
                                selected};
    expect_.free << "Memo1";
  }

  // 移回选定号码 over `tokens`, one after the other, recorded as one change; the first that fails
  // ends it with its error box.
  void PredictRestore(const QStringList& tokens) {
    const QString basicCountBefore = expect_.texts["Edit26"];
    const PoolState start = model_.Now();
    bool changed = false;
    for (const QString& token : tokens) {
      const PoolResult result = testing::Restore(model_.Now(), expect_.texts["Edit26"], token);
      if (!result.state) {
        PredictError(result.failedText);
        break;
      }
      model_.Set(*result.state);
      expect_.texts["Edit26"] = result.state->basicCount;
      changed = true;
    }
    if (!changed) return;
    RecordAsOne(start, basicCountBefore);
    // The lists are written afresh, which drops a selection in them.
    if (IsReadOnly(expect_.focus)) expect_.wholeTextSelected = false;
  }

  // 撤销上一步: the three texts as the last record has them; false with nothing to undo.
  bool PredictUndo() { return PredictHistoryStep(false); }

  // 重做上一步: the three texts as the last undo found them; false with no undo to take back.
  bool PredictRedo() { return PredictHistoryStep(true); }

  bool PredictHistoryStep(bool redo) {
    QString& basicCount = expect_.texts["Edit26"];
    if (!(redo ? model_.Redo(basicCount) : model_.Undo(basicCount))) return false;
    ++tally[redo ? "redone" : "undone"];
    basicCount = model_.Now().basicCount;
    if (IsReadOnly(expect_.focus) || expect_.focus == "Edit26") expect_.wholeTextSelected = false;
    return true;
  }

  // The pick button's pick.
  void PredictPick() {
    std::array<std::int32_t, 3> values{};
    const QStringList boxes = {"Edit19", "Edit26", "Edit27"};
    for (int i = 0; i < 3; ++i) {
      const auto value = Convert(expect_.texts[boxes[i]]);
      if (!value) return PredictError(expect_.texts[boxes[i]]);
      values[i] = *value;
    }
    const auto [tickets, basicCount, perTicket] = values;
    if (tickets > 100000) return PredictInformation(kTooManyTickets);
    if (perTicket >= 1 && perTicket > basicCount) return PredictInformation(kTicketTooLong);
    expect_.pick = ExpectedPick{tickets, basicCount, perTicket,
                                expect_.texts["Edit26"] + QStringLiteral("选") +
                                    expect_.texts["Edit27"] + QStringLiteral("随机选号结果"),
                                std::nullopt};
    expect_.free << "Memo1";
  }

  // What a press of one of the walk's buttons does once it has the focus.
  void PredictButton(const QString& name) {
    if (name == "Button1") return PredictFilter();
    if (name == "Button2") return PredictPick();
    if (name == "Button4") PredictReset();
  }

 private:
  struct Snapshot {
    QMap<QString, QString> texts;
    QString focus;
  };

  Snapshot Observe() const {
    Snapshot seen;
    for (const QString& name : kTextBoxes)
      seen.texts[name] = Text(name);
    seen.focus = FocusName();
    return seen;
  }

  // The output area takes its mouse on its viewport.
  static QWidget* ClickTarget(QWidget* control) {
    if (auto* area = qobject_cast<QPlainTextEdit*>(control)) return area->viewport();
    return control;
  }
  static QPoint ClickPoint(QWidget* control) {
    return qobject_cast<QPlainTextEdit*>(control) != nullptr ? QPoint(20, 8)
                                                             : control->rect().center();
  }

  // Lets the window finish: posted events run, boxes open and are answered, and the window is
  // active again as a desktop makes it once a box has closed.
  void Settle() {
    // A failure is reported from a call posted to the loop; one round runs it and answers its box.
    for (int round = 0; round < 50; ++round) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
      if (round == 0 || QApplication::activeModalWidget() != nullptr) continue;
      if (QApplication::activeWindow() == form_.get()) return;
      form_->activateWindow();
      (void)QTest::qWaitForWindowActive(form_.get(), 1000);
    }
  }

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

// What is wrong with the two lists as such, for the report: "" when they are well formed,
// ascending, disjoint and together 1..n.
QString ListFaults(const QString& excluded, const QString& selected, int n) {
  static const QRegularExpression listText(QStringLiteral("^(?:-?[0-9]{2,} )*\\z"));
  QStringList faults;
  std::set<int> seen;
  for (const auto& [name, text] : {std::pair{"Edit18", excluded}, std::pair{"Edit28", selected}}) {
    if (!listText.match(text).hasMatch()) {
      faults << QStringLiteral("%1 is no number list text").arg(name);
      continue;
    }
    int last = std::numeric_limits<int>::min();
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const int number = token.toInt();
      if (number <= last) faults << QStringLiteral("%1 is not ascending at %2").arg(name, token);
      if (!seen.insert(number).second) faults << token + " is in both lists";
      last = number;
    }
  }
  std::set<int> all;
  for (int i = 1; i <= n; ++i)
    all.insert(i);
  if (faults.isEmpty() && seen != all) {
    faults << QStringLiteral("together they are not 1..%1").arg(n);
  }
  return faults.isEmpty() ? QString() : "; " + faults.join("; ");
}

bool Walk::BoxSays(const ExpectedBox& expected, const testing::SeenBox& seen) {
  if (seen.title != kApplicationTitle || seen.icon != expected.icon ||
      seen.buttons != QMessageBox::Ok) {
    return false;
  }
  if (seen.text == expected.text) return true;
  // A text over 64 characters shows its start and its end around "…", 64 characters in all.
  const auto characters = [](const QString& text) { return text.toUcs4().size(); };
  if (characters(expected.failedText) <= 64) return false;
  const QString suffix = ConversionMessage(QString()).mid(1);  // "' is not a valid integer value."
  if (!seen.text.startsWith(QLatin1Char('\'')) || !seen.text.endsWith(suffix)) return false;
  const QString shown = seen.text.mid(1, seen.text.size() - 1 - suffix.size());
  const qsizetype ellipsis = shown.indexOf(QChar(0x2026));
  return ellipsis >= 0 && characters(shown) == 64 &&
         expected.failedText.startsWith(shown.left(ellipsis)) &&
         expected.failedText.endsWith(shown.mid(ellipsis + 1));
}

std::optional<Failure> Walk::CheckBoxes(std::vector<ExpectedBox> expected) {
  const std::vector<testing::SeenBox>& seen = boxes_.Seen();
  if (boxes_.MostOpenAtOnce() > 1) {
    return Failure{"boxes",
                   QStringLiteral("%1 boxes were open at once").arg(boxes_.MostOpenAtOnce())};
  }
  const auto describe = [](const std::vector<testing::SeenBox>& list) {
    QStringList shown;
    for (const auto& box : list)
      shown << Show(box.text);
    return shown.isEmpty() ? QStringLiteral("none") : shown.join(", ");
  };
  bool same = seen.size() == expected.size();
  for (std::size_t i = 0; same && i < seen.size(); ++i)
    same = BoxSays(expected[i], seen[i]);
  if (same) return std::nullopt;
  QStringList wanted;
  for (const ExpectedBox& box : expected)
    wanted << Show(box.text) + (box.icon == QMessageBox::Critical ? " (error)" : " (information)");
  return Failure{"boxes", QStringLiteral("boxes shown: %1; expected: %2")
                              .arg(describe(seen), wanted.isEmpty() ? "none" : wanted.join(", "))};
}

// The runs whose winners were drawn: whatever they excluded must come from their tickets, at
// most `passes` numbers a run, and a failure must name a text that cannot convert.
std::optional<Failure> Walk::CheckRuns(const Snapshot& after) {
  const RandomRuns& runs = *expect_.runs;
  std::vector<ExpectedBox> boxes = expect_.boxes;
  const std::vector<testing::SeenBox>& seen = boxes_.Seen();

  // The texts that may have failed, and the numbers that may have been excluded.
  QSet<QString> mayFail;
  std::set<int> candidates;
  QString basicCount = runs.basicCountBefore;
  const bool basicCountBlank = testing::IsBlank(basicCount);
  const auto n = testing::ReadBasicCount(basicCount);
  for (const QStringList& ticket : runs.tickets) {
    for (const QString& entry : ticket) {
      const auto value = Convert(entry);
      if (!value) {
        mayFail << entry;
      } else if (n && *value >= 1 && *value <= *n) {
        candidates.insert(*value);
      }
    }
  }
  if (!n) mayFail << runs.basicCountBefore;

  bool failed = false;
  if (seen.size() == boxes.size() + 1 && seen.back().icon == QMessageBox::Critical) {
    for (const QString& text : mayFail) {
      if (BoxSays({QMessageBox::Critical, ConversionMessage(text), text}, seen.back())) {
        boxes.push_back({QMessageBox::Critical, seen.back().text, text});
        failed = true;
        break;
      }
    }
  }
  if (!n && !failed) {
    return Failure{"boxes", "the basic count " + Show(runs.basicCountBefore) +
                                " cannot convert, yet the run ended without its error box"};
  }
  if (auto bad = CheckBoxes(boxes)) return bad;
  if (!failed) PredictProgramFocus(kFilterBoxes[0]);

  // The pool as the window shows it now.
  const PoolState& old = model_.Now();
  const QString excludedText = after.texts["Edit18"];
  const QString selectedText = after.texts["Edit28"];
  if (excludedText == old.ExcludedText() && selectedText == old.SelectedText()) {
    // A number outside 1..N leaves the lists as they were, but the blank count it reached has
    // become "33": a change of the pool's texts all the same, which undo can take back.
    if (basicCountBlank && after.texts["Edit26"] == basicCount) {
      PoolState next = old;
      next.basicCount = basicCount;
      model_.Change(runs.basicCountBefore, next);
    }
    if (basicCountBlank) expect_.free << "Edit26";
    return std::nullopt;
  }
  if (!n) {
    return Failure{"pool", "the lists changed although the basic count cannot convert"};
  }
  PoolState next{basicCount, std::max(*n, 0), {}};
  for (const QString& token : excludedText.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    next.excluded.insert(token.toInt());
  std::set<int> added;
  for (const int number : next.excluded) {
    if (!old.excluded.contains(number)) added.insert(number);
  }
  QStringList problems;
  for (const int number : old.excluded) {
    if (number <= next.n && !next.excluded.contains(number)) {
      problems << QStringLiteral("%1 is no longer excluded").arg(testing::Token(number));
    }
  }
  for (const int number : added) {
    if (!candidates.contains(number)) {
      problems << QStringLiteral("%1 was excluded but is on no ticket of the run")
                      .arg(testing::Token(number));
    }
  }
  const std::size_t most = static_cast<std::size_t>(runs.passes) * runs.tickets.size();
  if (added.size() > most) {
    problems << QStringLiteral("%1 numbers were excluded by at most %2 passes")
                    .arg(added.size())
                    .arg(most);
  }
  if (next.ExcludedText() != excludedText || next.SelectedText() != selectedText) {
    problems << "the lists are not those of " + Show(next.ExcludedText()) + " excluded of 1.." +
                    QString::number(next.n);
  }
  if (!problems.isEmpty()) {
    return Failure{"pool", "after the filter run: " + problems.join("; ") + "; Edit18 " +
                               Show(excludedText) + ", Edit28 " + Show(selectedText)};
  }
  // Taken over: the model now holds what the run drew.
  if (basicCountBlank) expect_.free << "Edit26";  // "33" once a number got as far as the count
  model_.Change(runs.basicCountBefore, next);
  return std::nullopt;
}

std::optional<Failure> Walk::CheckPick(const ExpectedPick& pick, const QString& output) {
  const QStringList lines = output.split(QLatin1Char('\n'));
  const auto bad = [&](const QString& what) {
    return Failure{"pick", what + " in the output " + Show(output)};
  };
  if (lines.first() != pick.header) return bad("the header is not " + Show(pick.header));
  const qsizetype tickets = std::max(pick.tickets, 0);
  if (lines.size() != tickets + 1) {
    return bad(QStringLiteral("%1 ticket lines instead of %2").arg(lines.size() - 1).arg(tickets));
  }
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QStringList parts = lines[i].split(QLatin1Char(' '));
    if (parts.takeFirst() != testing::Token(i) + QLatin1Char('>')) return bad("a wrong label");
    const qsizetype perTicket = std::max(pick.perTicket, 0);
    if (parts.size() != perTicket) return bad("a ticket of the wrong length: " + Show(lines[i]));
    std::set<int> numbers;
    for (const QString& token : parts) {
      const int number = token.toInt();
      const bool drawable =
          pick.from ? pick.from->contains(number) : number >= 1 && number <= pick.basicCount;
      if (testing::Token(number) != token || !drawable || !numbers.insert(number).second) {
        return bad("a ticket not of distinct numbers of " +
                   (pick.from ? QStringLiteral("the selected list")
                              : "1.." + QString::number(pick.basicCount)) +
                   ": " + Show(lines[i]));
      }
    }
  }
  return std::nullopt;
}

// Once the player has left the basic count, the lists are those of the N it holds, whatever the
// steps before (undo and redo among them): the model aside, the window itself must agree.
std::optional<Failure> Walk::CheckRange(const Snapshot& after) {
  if (after.focus == "Edit26") return std::nullopt;  // a count being typed is not applied yet
  QString basicCount = after.texts["Edit26"];
  const auto n = testing::ReadBasicCount(basicCount);
  if (!n) return std::nullopt;  // one that failed to apply stays for the player to put right
  const QString faults = ListFaults(after.texts["Edit18"], after.texts["Edit28"], std::max(*n, 0));
  if (faults.isEmpty()) return std::nullopt;
  return Failure{"range", "the basic count reads " + Show(after.texts["Edit26"]) +
                              " with the focus on " + after.focus + ", but" + faults.mid(1)};
}

std::optional<Failure> Walk::Check() {
  if (actionFailure_) return std::exchange(actionFailure_, std::nullopt);
  if (!form_->isVisible()) return Failure{"window", "the window closed"};
  if (QApplication::activeModalWidget() != nullptr) {
    return Failure{"boxes", "a box is still waiting to be answered"};
  }
  const Snapshot after = Observe();
  if (expect_.runs) {
    if (auto failure = CheckRuns(after)) return failure;
  } else if (auto failure = CheckBoxes(expect_.boxes)) {
    return failure;
  }

  // The pool: both lists exactly the model's.
  const PoolState& pool = model_.Now();
  expect_.texts["Edit18"] = pool.ExcludedText();
  expect_.texts["Edit28"] = pool.SelectedText();
  for (const QString& name : {QStringLiteral("Edit18"), QStringLiteral("Edit28")}) {
    if (after.texts[name] != expect_.texts[name]) {
      return Failure{"pool",
                     QStringLiteral("%1 reads %2 but the model has %3 (N %4)%5")
                         .arg(name, Show(after.texts[name]), Show(expect_.texts[name]))
                         .arg(pool.n)
                         .arg(ListFaults(after.texts["Edit18"], after.texts["Edit28"], pool.n))};
    }
  }

  for (const QString& name : kLineBoxes) {
    const QString& text = after.texts[name];
    if (text.contains(kLineBreak)) {
      return Failure{"line-break", name + " holds a line break: " + Show(text)};
    }
    if (MaxLength(name) >= 0 && text.size() > MaxLength(name)) {
      return Failure{"length", name + " holds more than two characters: " + Show(text)};
    }
    if (!QStringView(text).isValidUtf16()) {
      return Failure{"half-character", name + " holds half a character: " + Show(text)};
    }
  }
  for (const QString& name : kTextBoxes) {
    if (expect_.free.contains(name) || after.texts[name] == expect_.texts[name]) continue;
    return Failure{"text", QStringLiteral("%1 reads %2, expected %3")
                               .arg(name, Show(after.texts[name]), Show(expect_.texts[name]))};
  }
  if (expect_.pick) {
    if (auto failure = CheckPick(*expect_.pick, after.texts["Memo1"])) return failure;
  }

  if (after.focus != expect_.focus) {
    return Failure{"focus",
                   QStringLiteral("the focus is on %1, expected on %2")
                       .arg(after.focus.isEmpty() ? "nothing" : after.focus, expect_.focus)};
  }
  if (auto failure = CheckRange(after)) return failure;
  if (expect_.wholeTextSelected) {
    auto* box = qobject_cast<QLineEdit*>(Control(after.focus));
    if (box != nullptr && box->selectedText() != box->text()) {
      return Failure{"selection",
                     QStringLiteral("%1 has %2 selected of %3")
                         .arg(after.focus, Show(box->selectedText()), Show(box->text()))};
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Texts a player types and pastes.

using Random = std::mt19937_64;

int Uniform(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}
bool Chance(Random& random, double p) { return std::bernoulli_distribution(p)(random); }
template <typename List>
auto PickOne(Random& random, const List& list) {
  return list[Uniform(random, 0, static_cast<int>(list.size()) - 1)];
}

// A number as a player writes it: mostly small, sometimes padded, now and then extreme.
QString SmallNumber(Random& random, int low, int high) {
  const int value = Uniform(random, low, high);
  return Chance(random, 0.3) && value >= 0 && value < 10 ? testing::Token(value)
                                                         : QString::number(value);
}

QString OddNumber(Random& random) {
  static const QStringList texts = {
      "1520",       "1000",       "0",           "00",          "99999",        "100000", "100001",
      "2147483647", "2147483648", "-2147483648", "-2147483649", "000000000012", "+5",     " 7",
      "7 ",         "  12",       "-0",          "+-1",         "--1",          "$1F",    "0x1f",
      "x1F",        "$F",         "X0a",         "-$A",         "+0X7",         "$",      "0x",
      "$G",         "0x-1",       "$7FFFFFFF",   "$80000000",   "-$80000000",   "$ 1",    "1 2"};
  return PickOne(random, texts);
}

QString Junk(Random& random) {
  static const QStringList texts = {"ab",  "x",      "abc",  "O1",       "l2",   "1.5", "1e3",
                                    "1,5", "五",     "十二", "你好世界", "３３", "，",  "🎲",
                                    "é",   "\u3000", " ",    "  ",       "a b",  "-",   "+"};
  return PickOne(random, texts);
}

QString LongText(Random& random) {
  static const QStringList pieces = {"123456789 ", "9", "07 ", "号码", "ab", "0", " "};
  QString text;
  const QString piece = PickOne(random, pieces);
  const int length = Uniform(random, 30, 160);
  while (text.size() < length)
    text += Chance(random, 0.8) ? piece : PickOne(random, pieces);
  return text;
}

// What a player types into `box`: what the box is for, mostly, and anything else now and then.
QString TypedText(Random& random, const QString& box) {
  const int roll = Uniform(random, 0, 99);
  if (roll < 60) {
    if (IsFilterBox(box)) return SmallNumber(random, 1, 36);
    if (box == "Edit26") return SmallNumber(random, 1, 40);
    if (box == "Edit27") return SmallNumber(random, 0, 8);
    if (box == "Edit19") return SmallNumber(random, -1, 12);
    if (box == "Edit16")
      return Chance(random, 0.3) ? QStringLiteral("1520") : SmallNumber(random, -2, 3000);
    if (box == "Edit17") return SmallNumber(random, -1, 6);
    return SmallNumber(random, 0, 99);
  }
  if (roll < 75) return OddNumber(random);
  if (roll < 90) {
    return Junk(random);
  }
  if (roll < 95) return {};
  return LongText(random);
}

// A value a player means for one of the settings.
QString SensibleSetting(Random& random, const QString& box) {
  if (box == "Edit16")
    return Chance(random, 0.4) ? QStringLiteral("1520") : SmallNumber(random, 0, 3000);
  if (box == "Edit17") return SmallNumber(random, 0, 4);
  if (box == "Edit19") return SmallNumber(random, 0, 10);
  if (box == "Edit26") return SmallNumber(random, 6, 40);
  return SmallNumber(random, 1, 7);
}

// A ticket as it might be copied from anywhere: labelled or not, padded or not, with the
// separators people use, over one line or several.
QString TicketText(Random& random) {
  static const QStringList separators = {" ",  " ",  ", ", ",",  ";",
                                         "、", "，", "\t", "  ", "\u3000"};
  const QString separator = PickOne(random, separators);
  const int lines = Chance(random, 0.2) ? Uniform(random, 2, 3) : 1;
  const QString lineBreak = Chance(random, 0.5) ? QStringLiteral("\n") : QStringLiteral("\r\n");
  QStringList out;
  for (int line = 1; line <= lines; ++line) {
    QStringList numbers;
    const int count = Uniform(random, lines > 1 ? 1 : 2, Chance(random, 0.1) ? 25 : 7);
    for (int i = 0; i < count; ++i)
      numbers << SmallNumber(random, 1, 36);
    const bool labelled = Chance(random, 0.5);
    out << (labelled ? testing::Token(line) + QStringLiteral("> ") : QString()) +
               numbers.join(separator);
  }
  return out.join(lineBreak) + (Chance(random, 0.2) ? lineBreak : QString());
}

QString PastedNumber(Random& random) {
  static const QStringList texts = {"7", "07", "33", " 5", "5 ", "99", "0", "00", "12"};
  return Chance(random, 0.5) ? PickOne(random, texts) : QString::number(Uniform(random, 1, 40));
}

QString PastedJunk(Random& random) {
  static const QStringList texts = {"-3",    "+4",   "$1F",    "0x1f", "x1F", "123",
                                    "hello", "你好", "05 123", "12a",  "03>", "1.5"};
  if (Chance(random, 0.05)) return QStringLiteral("123456789 ").repeated(Uniform(random, 7, 800));
  return Chance(random, 0.7) ? PickOne(random, texts) : LongText(random);
}

QString TextWithLineBreaks(Random& random) {
  static const QStringList texts = {"1520\n",    "7\n",     "\n7",    "\r\n05",
                                    "  \n 12\n", "07 08\n", "ab\ncd", "05\r\n06\r\n",
                                    "\n \n",     "33\r",    "2\n3",   "1000\r\n"};
  return PickOne(random, texts);
}

// ---------------------------------------------------------------------------------------------
// The actions. Each has a name, a weight, a way to choose its step in the current window, and
// a run that first tells the walk what the window should do and then does it.
//
// A new action is one row of Actions() and, usually, one run function:
//  - choose: reads the window (walk.Text, walk.Expect().focus) and returns a Step holding
//    everything the run needs (the control, a variant such as a line number, a text, and
//    random() for the seed), so that a printed step replays alike after earlier steps are gone;
//  - run: predicts before it acts, in the order the window acts. A focus move first
//    (walk.PredictFocus, which resets the pool when it leaves Edit26 and returns false when that
//    reset failed), then the effect: texts (PredictText, PredictSomeText), the pool through
//    walk.Model() (testing::Reset and testing::Exclude give the next state, Model().Change
//    records it for undo, Model().Undo steps back), boxes (PredictInformation, PredictError),
//    a program focus move (PredictProgramFocus); then the gestures (ClickOn, Key, Type,
//    ContextMenu with OutputLinePoint for a line of the output area). walk.Fail reports what
//    the action itself sees go wrong, such as a menu entry that is missing or disabled.
// Whatever is not predicted must stay as it was: the walk compares every box after each step.

struct Action {
  const char* name;
  int weight;
  std::function<Step(Walk&, Random&)> choose;
  std::function<void(Walk&, const Step&)> run;
};

QString AnyTextBox(Random& random) {
  // The filter row and the settings are where a player mostly types.
  const int roll = Uniform(random, 0, 9);
  if (roll < 5) return PickOne(random, kFilterBoxes);
  if (roll < 9) return PickOne(random, kOtherLineBoxes);
  return QStringLiteral("Memo1");
}

// Click into the box, or select its whole text too, or stay where the focus is.
void TypeRun(Walk& walk, const Step& step) {
  QString box = step.target;
  if (step.how == "here") {
    box = walk.Expect().focus;
    if (!kTextBoxes.contains(box)) return;  // keys on a button press it: not typing
  } else {
    walk.PredictFocus(box, Walk::By::Click);
    walk.ClickOn(box);
  }
  if (step.how == "all") {
    walk.Key(Qt::Key_A, Qt::ControlModifier);
    walk.Expect().wholeTextSelected = true;
  }
  const bool replaces = walk.Expect().wholeTextSelected || walk.Expect().texts[box].isEmpty();
  if (step.text.isEmpty()) {
    // Nothing typed: nothing changes.
  } else if (replaces && (IsLineBox(box) || step.how == "all")) {
    walk.PredictText(box, step.text);
  } else {
    walk.PredictSomeText(box);
  }
  walk.Type(step.text);
}

void ClearRun(Walk& walk, const Step& step) {
  walk.PredictFocus(step.target, Walk::By::Click);
  walk.ClickOn(step.target);
  walk.Key(Qt::Key_A, Qt::ControlModifier);
  walk.Expect().wholeTextSelected = true;  // and stays so in a list, which deletes nothing
  walk.PredictText(step.target, QString());
  walk.Key(Qt::Key_Backspace);
}

void TabRun(Walk& walk, const Step& step) {
  const bool back = step.action == "backtab";
  const QString from = walk.Expect().focus;
  const qsizetype at = kTabOrder.indexOf(from);
  if (at < 0) return;
  const qsizetype next = (at + (back ? kTabOrder.size() - 1 : 1)) % kTabOrder.size();
  walk.PredictFocus(kTabOrder[next], Walk::By::Keyboard);
  walk.Key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
}

void ClickRun(Walk& walk, const Step& step) {
  const bool acts = walk.PredictFocus(step.target, Walk::By::Click);
  if (acts) walk.PredictButton(step.target);
  walk.ClickOn(step.target);
}

// Space, Return, keypad Enter or Escape at the focus.
void KeyRun(Walk& walk, const Step& step) {
  const QString focus = walk.Expect().focus;
  if (focus == "Button3") return;  // it would close the window
  const bool button = kButtons.contains(focus);
  if (step.how == "space") {
    if (!button) return;  // in a box a blank is typing
    walk.PredictButton(focus);
    walk.Key(Qt::Key_Space);
    return;
  }
  if (button && step.how != "escape") walk.PredictButton(focus);
  if (focus == "Memo1" && step.how != "escape") walk.PredictSomeText(focus);
  if (step.how == "return") walk.Key(Qt::Key_Return);
  if (step.how == "enter") walk.Key(Qt::Key_Enter, Qt::KeypadModifier);
  if (step.how == "escape") walk.Key(Qt::Key_Escape);
}

// Ctrl+V, Shift+Insert or the context menu's Paste, at the caret or over the selected text.
void PasteRun(Walk& walk, const Step& step) {
  const QString& box = step.target;
  QGuiApplication::clipboard()->setText(step.text);
  const bool byMenu = step.how.endsWith("menu");
  const bool overAll = step.how.startsWith("all+");
  walk.PredictFocus(box, byMenu && !overAll ? Walk::By::RightClick : Walk::By::Click);
  if (!byMenu || overAll) walk.ClickOn(box);
  if (overAll) {
    walk.Key(Qt::Key_A, Qt::ControlModifier);
    walk.Expect().wholeTextSelected = true;
  }

  // Qt pastes an empty clipboard over a selection (deleting it) but offers no Paste in the menu.
  const bool pastes = !(byMenu && step.text.isEmpty());
  if (IsReadOnly(box) || !pastes) {
    // Nothing is pasted.
  } else if (const PasteReading reading = ReadPaste(step.text);
             IsFilterBox(box) && reading.kind != PasteReading::Kind::Plain) {
    if (reading.kind == PasteReading::Kind::Ticket) {
      const qsizetype from = kFilterBoxes.indexOf(box);
      const qsizetype room = kFilterBoxes.size() - from;
      if (reading.numbers.size() > room) {
        walk.PredictInformation(OnlyFit(room));
      } else {
        for (qsizetype i = from; i < kFilterBoxes.size(); ++i)
          walk.PredictText(kFilterBoxes[i], reading.numbers.value(i - from));
      }
    }
  } else if (IsFilterBox(box) && reading.numbers.size() == 1) {
    walk.PredictText(box, reading.numbers.first());
  } else if (MaxLength(box) > 0) {
    // A box of one short number takes a pasted number in place of its text, or refuses it.
    const ShortPaste paste = ReadShortPaste(step.text, MaxLength(box));
    if (paste.number) {
      walk.PredictText(box, *paste.number);
    } else if (paste.refusal) {
      walk.PredictInformation(*paste.refusal);
    } else if (overAll) {
      walk.PredictText(box, paste.line);
    } else {
      walk.PredictSomeText(box);
    }
  } else if (const auto [line, number] = PastedBoxLine(step.text); overAll && box != "Memo1") {
    walk.PredictText(box, line);
  } else {
    walk.PredictSomeText(box);  // the output area keeps line breaks in its own way
  }

  if (byMenu) {
    using Outcome = MenuChoice::Outcome;
    const Outcome expected = IsReadOnly(box) ? Outcome::Missing
                             : pastes        ? Outcome::Chosen
                                             : Outcome::Disabled;
    const MenuChoice choice =
        walk.ContextMenu(box, {QStringLiteral("edit-paste"), QStringLiteral("Paste")});
    if (choice.outcome != expected) {
      walk.Fail("menu", box + "'s context menu reads " + choice.entries.join(", ") +
                            (expected == Outcome::Chosen ? ", without an enabled Paste"
                                                         : ", with Paste where it should not be"));
    }
  } else if (step.how.endsWith("shift+insert")) {
    walk.Key(Qt::Key_Insert, Qt::ShiftModifier);
  } else {
    walk.Key(Qt::Key_V, Qt::ControlModifier);
  }
}

// A right-click on a line of the output area, and Select All from its menu.
void OutputMenuRun(Walk& walk, const Step& step) {
  const int line = step.how.toInt();
  const QString output = walk.Expect().texts["Memo1"];
  if (line >= output.count(QLatin1Char('\n')) + 1) return;  // no such line (any more)
  walk.PredictFocus("Memo1", Walk::By::RightClick);
  const MenuChoice choice =
      walk.ContextMenu("Memo1", {QStringLiteral("Select All")}, walk.OutputLinePoint(line));
  const auto expected =
      output.isEmpty() ? MenuChoice::Outcome::Disabled : MenuChoice::Outcome::Chosen;
  if (choice.outcome != expected) {
    walk.Fail("menu", "the output area's menu reads " + choice.entries.join(", ") +
                          (output.isEmpty() ? ", with Select All enabled over no text"
                                            : ", without an enabled Select All"));
  }
}

// The window's own entries open their menus, above Qt's: checks that the menu reads so and that
// the entry went as expected.
void CheckMenu(Walk& walk, const QString& box, const MenuChoice& choice,
               MenuChoice::Outcome expected, const QStringList& first) {
  static const std::map<MenuChoice::Outcome, QString> said = {
      {MenuChoice::Outcome::NoMenu, "no menu"},
      {MenuChoice::Outcome::Missing, "missing"},
      {MenuChoice::Outcome::Disabled, "disabled"},
      {MenuChoice::Outcome::Chosen, "chosen"}};
  ++walk.tally[(IsFilterBox(box) ? QStringLiteral("filter box") : box) + " menu " +
               said.at(choice.outcome)];
  // An entry that names what it acts on ("移回选定号码 08") is told by its first word here.
  QStringList entries = choice.entries.mid(0, first.size());
  for (QString& entry : entries)
    entry = entry.section(QLatin1Char(' '), 0, 0);
  if (choice.outcome != expected || entries != first) {
    walk.Fail("menu",
              QStringLiteral("%1's context menu reads %2; the entry was %3, expected %4")
                  .arg(box, choice.entries.join(", "), said.at(choice.outcome), said.at(expected)));
  }
}

const QString kUndoEntry = QStringLiteral("撤销上一步");
const QString kRedoEntry = QStringLiteral("重做上一步");

const QStringList kOutputEntries = {QStringLiteral("填入筛选框"),
                                    QStringLiteral("逐注筛选全部号码"), QStringLiteral("对奖…"),
                                    QStringLiteral("保号分析…")};
const QStringList kSelectedEntries = {QStringLiteral("用选定号码机选"),
                                      QStringLiteral("用选定号码旋转矩阵…"), kUndoEntry,
                                      kRedoEntry};

// 填入筛选框 on a line of the output area: enabled on a ticket line only.
void FillRowRun(Walk& walk, const Step& step) {
  const int line = step.how.toInt();
  const auto text = walk.OutputLine(line);
  if (!text) return;  // no such line (any more)
  walk.PredictFocus("Memo1", Walk::By::RightClick);
  const PasteReading reading = ReadPaste(*text);
  const bool ticket = reading.kind == PasteReading::Kind::Ticket;
  if (ticket && reading.numbers.size() > kFilterBoxes.size()) {
    walk.PredictInformation(OnlyFit(kFilterBoxes.size()));  // refused whole, as a paste is
  } else if (ticket) {
    walk.PredictRow(reading.numbers);
    walk.PredictProgramFocus(kFilterBoxes[0]);
  }
  const MenuChoice choice =
      walk.ContextMenu("Memo1", {QStringLiteral("fill-row")}, walk.OutputLinePoint(line));
  CheckMenu(walk, "Memo1", choice,
            ticket ? MenuChoice::Outcome::Chosen : MenuChoice::Outcome::Disabled, kOutputEntries);
}

// 逐注筛选全部号码, from the menu opened on any line of the output area.
void FilterEveryTicketRun(Walk& walk, const Step& step) {
  const int line = step.how.toInt();
  if (!walk.OutputLine(line)) return;
  walk.PredictFocus("Memo1", Walk::By::RightClick);
  walk.PredictFilterEveryTicket(walk.Expect().texts["Memo1"]);
  const MenuChoice choice =
      walk.ContextMenu("Memo1", {kOutputEntries[1]}, walk.OutputLinePoint(line));
  CheckMenu(walk, "Memo1", choice, MenuChoice::Outcome::Chosen, kOutputEntries);
}

// The tokens of a number list text that 移回选定号码 takes: those the selection [from, to)
// touches, widened to whole tokens, or without a selection the one the caret position `at`
// falls in or just after.
QStringList TokensAt(const QString& text, qsizetype from, qsizetype to, qsizetype at) {
  QStringList tokens;
  if (from < to) {
    while (from > 0 && text[from - 1] != u' ')
      --from;
    while (to < text.size() && text[to] != u' ')
      ++to;
  }
  for (qsizetype start = 0; start < text.size();) {
    const qsizetype blank = text.indexOf(u' ', start);
    const qsizetype end = blank < 0 ? text.size() : blank;
    const bool taken = from < to ? start >= from && end <= to : start <= at && at <= end;
    if (end > start && taken) tokens << text.mid(start, end - start);
    start = end + 1;
  }
  return tokens;
}

// 移回选定号码: a right-click at x on the excluded list ("x:120"), or over the whole list
// selected ("all"), or over a selection made with the keys ("keys:3:4", from 3, 4 characters).
void RestoreRun(Walk& walk, const Step& step) {
  const QString box = QStringLiteral("Edit18");
  const QStringList how = step.how.split(QLatin1Char(':'));
  QWidget* list = walk.Control(box);
  QPoint at = list->rect().center();
  qsizetype from = 0;
  qsizetype to = 0;
  if (how[0] == "x") {
    walk.PredictFocus(box, Walk::By::RightClick);
    at.setX(how.value(1).toInt());
  } else {
    walk.PredictFocus(box, Walk::By::Click);
    walk.ClickOn(box);
    if (how[0] == "all") {
      walk.Key(Qt::Key_A, Qt::ControlModifier);
      walk.Expect().wholeTextSelected = true;
    } else {
      walk.Key(Qt::Key_Home);
      from = how.value(1).toInt();
      to = from + how.value(2).toInt();
      for (qsizetype i = 0; i < to; ++i)
        walk.Key(Qt::Key_Right, i < from ? Qt::NoModifier : Qt::ShiftModifier);
    }
  }
  bool enabled = false;
  const auto predict = [&] {
    const QString text = walk.Model().Now().ExcludedText();
    if (walk.Text(box) != text) {
      walk.Fail("pool", box + " reads " + Show(walk.Text(box)) + " as the menu opens, expected " +
                            Show(text));
    }
    if (walk.Expect().wholeTextSelected) {
      from = 0;
      to = text.size();
    }
    from = std::min(from, text.size());
    to = std::min(to, text.size());
    const QStringList tokens = TokensAt(text, from, to, walk.CaretAt(box, at));
    enabled = !tokens.isEmpty();
    if (enabled) walk.PredictRestore(tokens);
  };
  const MenuChoice choice = walk.ContextMenu(box, {QStringLiteral("restore-numbers")}, at, predict);
  CheckMenu(walk, box, choice,
            enabled ? MenuChoice::Outcome::Chosen : MenuChoice::Outcome::Disabled,
            {QStringLiteral("移回选定号码"), QStringLiteral("撤销上一步"), kRedoEntry});
  if (how[0] == "keys") {
    walk.Key(Qt::Key_Home);  // a selection left by a failure is dropped
    walk.Expect().wholeTextSelected = false;
  }
}

// 撤销上一步 (undo-pool) or 重做上一步 (redo-pool) from the menu of a list ("menu"), or their keys
// in it: Ctrl+Z for undo, Ctrl+Shift+Z or Ctrl+Y for redo ("ctrl+z", or "ctrl+z:5" pressed five
// times, which may run out of steps; a click into the list first when the focus is elsewhere).
void HistoryRun(Walk& walk, const Step& step) {
  const QString& box = step.target;
  const bool redo = step.action == "redo-pool";
  if (step.how == "menu") {
    walk.PredictFocus(box, Walk::By::RightClick);
    const bool steps = redo ? walk.PredictRedo() : walk.PredictUndo();
    const MenuChoice choice = walk.ContextMenu(box, {redo ? kRedoEntry : kUndoEntry});
    CheckMenu(walk, box, choice,
              steps ? MenuChoice::Outcome::Chosen : MenuChoice::Outcome::Disabled,
              box == "Edit18" ? QStringList{QStringLiteral("移回选定号码"), kUndoEntry, kRedoEntry}
                              : kSelectedEntries);
    return;
  }
  if (!IsReadOnly(walk.Expect().focus)) {
    walk.PredictFocus(box, Walk::By::Click);
    walk.ClickOn(box);
  }
  const QString keys = step.how.section(QLatin1Char(':'), 0, 0);
  const int presses = std::clamp(step.how.section(QLatin1Char(':'), 1).toInt(), 1, 50);
  for (int i = 0; i < presses; ++i) {
    if (redo) {
      walk.PredictRedo();
    } else {
      walk.PredictUndo();
    }
    if (keys == "ctrl+y") {
      walk.Key(Qt::Key_Y, Qt::ControlModifier);
    } else {
      walk.Key(Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    }
  }
}

// 清空筛选框 from the menu of a filter box: the row emptied, the focus on its first box.
void ClearRowRun(Walk& walk, const Step& step) {
  walk.PredictFocus(step.target, Walk::By::RightClick);
  walk.PredictRow({});
  walk.PredictProgramFocus(kFilterBoxes[0]);
  const MenuChoice choice = walk.ContextMenu(step.target, {QStringLiteral("clear-row")});
  CheckMenu(walk, step.target, choice, MenuChoice::Outcome::Chosen, {QStringLiteral("清空筛选框")});
}

// 用选定号码机选 from the selected list's menu.
void PickFromSelectedRun(Walk& walk, const Step&) {
  const QString box = QStringLiteral("Edit28");
  walk.PredictFocus(box, Walk::By::RightClick);
  walk.PredictPickFromSelected();
  const MenuChoice choice = walk.ContextMenu(box, {QStringLiteral("用选定号码机选")});
  CheckMenu(walk, box, choice, MenuChoice::Outcome::Chosen, kSelectedEntries);
}

// A point over a number of the excluded list, mostly, as a player aims at one.
int RestorePoint(Walk& walk, Random& random) {
  const QString box = QStringLiteral("Edit18");
  QWidget* list = walk.Control(box);
  const QString text = walk.Text(box);
  const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (!tokens.isEmpty() && Chance(random, 0.85)) {
    const qsizetype token = Uniform(random, 0, static_cast<int>(tokens.size()) - 1);
    const qsizetype start = 3 * token;  // list tokens are of two digits and a blank
    std::vector<int> over;
    for (int x = 1; x < list->width() - 1; ++x) {
      const int caret = walk.CaretAt(box, QPoint(x, list->height() / 2));
      if (caret >= start && caret <= start + 2) over.push_back(x);
    }
    if (!over.empty()) return PickOne(random, over);
  }
  return Uniform(random, 1, list->width() - 2);
}

int OutputLineCount(Walk& walk) {
  return static_cast<int>(walk.Text("Memo1").count(QLatin1Char('\n'))) + 1;
}

const QStringList kPasteWays = {"ctrl+v",     "shift+insert",     "menu",
                                "all+ctrl+v", "all+shift+insert", "all+menu"};

Step PasteStep(const char* action, Random& random, const QString& box, const QString& text) {
  return {action, box, PickOne(random, kPasteWays), text, random()};
}

// A ticket line of the output area, when it shows one, or a ticket from elsewhere.
QString CopiedTicket(Walk& walk, Random& random) {
  const QStringList lines = walk.Text("Memo1").split(QLatin1Char('\n'));
  if (lines.size() < 2 || Chance(random, 0.3)) return TicketText(random);
  const int first = Uniform(random, 1, static_cast<int>(lines.size()) - 1);
  const int count = Chance(random, 0.2) ? Uniform(random, 2, 3) : 1;
  return lines.mid(first, count).join(QLatin1Char('\n'));
}

bool HasLineBreak(const QString& text) { return text.contains(kLineBreak); }

const std::vector<Action>& Actions() {
  static const std::vector<Action> actions = {
      {"fill-row", 3,
       [](Walk& walk, Random& random) {
         const int line = Uniform(random, 0, OutputLineCount(walk) - 1);
         return Step{"fill-row", "Memo1", QString::number(line), {}, random()};
       },
       FillRowRun},
      {"filter-every-ticket", 2,
       [](Walk& walk, Random& random) {
         const int line = Uniform(random, 0, OutputLineCount(walk) - 1);
         return Step{"filter-every-ticket", "Memo1", QString::number(line), {}, random()};
       },
       FilterEveryTicketRun},
      {"restore-numbers", 3,
       [](Walk& walk, Random& random) {
         const int roll = Uniform(random, 0, 9);
         QString how = QStringLiteral("all");
         if (roll < 6) {
           how = QStringLiteral("x:%1").arg(RestorePoint(walk, random));
         } else if (roll < 8) {
           const int size = static_cast<int>(walk.Text("Edit18").size());
           how = QStringLiteral("keys:%1:%2")
                     .arg(Uniform(random, 0, size))
                     .arg(Uniform(random, 1, 8));
         }
         return Step{"restore-numbers", "Edit18", how, {}, random()};
       },
       RestoreRun},
      {"undo-pool", 4,
       [](Walk&, Random& random) {
         const QString box = PickOne(random, QStringList{"Edit18", "Edit28"});
         const QString how = PickOne(random, QStringList{"menu", "menu", "ctrl+z", "ctrl+z:"});
         return Step{"undo-pool",
                     box,
                     how == "ctrl+z:" ? how + QString::number(Uniform(random, 2, 12)) : how,
                     {},
                     random()};
       },
       HistoryRun},
      {"redo-pool", 3,
       [](Walk&, Random& random) {
         const QString box = PickOne(random, QStringList{"Edit18", "Edit28"});
         QString how = PickOne(random, QStringList{"menu", "menu", "ctrl+shift+z", "ctrl+y"});
         if (how != "menu" && Chance(random, 0.3))
           how += QLatin1Char(':') + QString::number(Uniform(random, 2, 8));
         return Step{"redo-pool", box, how, {}, random()};
       },
       HistoryRun},
      {"clear-row", 2,
       [](Walk&, Random& random) {
         return Step{"clear-row", PickOne(random, kFilterBoxes), {}, {}, random()};
       },
       ClearRowRun},
      {"pick-from-selected", 2,
       [](Walk&, Random& random) {
         return Step{"pick-from-selected", "Edit28", {}, {}, random()};
       },
       PickFromSelectedRun},
      {"type", 24,
       [](Walk& walk, Random& random) {
         const QString how = PickOne(random, QStringList{"click", "all", "here", "here"});
         const QString box = how == "here" ? walk.Expect().focus : AnyTextBox(random);
         return Step{"type", how == "here" ? QString() : box, how, TypedText(random, box),
                     random()};
       },
       TypeRun},
      // A player puts a setting right that no longer converts, or just changes one.
      {"repair", 8,
       [](Walk& walk, Random& random) {
         const QStringList settings = {"Edit16", "Edit17", "Edit19", "Edit26", "Edit27"};
         QStringList broken;
         for (const QString& box : settings) {
           if (!Convert(walk.Text(box))) broken << box;
         }
         const QString box = PickOne(random, broken.isEmpty() ? settings : broken);
         return Step{"type", box, "all", SensibleSetting(random, box), random()};
       },
       TypeRun},
      {"clear", 4,
       [](Walk&, Random& random) {
         return Step{"clear", AnyTextBox(random), {}, {}, random()};
       },
       ClearRun},
      {"tab", 8,
       [](Walk&, Random& random) {
         return Step{"tab", {}, {}, {}, random()};
       },
       TabRun},
      {"backtab", 5,
       [](Walk&, Random& random) {
         return Step{"backtab", {}, {}, {}, random()};
       },
       TabRun},
      {"click", 14,
       [](Walk&, Random& random) {
         const QString button =
             PickOne(random, QStringList{"Button1", "Button1", "Button1", "Button2", "Button4"});
         return Step{"click", button, {}, {}, random()};
       },
       ClickRun},
      {"key", 4,
       [](Walk&, Random& random) {
         const QString how =
             PickOne(random, QStringList{"space", "space", "return", "enter", "escape"});
         return Step{"key", {}, how, {}, random()};
       },
       KeyRun},
      {"paste-ticket", 8,
       [](Walk& walk, Random& random) {
         return PasteStep("paste-ticket", random, PickOne(random, kFilterBoxes),
                          CopiedTicket(walk, random));
       },
       PasteRun},
      {"paste-number", 5,
       [](Walk&, Random& random) {
         return PasteStep("paste-number", random, AnyTextBox(random), PastedNumber(random));
       },
       PasteRun},
      {"paste-junk", 4,
       [](Walk&, Random& random) {
         return PasteStep("paste-junk", random, AnyTextBox(random), PastedJunk(random));
       },
       PasteRun},
      // A one-line ticket into a box that is not a filter box is an ordinary paste.
      {"paste-ticket-elsewhere", 2,
       [](Walk&, Random& random) {
         QString text;
         do {
           text = TicketText(random);
         } while (HasLineBreak(text));
         return PasteStep("paste-ticket-elsewhere", random, PickOne(random, kOtherLineBoxes), text);
       },
       PasteRun},
      {"output-menu", 2,
       [](Walk& walk, Random& random) {
         const int lines = static_cast<int>(walk.Text("Memo1").count(QLatin1Char('\n'))) + 1;
         return Step{
             "output-menu", "Memo1", QString::number(Uniform(random, 0, lines - 1)), {}, random()};
       },
       OutputMenuRun},
      // Line breaks reach a single-line box: in a filter box as one number, anywhere else as an
      // ordinary paste (tickets over several lines in a filter box are paste-ticket's).
      {"paste-line-breaks", 5,
       [](Walk& walk, Random& random) {
         const bool ticket = Chance(random, 0.3);
         const QString text = ticket ? CopiedTicket(walk, random) : TextWithLineBreaks(random);
         const QString box = ticket ? PickOne(random, kOtherLineBoxes) : AnyTextBox(random);
         return PasteStep("paste-line-breaks", random, box, text);
       },
       PasteRun},
  };
  return actions;
}

const Action* FindAction(const QString& name) {
  for (const Action& action : Actions()) {
    if (name == action.name) return &action;
  }
  return nullptr;
}

Step ChooseStep(Walk& walk, Random& random) {
  std::vector<int> weights;
  for (const Action& action : Actions())
    weights.push_back(action.weight);
  std::discrete_distribution<std::size_t> choice(weights.begin(), weights.end());
  return Actions()[choice(random)].choose(walk, random);
}

// ---------------------------------------------------------------------------------------------
// Running, replaying and shrinking.

struct Outcome {
  std::optional<Failure> failure;
  std::size_t failedAt = 0;  // index of the failing step
};

std::optional<Failure> RunStep(Walk& walk, const Step& step) {
  const Action* action = FindAction(step.action);
  if (action == nullptr) return Failure{"replay", "no action is called " + step.action};
  return walk.Run(step, action->run);
}

Outcome Replay(const std::vector<Step>& steps) {
  Walk walk;
  if (auto failure = walk.CheckStart()) return {failure, 0};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (Verbose()) std::printf("  %zu: %s\n", i, qPrintable(Encode(steps[i])));
    if (auto failure = RunStep(walk, steps[i])) return {failure, i};
  }
  return {};
}

// Replays candidate sequences for the shrinker, within its time, and keeps the last that still
// fails the same check, cut after its failing step.
class Shrinker {
 public:
  Shrinker(std::vector<Step> steps, QString kind)
      : steps_(std::move(steps)), kind_(std::move(kind)) {
    bool set = false;
    const int seconds = qEnvironmentVariableIntValue("QUORVANE_WALK_SHRINK_SECONDS", &set);
    budget_ = 1000LL * (set ? seconds : 40);
    clock_.start();
  }

  const std::vector<Step>& Steps() const { return steps_; }
  int Replays() const { return replays_; }
  bool TimeLeft() const { return clock_.elapsed() < budget_; }

  bool KeepIfFailing(std::vector<Step> candidate) {
    if (candidate.empty() || !TimeLeft()) return false;
    ++replays_;
    const Outcome outcome = Replay(candidate);
    if (!outcome.failure || outcome.failure->kind != kind_) return false;
    candidate.resize(outcome.failedAt + 1);
    steps_ = std::move(candidate);
    return true;
  }

  // Drops runs of steps, then ever shorter runs down to single steps.
  void DropSteps() {
    std::size_t chunk = std::max<std::size_t>(steps_.size() / 2, 1);
    while (TimeLeft()) {
      bool dropped = false;
      for (std::size_t start = 0; start < steps_.size() && TimeLeft();) {
        const auto from = static_cast<std::ptrdiff_t>(start);
        const auto to = static_cast<std::ptrdiff_t>(std::min(start + chunk, steps_.size()));
        std::vector<Step> fewer(steps_.begin(), steps_.begin() + from);
        fewer.insert(fewer.end(), steps_.begin() + to, steps_.end());
        if (KeepIfFailing(std::move(fewer))) {
          dropped = true;
        } else {
          start += chunk;
        }
      }
      if (!dropped && chunk == 1) return;
      if (!dropped) chunk = std::max<std::size_t>(chunk / 2, 1);
    }
  }

  // Halves each step's text from the end, then from the start, while that keeps the failure.
  void ShortenTexts() {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      for (const bool fromEnd : {true, false}) {
        while (i < steps_.size() && KeepIfFailing(Halved(i, fromEnd))) {
        }
      }
    }
  }

 private:
  // The steps with step i's text halved; none when it cannot be halved.
  std::vector<Step> Halved(std::size_t i, bool fromEnd) const {
    const QString& text = steps_[i].text;
    qsizetype half = text.size() / 2;
    if (half < text.size() && text[half].isLowSurrogate()) ++half;  // never half a character
    if (half == 0 || half >= text.size()) return {};
    std::vector<Step> shorter = steps_;
    shorter[i].text = fromEnd ? text.left(half) : text.mid(half);
    return shorter;
  }

  std::vector<Step> steps_;
  QString kind_;
  QElapsedTimer clock_;
  qint64 budget_ = 0;
  int replays_ = 0;
};

QString ShellQuoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

void Report(const std::vector<Step>& steps, const Failure& failure, const QString& origin) {
  Shrinker shrinker(steps, failure.kind);
  shrinker.DropSteps();
  shrinker.ShortenTexts();
  const std::vector<Step>& shortest = shrinker.Steps();
  const int replays = shrinker.Replays();
  const Outcome again = Replay(shortest);
  QString text;
  QTextStream out(&text);
  out << "The window walk failed at step " << steps.size() << " " << origin << ":\n  ["
      << failure.kind << "] " << failure.message << "\n";
  out << "Shortest failing prefix found: " << shortest.size() << " of " << steps.size()
      << " steps (" << replays << " replays)";
  if (again.failure)
    out << ", failing with [" << again.failure->kind << "] " << again.failure->message;
  out << "\n";
  for (const Step& step : shortest)
    out << "  " << Encode(step) << "\n";
  out << "Replay it with:\n  QUORVANE_WALK_REPLAY=" << ShellQuoted(Encode(shortest)) << " "
      << QCoreApplication::applicationFilePath() << "\n";
  ADD_FAILURE() << text.toStdString();
}

TEST(WindowWalk, RandomStepsKeepTheWindowAndTheModelAgreed) {
  if (qEnvironmentVariableIsSet("QUORVANE_WALK_REPLAY")) {
    const auto steps = Decode(qEnvironmentVariable("QUORVANE_WALK_REPLAY"));
    ASSERT_TRUE(steps.has_value()) << "QUORVANE_WALK_REPLAY does not read as steps";
    const Outcome outcome = Replay(*steps);
    if (outcome.failure) {
      const std::vector<Step> prefix(
          steps->begin(), steps->begin() + static_cast<std::ptrdiff_t>(outcome.failedAt) + 1);
      Report(prefix, *outcome.failure, QStringLiteral("of the replayed steps"));
    }
    return;
  }

  bool ok = false;
  std::uint64_t seed = qEnvironmentVariable("QUORVANE_WALK_SEED").toULongLong(&ok);
  if (!ok) seed = kCiSeed;
  int stepCount = qEnvironmentVariableIntValue("QUORVANE_WALK_STEPS", &ok);
  if (!ok) stepCount = kCiSteps;
  std::printf("window walk: seed %llu, %d steps\n", static_cast<unsigned long long>(seed),
              stepCount);

  bool timed = false;
  const int seconds = qEnvironmentVariableIntValue("QUORVANE_WALK_SECONDS", &timed);
  QElapsedTimer clock;
  clock.start();

  Random random(seed);
  Walk walk;
  if (auto failure = walk.CheckStart()) FAIL() << failure->message.toStdString();
  std::vector<Step> steps;
  for (int i = 0; i < stepCount && !(timed && clock.elapsed() >= 1000LL * seconds); ++i) {
    steps.push_back(ChooseStep(walk, random));
    if (Verbose()) std::printf("  %d: %s\n", i, qPrintable(Encode(steps.back())));
    if (auto failure = RunStep(walk, steps.back())) {
      Report(steps, *failure,
             QStringLiteral("of seed %1 (QUORVANE_WALK_SEED=%1 QUORVANE_WALK_STEPS=%2)")
                 .arg(seed)
                 .arg(steps.size()));
      return;
    }
  }
  QStringList met;
  for (const auto& [what, count] : walk.tally)
    met << QStringLiteral("%1 %2").arg(what).arg(count);
  std::printf("window walk: seed %llu passed %zu steps in %lld ms; %s\n",
              static_cast<unsigned long long>(seed), steps.size(), clock.elapsed(),
              qPrintable(met.join(", ")));
}

}  // namespace
}  // namespace quorvane::ui

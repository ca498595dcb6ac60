// Each action's row holds how it chooses its step and how it runs it, so a new action is one row
// and one run here, and the order of the rows is part of every seed's walk.
#include "tests/walk/Actions.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <map>

#include "tests/walk/Controls.h"
#include "tests/walk/PasteModel.h"

namespace quorvane::ui::walk {

using testing::Convert;

namespace {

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

}  // namespace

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

}  // namespace quorvane::ui::walk

/*
 * Drives the wheel dialog as a player would and checks what reaches the output area. The tests
 * pick the menu's entry, and a player callback works the dialog while it is open, copying what it
 * shows into locals that are checked once the dialog has closed. The written tickets are then
 * parsed back and tried against every possible draw, so a guarantee is proved by counting and not
 * by trusting the dialog. The search goes on while the dialog is open, so a test must wait for a
 * wheel, or for the search's end, before it compares the shown with the written.
 */
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "core/games/GameTables.h"
#include "core/tickets/BetValue.h"
#include "core/tickets/TicketCoverage.h"
#include "core/wheels/ShippedWheels.h"
#include "core/wheels/Wheel.h"
#include "testing/FocusedAccessibles.h"
#include "testing/ModalBoxes.h"
#include "testing/RoundWindow.h"
#include "ui/dialogs/WheelDialog.h"

namespace quorvane::testing {
namespace {

const QString kDialog = QStringLiteral("WheelDialog");
// Kept with two digits each and a trailing space, since tests compare the box's text with this
// exactly to see that the pool was left alone. The brute-force checks repeat the same eight as
// integers; change them together.
const QString kEightNumbers = QStringLiteral("03 05 08 13 21 22 29 31 ");

QComboBox* GuaranteeBox(QDialog& dialog) { return dialog.findChild<QComboBox*>("wheel-guarantee"); }
// `name` must be the object name of a label inside `dialog`: the lookup's result is used
// unchecked.
QString Shown(QDialog& dialog, const char* name) {
  return dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
}
// Found by type alone, which relies on the dialog having a single button box.
QPushButton* Button(QDialog& dialog, QDialogButtonBox::StandardButton which) {
  return dialog.findChild<QDialogButtonBox*>()->button(which);
}
// Waits for the first wheel, and returns its tickets as shown: "22注" gives 22.
int AwaitWheel(QDialog& dialog) {
  // OK being enabled is the sign that a wheel is known. It doesn't mean that the search has ended:
  // a smaller wheel may still replace this one.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Button(dialog, QDialogButtonBox::Ok)->isEnabled(); }));
  const QString tickets = Shown(dialog, "wheel-tickets");
  // The cut is at the first 注, so "38注（正在寻找更少的注数…）" gives 38. A wheel past the limit reads
  // "超过100000注", which is no number and gives 0; the test for that case reads the label itself.
  return tickets.left(tickets.indexOf(QStringLiteral("注"))).toInt();
}

using Ticket = std::vector<int>;

// The numbers of the output's ticket lines, checking each line's label and format on the way.
std::vector<Ticket> TicketLines(const QStringList& lines) {
  // The heading must be gone from `lines` already, as labels are counted from the first line:
  // index 0 must read "01>", index 9 "10>", index 99 "100>".
  std::vector<Ticket> tickets;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QStringList words = lines[i].split(' ');
    EXPECT_EQ(words.takeFirst(), QStringLiteral("%1>").arg(i + 1, 2, 10, QLatin1Char('0')));
    Ticket ticket;
    for (const QString& word : words) {
      // Catches a number without its leading zero, and a doubled space too, which splits into an
      // empty word. Lines with a back zone don't pass here, as their "+" is one character long.
      EXPECT_EQ(word.size(), 2) << word.toStdString();
      ticket.push_back(word.toInt());
    }
    // Sorted with no equal neighbours means strictly ascending. Guarantees relies on it, since a
    // number standing twice in a ticket would count as two hits, and so do the binary searches for
    // bankers.
    EXPECT_TRUE(std::ranges::is_sorted(ticket) &&
                std::ranges::adjacent_find(ticket) == ticket.end())
        << lines[i].toStdString();
    tickets.push_back(ticket);
  }
  return tickets;
}

// Plainly: every draw of p of `numbers` meets some ticket in at least t numbers.
bool Guarantees(const std::vector<Ticket>& tickets, const std::vector<int>& numbers, int p, int t) {
  // `p` must lie between 0 and the size of `numbers`. With no tickets at all the answer is false,
  // as no draw can be met.
  const auto size = numbers.size();
  std::vector<bool> in(size, false);
  // The marks start at the end because false sorts before true: this is the first arrangement in
  // order, and next_permutation then visits each of the C(size, p) draws once before it wraps
  // round. Marks at the front would be the last arrangement, and the loop would stop after one
  // draw. Eight numbers with p = 6 make 28 draws, with p = 4 they make 70.
  std::fill(in.end() - p, in.end(), true);
  do {
    std::set<int> draw;
    for (std::size_t i = 0; i < size; ++i)
      if (in[i]) draw.insert(numbers[i]);
    const bool met = std::ranges::any_of(tickets, [&](const Ticket& ticket) {
      return std::ranges::count_if(ticket, [&](int n) { return draw.contains(n); }) >= t;
    });
    if (!met) return false;
  } while (std::next_permutation(in.begin(), in.end()));
  return true;
}

// Each test starts with eight selected numbers and a known text in the output area, so "nothing
// was written" can be checked as that text still standing there.
class WheelDialogRound : public RoundWindow {
 public:
  void SetUp() override {
    RoundWindow::SetUp();
    // Leaving the basic count resets the pool: it is left before the selection is made.
    Box("Edit19")->setFocus(Qt::TabFocusReason);
    Box("Edit28")->setText(kEightNumbers);
    OutputArea()->setPlainText("earlier tickets");
  }
  // Waits for `count` boxes, then a little longer so that one box too many is recorded as well;
  // callers compare the exact number afterwards. A timeout isn't reported here, as that comparison
  // fails then. With a count of 0 only the short wait remains.
  static void Settle(const BoxRecorder& boxes, std::size_t count) {
    (void)QTest::qWaitFor([&] { return boxes.Seen().size() >= count; }, 3000);
    QTest::qWait(50);
  }
};

TEST_F(WheelDialogRound, TheChosenGuaranteesWheelIsWrittenAsTickets) {
  const struct {
    // The list starts at 中6保6 and the default is its second entry, so 6 presses reach the eighth,
    // 中5保4, and 10 the twelfth, 中4保4.
    int downs;  // presses of Down from the default 中6保5
    QString guarantee;
    int p, t;
    // The chance that at least p of the eight are among 6 drawn from 33. For p = 5: C(8, 5) = 56
    // ways times the 25 numbers outside the selection, plus the 28 draws with all six inside, is
    // 1428 of C(33, 6) = 1107568, or 0.129%.
    QString chance;  // exact: 28/1107568, (56·25 + 28)/1107568, (70·300 + 1428)/1107568
  } cases[] = {
      {0, "中6保5", 6, 5, "0.00253%"},
      {6, "中5保4", 5, 4, "0.129%"},
      {10, "中4保4", 4, 4, "2.02%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guarantee.toStdString());
    QStringList items;
    QString numbers, perTicket, chance;
    bool focused = false;
    int shown = 0;
    DialogPlayer player(kDialog, [&](QDialog& dialog) {
      QComboBox* box = GuaranteeBox(dialog);
      focused = QApplication::focusWidget() == box;
      for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
      numbers = Shown(dialog, "wheel-numbers");
      perTicket = Shown(dialog, "wheel-per-ticket");
      for (int i = 0; i < c.downs; ++i)
        QTest::keyClick(box, Qt::Key_Down);
      // Read before a wheel is awaited: the chance depends on the guarantee alone and must be
      // there as soon as that is picked.
      chance = Shown(dialog, "wheel-chance");
      // Read directly before Return, since the search may lower the count at any time and the
      // heading must name the count that was shown last.
      shown = AwaitWheel(dialog);
      QTest::keyClick(box, Qt::Key_Return);
    });
    const Choice choice = ChooseInSelected("wheel-from-selected");
    ASSERT_EQ(choice.outcome, Choice::Outcome::Chosen);
    EXPECT_EQ(choice.entries.mid(0, 3),
              QStringList({"用选定号码机选", "用选定号码旋转矩阵…", "撤销上一步"}));
    ASSERT_EQ(player.Opened(), 1);
    EXPECT_TRUE(focused);
    // One entry for each p from 6 down to 1 with each t from p down to 1: 6 + 5 + 4 + 3 + 2 + 1 =
    // 21.
    EXPECT_EQ(items,
              QStringList({"中6保6", "中6保5", "中6保4", "中6保3", "中6保2", "中6保1", "中5保5",
                           "中5保4", "中5保3", "中5保2", "中5保1", "中4保4", "中4保3", "中4保2",
                           "中4保1", "中3保3", "中3保2", "中3保1", "中2保2", "中2保1", "中1保1"}));
    EXPECT_EQ(numbers, "03 05 08 13 21 22 29 31");
    EXPECT_EQ(perTicket, "6");
    EXPECT_EQ(chance, c.chance);

    QStringList lines = Output().split('\n');
    EXPECT_EQ(lines.takeFirst(),
              QStringLiteral("选定号码8选6旋转矩阵%1共%2注").arg(c.guarantee).arg(shown));
    ASSERT_EQ(lines.size(), shown);
    const std::vector<Ticket> tickets = TicketLines(lines);
    for (const Ticket& ticket : tickets)
      EXPECT_EQ(ticket.size(), 6u);
    EXPECT_TRUE(Guarantees(tickets, {3, 5, 8, 13, 21, 22, 29, 31}, c.p, c.t));
    EXPECT_EQ(Box("Edit28")->text(), kEightNumbers);  // the pool stays
    EXPECT_EQ(Box("Edit18")->text(), "");
  }
}

// The wheel replaces what the output area held as one step of the area's own undo: tickets
// typed in by hand are one Ctrl+Z away.
TEST_F(WheelDialogRound, TheWrittenWheelIsOneUndoFromWhatTheAreaHeld) {
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    AwaitWheel(dialog);
    QTest::mouseClick(Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
  });
  ASSERT_EQ(ChooseInSelected("wheel-from-selected").outcome, Choice::Outcome::Chosen);
  ASSERT_TRUE(Output().startsWith(QStringLiteral("选定号码8选6旋转矩阵")));
  OutputArea()->setFocus();
  // A single Ctrl+Z must do. Had the area been cleared and filled in separate steps, this would
  // stop at a state in between.
  QTest::keyClick(OutputArea(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Output(), "earlier tickets");
  QTest::keyClick(OutputArea(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Output().startsWith(QStringLiteral("选定号码8选6旋转矩阵")));
}

TEST_F(WheelDialogRound, CancellingWritesNothing) {
  // One player serves all three openings of the dialog; the counter gives each its own way out.
  int round = 0;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    switch (round++) {
      case 0:  // once a wheel is known
        AwaitWheel(dialog);
        QTest::keyClick(GuaranteeBox(dialog), Qt::Key_Escape);
        break;
      case 1:  // while the search goes on
        // Moves to 中6保6 and cancels without waiting, so that the dialog is left with a search just
        // begun.
        QTest::keyClick(GuaranteeBox(dialog), Qt::Key_Up);
        QTest::mouseClick(Button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        break;
      default:
        dialog.close();
        break;
    }
  });
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(ChooseInSelected("wheel-from-selected").outcome, Choice::Outcome::Chosen);
  // Without this the checks below would pass even if the dialog had never opened.
  EXPECT_EQ(player.Opened(), 3);
  EXPECT_EQ(Output(), "earlier tickets");
  EXPECT_EQ(Box("Edit28")->text(), kEightNumbers);
}

TEST_F(WheelDialogRound, AWheelTooLargeIsRefusedWithTheDialogKeptOpen) {
  Box("Edit28")->setText(
      "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 ");
  BoxRecorder boxes;
  QString tickets;
  bool openAfter = false;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    // With t = p = 6 each set of six must itself be a ticket, so 30 numbers need C(30, 6) =
    // 593775, far past the limit of 100000.
    QTest::keyClick(GuaranteeBox(dialog), Qt::Key_Up);  // 中6保6: C(30, 6) tickets at the least
    // Waited for only so that OK can be pressed: it is enabled for a wheel too large as well, and
    // the refusal comes with the press.
    AwaitWheel(dialog);
    tickets = Shown(dialog, "wheel-tickets");
    QTest::mouseClick(Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    openAfter = dialog.isVisible();
    // OK has left the dialog open, so the player has to end it.
    dialog.reject();
  });
  ASSERT_EQ(ChooseInSelected("wheel-from-selected").outcome, Choice::Outcome::Chosen);
  Settle(boxes, 1);
  EXPECT_EQ(tickets, "超过100000注");
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "中6保6的旋转矩阵超过100000注，请选择其他保号方式!");
  EXPECT_TRUE(openAfter);
  EXPECT_EQ(Output(), "earlier tickets");
}

TEST_F(WheelDialogRound, WhatNoWheelCanBeBuiltFromIsRefusedBeforeTheDialog) {
  // One number more than the 64 allowed. Many of them lie above 33, yet the refusal expected below
  // is about how many there are.
  QString sixtyFive;
  for (int number = 1; number <= 65; ++number)
    sixtyFive += QStringLiteral("%1 ").arg(number, 2, 10, QLatin1Char('0'));
  const struct {
    QString selected;
    QString perTicket;
    QString told;
  } cases[] = {
      {kEightNumbers, "9", "每注选号个数不能大于选定号码个数!"},
      {kEightNumbers, "0", "每注选号个数必须大于0!"},
      {sixtyFive, "6", "选定号码超过64个，无法组成旋转矩阵!"},
      {kEightNumbers, "ab", "'ab' is not a valid integer value."},
  };
  // Rejects at once, so that a dialog opened by mistake shows up in the count at the end and
  // doesn't stay open.
  DialogPlayer player(kDialog, [](QDialog& dialog) { dialog.reject(); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told.toStdString());
    // A fresh recorder for each case, so that the box counted is that case's own.
    BoxRecorder boxes;
    Box("Edit28")->setText(c.selected);
    Box("Edit27")->setText(c.perTicket);
    ASSERT_EQ(ChooseInSelected("wheel-from-selected").outcome, Choice::Outcome::Chosen);
    Settle(boxes, 1);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, c.told);
    EXPECT_EQ(Output(), "earlier tickets");
  }
  EXPECT_EQ(player.Opened(), 0);
}

// The largest x that every h of `numbers` keep, one h-subset after another.
int KeptPlainly(const std::vector<Ticket>& tickets, const std::vector<int>& numbers, int h) {
  // Climbing until the first failure is enough, since tickets that keep x + 1 keep x too. One
  // ticket of six over eight numbers leaves out two; a draw of six can hold both, so x is 4 for h
  // = 6. For h = 2 the draw may be just those two, and x is 0.
  int x = 0;
  while (x < h && Guarantees(tickets, numbers, h, x + 1))
    ++x;
  return x;
}

TEST_F(WheelDialogRound, TheLevelsTableIsWhatTheWrittenWheelKeeps) {
  const std::vector<int> selected = {3, 5, 8, 13, 21, 22, 29, 31};
  const struct { int downs; } cases[] = {{0}, {6}, {14}};  // 中6保5, 中5保4, 中4保1
  for (const auto& c : cases) {
    QStringList kept, chances;
    QString state;
    DialogPlayer player(kDialog, [&](QDialog& dialog) {
      QComboBox* box = GuaranteeBox(dialog);
      for (int i = 0; i < c.downs; ++i)
        QTest::keyClick(box, Qt::Key_Down);
      AwaitWheel(dialog);
      auto* table = dialog.findChild<QTableWidget*>("wheel-levels");
      // The search may still find a smaller wheel: what is written is what was shown last.
      EXPECT_TRUE(QTest::qWaitFor(
          [&] {
            // Both are needed: the table must be filled, and the search must be over so that
            // Return writes the very wheel the table describes.
            return Shown(dialog, "wheel-levels-state").isEmpty() &&
                   !Shown(dialog, "wheel-tickets").contains(QStringLiteral("正在"));
          },
          15000));
      state = Shown(dialog, "wheel-levels-state");
      for (int row = 0; row < table->rowCount(); ++row) {
        kept << table->item(row, 0)->text();
        chances << table->item(row, 1)->text();
      }
      QTest::keyClick(box, Qt::Key_Return);
    });
    ASSERT_EQ(ChooseInSelected("wheel-from-selected").outcome, Choice::Outcome::Chosen);
    QStringList lines = Output().split('\n');
    lines.removeFirst();
    const std::vector<Ticket> tickets = TicketLines(lines);
    QStringList expectedKept, expectedChances;
    for (int h = 6; h >= 1; --h) {
      // Counted afresh from the written tickets, so the first column is checked independently of
      // the dialog's own reckoning. The chances below come from HitChance.
      const int x = KeptPlainly(tickets, selected, h);
      // A level that keeps nothing is spelled 不保, not 保0.
      expectedKept << (x == 0 ? QStringLiteral("中%1不保").arg(h)
                              : QStringLiteral("中%1保%2").arg(h).arg(x));
      expectedChances << QString::fromStdString(ChanceText(HitChance(33, 6, 8, h)));
    }
    EXPECT_EQ(state, "");
    EXPECT_EQ(kept, expectedKept) << c.downs;
    EXPECT_EQ(chances, expectedChances);
  }
}

TEST_F(WheelDialogRound, AShippedWheelIsShownBeforeTheSearchHasRun) {
  // Made here rather than through the menu, so that no event is handled before the look. Twelve
  // numbers, and 24 (beyond the 20 the table once stopped at), where the shipped wheel (38 and
  // 2892) is smaller than the greedy one the search would start from.
  const std::vector<std::int32_t> twelve{1, 2, 3, 5, 8, 13, 21, 22, 29, 31, 32, 33};
  std::vector<std::int32_t> twentyFour;
  // Gives 10 to 33, so that the 24 numbers end at the top of the range.
  for (std::int32_t n = 1; n <= 24; ++n)
    twentyFour.push_back(n + 9);
  for (const auto& numbers : {twelve, twentyFour}) {
    const WheelRequest request{numbers, 6, 33};
    // Asks for 中6保5, the guarantee the dialog starts with; another default would need another pair
    // here.
    const auto shipped = ShippedWheel(static_cast<int>(numbers.size()), 6, {6, 5});
    ASSERT_TRUE(shipped.has_value()) << numbers.size();
    ui::WheelDialog dialog(nullptr, request);
    EXPECT_EQ(Shown(dialog, "wheel-tickets"),
              QStringLiteral("%1注（正在寻找更少的注数…）").arg(shipped->tickets.size()));
    EXPECT_TRUE(Button(dialog, QDialogButtonBox::Ok)->isEnabled());
    ASSERT_TRUE(dialog.Best().has_value());
    // ShippedWheel was given only how many numbers there are, not which, so equal tickets mean
    // that Best() isn't spelled in the selected numbers either.
    EXPECT_EQ(dialog.Best()->tickets, shipped->tickets);
  }
}

// Past a line's worth of selected numbers the list goes on below, and the dialog gives that line
// its room: every number is shown (with 21 of them the last four once had none).
TEST_F(WheelDialogRound, EverySelectedNumberIsShownOnTheLinesTheyTake) {
  WheelRequest request{{}, 6, 33};
  for (std::int32_t number = 1; number <= 21; ++number)
    request.numbers.push_back(number);
  ui::WheelDialog dialog(nullptr, request);
  // Shown first because the sizes measured below are settled by the layout when the dialog
  // appears.
  dialog.show();
  auto* numbers = dialog.findChild<QLabel*>(QStringLiteral("wheel-numbers"));
  ASSERT_NE(numbers, nullptr);
  const QStringList lines = numbers->text().split(QLatin1Char('\n'));
  // Sixteen numbers fit on the first line, so the second starts at 17. Asserted, as the next check
  // reads the second line.
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("17 18 19 20 21"))) << lines[1].toStdString();
  EXPECT_GE(numbers->height(), 2 * numbers->fontMetrics().lineSpacing());
  for (const QString& line : lines)
    EXPECT_LE(numbers->fontMetrics().horizontalAdvance(line), numbers->width());
}

TEST_F(WheelDialogRound, TheSearchingNoteGoesWhenTheSearchEndsAndTheCaptionNamesP) {
  // Over six numbers one ticket is the wheel for every guarantee and the search ends at once.
  Box("Edit28")->setText("03 05 08 13 21 22 ");
  BoxRecorder boxes;  // closes a refusal, were there one
  QString tickets, captionAt4, captionAt54;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    QComboBox* box = GuaranteeBox(dialog);
    QTest::keyClick(box, Qt::Key_Down);  // 中6保4
    // The caption is found through its buddy, the label with the chance, which also checks that
    // the two are tied together. Without such a label the text is empty and the comparison fails.
    const auto captionOf = [&dialog] {
      for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == dialog.findChild<QLabel*>("wheel-chance")) return label->text();
      return QString();
    };
    captionAt4 = captionOf();
    for (int i = 0; i < 5; ++i)
      QTest::keyClick(box, Qt::Key_Down);  // 中5保4
    captionAt54 = captionOf();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !Shown(dialog, "wheel-tickets").contains(QStringLiteral("正在")); }));
    tickets = Shown(dialog, "wheel-tickets");
    QTest::keyClick(box, Qt::Key_Return);
  });
  ASSERT_EQ(ChooseInSelected("wheel-from-selected").outcome, Choice::Outcome::Chosen);
  // No box is expected; this only gives an unwanted one time to appear.
  Settle(boxes, 0);
  EXPECT_TRUE(boxes.Seen().empty());
  EXPECT_EQ(captionAt4, "中6的机会：");
  EXPECT_EQ(captionAt54, "中5的机会：");
  EXPECT_EQ(tickets, "1注 ¥2");  // the boxes are 双色球's
  // Tickets that take every selected number are written as any wheel is.
  EXPECT_EQ(Output(), "选定号码6选6旋转矩阵中5保4共1注\n01> 03 05 08 13 21 22");
}

TEST_F(WheelDialogRound, TabToOkIsHeardAsTheButtonAlone) {
  QStringList focused;
  QString okText;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    // A disabled button can't take the focus, so Tab would pass OK by before a wheel is known.
    AwaitWheel(dialog);
    QPushButton* ok = Button(dialog, QDialogButtonBox::Ok);
    okText = ok->text();
    // Bounded, so that a Tab order without OK ends in a failed check and not in an endless loop.
    for (int i = 0; i < 10 && QApplication::focusWidget() != ok; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    focused = FocusedInTree(QAccessible::queryAccessibleInterface(&dialog));
    dialog.reject();
  });
  ASSERT_EQ(ChooseInSelected("wheel-from-selected").outcome, Choice::Outcome::Chosen);
  // Exactly one entry, the button's role and its text: a second element that also reported the
  // focus would lengthen the list.
  EXPECT_EQ(focused, QStringList({QStringLiteral("%1 %2").arg(QAccessible::Button).arg(okText)}));
}

// Waits until the search has ended and the tables are filled for the wheel shown last.
void AwaitSettled(QDialog& dialog) {
  // A wheel is awaited first, because the labels watched below tell of work going on and not of a
  // wheel being there.
  AwaitWheel(dialog);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        // The levels' state is empty when done, but the tiers' state then holds the prize text, so
        // there only the note of work in progress must be gone.
        return Shown(dialog, "wheel-levels-state").isEmpty() &&
               !Shown(dialog, "wheel-tiers-state").contains(QStringLiteral("正在")) &&
               !Shown(dialog, "wheel-tickets").contains(QStringLiteral("正在"));
      },
      15000));
}

TEST_F(WheelDialogRound, BankersAreInEveryTicketAndTheGuaranteeHoldsWhenTheyAreDrawn) {
  QStringList items;
  QString note, caption, chance, refused;
  // Starts as true, so that the check fails if the player never gets to read the button.
  bool okWhileRefused = true;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    auto* bankers = dialog.findChild<QLineEdit*>("wheel-bankers");
    bankers->setFocus(Qt::OtherFocusReason);
    // 04 isn't among the eight selected numbers, so this entry must be refused and OK disabled
    // until it is put right.
    QTest::keyClicks(bankers, QStringLiteral("03 04"));
    refused = Shown(dialog, "wheel-bankers-note");
    okWhileRefused = Button(dialog, QDialogButtonBox::Ok)->isEnabled();
    bankers->clear();
    QTest::keyClicks(bankers, QStringLiteral("03 05"));
    QComboBox* box = GuaranteeBox(dialog);
    for (int i = 0; i < box->count(); ++i)
      items << box->itemText(i);
    note = Shown(dialog, "wheel-bankers-note");
    chance = Shown(dialog, "wheel-chance");
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->buddy() == dialog.findChild<QLabel*>("wheel-chance")) caption = label->text();
    AwaitSettled(dialog);
    QTest::keyClick(box, Qt::Key_Return);
  });
  ASSERT_EQ(ChooseInSelected("wheel-from-selected").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(refused, "胆码04不在可选的号码中!");
  EXPECT_FALSE(okWhileRefused);
  // With two bankers drawn and in every ticket, 保2 and 保1 hold by themselves and aren't offered.
  // What remains is p from 6 to 3 with t from p down to 3, ten entries.
  EXPECT_EQ(items, QStringList({"中6保6", "中6保5", "中6保4", "中6保3", "中5保5", "中5保4",
                                "中5保3", "中4保4", "中4保3", "中3保3"}));
  // Both bankers are in C(31, 4) = 31465 of the 1107568 draws, which is 2.84%.
  EXPECT_EQ(note, "保号只在2个胆码全部开出时成立；胆码全部开出的机会：2.84%");
  EXPECT_EQ(caption, "胆码全中且中6的机会：");
  // Both bankers and the other four drawn among the six others: C(6, 4) of C(33, 6).
  EXPECT_EQ(chance, QString::fromStdString(ChanceText(15.0 / 1107568.0)));

  QStringList lines = Output().split('\n');
  const QString header = lines.takeFirst();
  EXPECT_TRUE(header.startsWith(QStringLiteral("选定号码8选6胆码03 05旋转矩阵中6保5共")))
      << header.toStdString();
  const std::vector<Ticket> tickets = TicketLines(lines);
  ASSERT_FALSE(tickets.empty());
  for (const Ticket& ticket : tickets) {
    EXPECT_EQ(ticket.size(), 6u);
    EXPECT_TRUE(std::ranges::binary_search(ticket, 3) && std::ranges::binary_search(ticket, 5));
  }
  // Every draw of six holding both bankers: 中4保3 of the others, then the bankers.
  std::vector<Ticket> others;
  for (const Ticket& ticket : tickets) {
    Ticket rest;
    std::ranges::copy_if(ticket, std::back_inserter(rest), [](int n) { return n != 3 && n != 5; });
    others.push_back(rest);
  }
  // The bankers give two hits in every such draw, so 中6保5 leaves three hits to find among four
  // other numbers. C(6, 4) = 15 draws are tried.
  EXPECT_TRUE(Guarantees(others, {8, 13, 21, 22, 29, 31}, 4, 3));
}

TEST_F(WheelDialogRound, AWheelWithItsBackZoneShowsWhatItIsWorth) {
  QString tickets, words, state;
  QStringList tiers;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    dialog.findChild<QComboBox*>("back-zone-way")->setCurrentIndex(2);  // in turn
    auto* numbers = dialog.findChild<QLineEdit*>("back-zone-numbers");
    numbers->setFocus(Qt::OtherFocusReason);
    // With a single back number each ticket gets the same one, so every line must end in 08.
    QTest::keyClicks(numbers, QStringLiteral("08"));
    // The tiers are compared with the written tickets below, so the search must be over before
    // they are read.
    AwaitSettled(dialog);
    tickets = Shown(dialog, "wheel-tickets");
    words = Shown(dialog, "wheel-prize-words");
    state = Shown(dialog, "wheel-tiers-state");
    auto* table = dialog.findChild<QTableWidget*>("wheel-tiers");
    for (int row = 0; row < table->rowCount(); ++row)
      tiers << table->item(row, 0)->text() + " " + table->item(row, 1)->text();
    QTest::keyClick(GuaranteeBox(dialog), Qt::Key_Return);
  });
  ASSERT_EQ(ChooseInSelected("wheel-from-selected").outcome, Choice::Outcome::Chosen);
  QStringList lines = Output().split('\n');
  lines.removeFirst();
  const auto count = lines.size();
  EXPECT_EQ(tickets, QStringLiteral("%1注 ¥%2").arg(count).arg(2 * count));
  for (const QString& line : lines)
    EXPECT_TRUE(line.endsWith(QStringLiteral(" + 08"))) << line.toStdString();
  // The default 中6保5 promises five reds, hence these two tiers: without the blue number and with
  // it.
  EXPECT_EQ(words, "至少一注中5个红球：至少四等奖（¥200）；这一注也中蓝球时为三等奖（¥3000）");
  // What the dialog showed is what the written tickets are worth.
  const Game& game = DoubleColourGame();
  // The output goes in whole, heading included. The refusal is asserted to be empty first, since
  // the rows and the text below are built from this value.
  const BetValue value = ValueOfTickets(Output().toStdString(), game);
  ASSERT_EQ(value.refusal, "");
  QStringList expected;
  for (const TierChanceRow& row : TierChanceRows(game, value))
    expected << QString::fromStdString(row.tier + " " + row.chance);
  EXPECT_EQ(tiers, expected);
  EXPECT_EQ(state.toStdString(), ExpectedPrizeText(game, value) + "\n" + RulesNote(game));
}

}  // namespace
}  // namespace quorvane::testing

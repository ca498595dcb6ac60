/*
 * Checks tickets in the main window's output against a draw, from the menu entry to the answer
 * box. A test fills the output, sets up a `BoxRecorder` and a `DialogPlayer`, then chooses
 * `check-draw`; the player's function acts on the dialog while it is open, and the recorder keeps
 * the message boxes that follow. Both must exist before the entry is chosen. `Settle` has to run
 * before the boxes are counted. Within one test the window remembers the last accepted draw, so
 * later openings start with text in the box.
 */
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include <vector>

#include "testing/ModalBoxes.h"
#include "testing/RoundWindow.h"

namespace quorvane::testing {
namespace {

const QString kDialog = QStringLiteral("DrawDialog");

// Three tickets with 6, 4 and 0 hits on the draw 03 07 12 19 25 31, under a pick's header.
const QString kTickets = QStringLiteral(
    "33选6随机选号结果\n"
    "01> 03 07 12 19 25 31\n"
    "02> 31 25 19 12 01 02\n"
    "03> 04 05 06 08 09 10");

// 6 of 33 is 双色球's red zone: tickets without their blue ball are checked on the reds alone.
const QString kRulesLine = QStringLiteral(
    "双色球奖级据《中国福利彩票双色球游戏规则（中国福彩网转载）》（2018-10-12），"
    "以官方开奖公告为准");
// Stands in the answer when the draw was given without a blue number: hits are then counted per
// number of reds, and no tier is named.
const QString kRedsOnly = QStringLiteral("开奖号码没有蓝球，只对了红球，奖级无法判断：");

ui::Edit* DrawBox(QDialog& dialog) { return dialog.findChild<ui::Edit*>("draw-numbers"); }

QPushButton* Button(QDialog& dialog, QDialogButtonBox::StandardButton which) {
  return dialog.findChild<QDialogButtonBox*>()->button(which);
}

// Types `text` over what the box holds and presses 确定.
void Submit(QDialog& dialog, const QString& text) {
  // Selecting first makes the typed text replace the old. An empty `text` types nothing and would
  // leave the old text standing, so the empty case below comes first, while the box is still
  // empty.
  DrawBox(dialog)->selectAll();
  QTest::keyClicks(DrawBox(dialog), text);
  QTest::mouseClick(Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
}

class DrawDialogRound : public RoundWindow {
 public:
  // Lets the boxes the action opens come and go.
  static void Settle(const BoxRecorder& boxes, std::size_t count) {
    (void)QTest::qWaitFor([&] { return boxes.Seen().size() >= count; }, 3000);
    // The wait above ends as soon as `count` boxes were seen, and its result is dropped because
    // the callers assert the count themselves. These 50 ms more give a surplus box the time to
    // appear and fail that assertion.
    QTest::qWait(50);
  }
};

TEST_F(DrawDialogRound, TheOutputsTicketsAreCheckedAgainstTheDraw) {
  OutputArea()->setPlainText(kTickets);
  BoxRecorder boxes;
  DialogPlayer player(kDialog, [](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "对奖");
    EXPECT_EQ(QApplication::focusWidget(), DrawBox(dialog));
    // The draw is typed in falling order; the answer lists it sorted, so the order of entry must
    // not matter.
    Submit(dialog, "31 25 19 12 07 03");
  });
  const Choice choice = ChooseInOutput("check-draw");
  ASSERT_EQ(choice.outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(choice.entries.mid(0, 3), QStringList({"填入筛选框", "逐注筛选全部号码", "对奖…"}));
  Settle(boxes, 1);
  ASSERT_EQ(player.Opened(), 1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].title, "Quorvane");
  EXPECT_EQ(boxes.Seen()[0].icon, QMessageBox::NoIcon);
  // Ticket 02 shares 31 25 19 12 with the draw, hence 中4个, and ticket 03 shares nothing. Tickets
  // without a hit are counted but not named. Three tickets at ¥2 make ¥6.
  EXPECT_EQ(boxes.Seen()[0].text,
            "开奖号码：03 07 12 19 25 31\n共3注 ¥6\n" + kRedsOnly +
                "\n中6个：1注（01）\n中5个：0注\n"
                "中4个：1注（02）\n中3个：0注\n中2个：0注\n中1个：0注\n中0个：1注\n" +
                kRulesLine);
  EXPECT_EQ(Output(), kTickets);
}

TEST_F(DrawDialogRound, ARefusedDrawKeepsTheDialogOpenWithTheTextAsTypedAndTheFocusInItsBox) {
  // Tickets of 6 of 20: no game's, and the range their header names.
  QString tickets = kTickets;
  // Only the header changes, so tickets 01 and 02 still hold 25 and 31, which are now out of
  // range.
  tickets.replace(QStringLiteral("33选6"), QStringLiteral("20选6"));
  OutputArea()->setPlainText(tickets);
  Box("Edit19")->setFocus(Qt::TabFocusReason);
  Box("Edit26")->setText("20");
  const struct {
    QString text;
    QString refusal;
  } refused[] = {
      {"", "请输入开奖号码!"},
      {"03 07 21 01 02 04", "开奖号码21不在01到20之间!"},
      {"03 07 3 01 02 04", "开奖号码03重复了!"},
      {"03, 07, x", "开奖号码只能是01到20之间的数字，用空格隔开!"},
      // A number forgotten, one too many, a single one: the tickets hold six.
      {"1 2 3 4 5", "开奖号码应为6个，现在是5个!"},
      {"1 2 3 4 5 6 7", "开奖号码应为6个，现在是7个!"},
      {"1", "开奖号码应为6个，现在是1个!"},
  };
  // The dialog's state is copied after each refusal, while it is still open, and compared once the
  // menu action has returned.
  struct Seen {
    bool open;
    QString text;
    bool focusInBox;
  };
  std::vector<Seen> after;
  QString prompt;
  BoxRecorder boxes;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    prompt = dialog.findChild<QLabel*>()->text();
    for (const auto& r : refused) {
      Submit(dialog, r.text);
      // `dialog.focusWidget()` gives the child that holds the dialog's focus even when another
      // window is the active one, which `QApplication::focusWidget()` would not.
      after.push_back(
          {dialog.isVisible(), DrawBox(dialog)->text(), dialog.focusWidget() == DrawBox(dialog)});
    }
    // A whole ticket line is accepted as a draw: `01>` is taken as the ticket's label, not as a
    // seventh number. This also closes the dialog, which the refusals left open.
    Submit(dialog, "01> 03 07 12 19 04 05");
  });
  ASSERT_EQ(ChooseInOutput("check-draw").outcome, Choice::Outcome::Chosen);
  // One box for each refusal and one for the final answer: 7 + 1 = 8.
  Settle(boxes, std::size(refused) + 1);
  EXPECT_EQ(prompt, "开奖号码（6个，01到20之间，用空格隔开，可粘贴机选结果的一行）：");
  ASSERT_EQ(after.size(), std::size(refused));
  ASSERT_EQ(boxes.Seen().size(), std::size(refused) + 1);
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    SCOPED_TRACE(refused[i].text.toStdString());
    EXPECT_EQ(boxes.Seen()[i].text, refused[i].refusal);
    EXPECT_TRUE(after[i].open);
    EXPECT_EQ(after[i].text, refused[i].text);
    EXPECT_TRUE(after[i].focusInBox);
  }
  // Of the three tickets, two hold numbers past 20: they are named, not counted.
  const QString answer = boxes.Seen().back().text;
  // Only ticket 03 is left to count. It holds 04 05 06 08 09 10, of which 04 and 05 are in the
  // draw, so it stands under 中2个.
  EXPECT_TRUE(answer.startsWith("开奖号码：03 04 05 07 12 19\n共1注\n")) << answer.toStdString();
  EXPECT_TRUE(
      answer.endsWith("中3个：0注\n中2个：1注（03）\n中1个：0注\n中0个：0注\n"
                      "有2行没有对奖：\n号码不在01到20之间：2行（01 02）"))
      << answer.toStdString();
}

// A draw pasted or dropped into the box, however it was copied, arrives as its numbers on one
// line; full-width digits typed or pasted there show as ordinary ones.
TEST_F(DrawDialogRound, APastedDrawIsReadAsOneDrawAsTheFilterRowReadsIt) {
  OutputArea()->setPlainText(kTickets);
  const struct {
    QString pasted;
    bool drop;
    QString text;
  } pastes[] = {
      {"03 07 12\n19 25 31\n", false, "03 07 12 19 25 31"},
      {"33选6随机选号结果\n01> 03 07 12 19 25 31", false, "03 07 12 19 25 31"},
      {"选定号码7选6旋转矩阵中6保5共1注\r\n01> 31 25 19 12 07 03", true, "31 25 19 12 07 03"},
      {"０３ ０７ １２\n１９ ２５ ３１", false, "03 07 12 19 25 31"},
  };
  BoxRecorder boxes;
  QStringList shown;
  QString typed;
  int round = 0;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    ui::Edit* box = DrawBox(dialog);
    if (round++ == 0) {
      // As a Chinese input method in its full-width mode commits what was typed.
      box->selectAll();
      // A committed string reaches the box as an input method event and not as key presses, so
      // `keyClicks` would not take this path.
      QInputMethodEvent commit;
      commit.setCommitString(QStringLiteral("０３ ０７"));
      QCoreApplication::sendEvent(box, &commit);
      typed = box->text();
      dialog.reject();
      return;
    }
    // The first opening was the input method's and left `round` at 1. The second raises it to 2
    // before this line, so `pastes[0]` belongs to it.
    const auto& paste = pastes[round - 2];
    // From the second paste on the box opens with the last accepted draw. It is emptied so that
    // old numbers cannot mix with those pasted or dropped.
    box->selectAll();
    box->del();
    if (paste.drop) {
      QMimeData data;
      data.setText(paste.pasted);
      const QPoint at(2, box->height() / 2);
      // A drop is preceded by a drag entering the widget, so both events are sent, in that order.
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(box, &enter);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(box, &drop);
    } else {
      QGuiApplication::clipboard()->setText(paste.pasted);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    shown << box->text();
    QTest::mouseClick(Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    if (dialog.isVisible()) dialog.reject();  // the draw was refused
  });
  ASSERT_EQ(ChooseInOutput("check-draw").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(typed, "03 07");
  for (std::size_t i = 0; i < std::size(pastes); ++i) {
    SCOPED_TRACE(pastes[i].pasted.toStdString());
    ASSERT_EQ(ChooseInOutput("check-draw").outcome, Choice::Outcome::Chosen);
    Settle(boxes, i + 1);
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(i + 1));
    EXPECT_EQ(shown[i], pastes[i].text);
    ASSERT_EQ(boxes.Seen().size(), i + 1);
    // The dropped draw keeps its order 31 25 … in the box, yet the answer is the same sorted one
    // for all four pastes.
    EXPECT_TRUE(boxes.Seen()[i].text.startsWith("开奖号码：03 07 12 19 25 31\n共3注 ¥6\n" +
                                                kRedsOnly + "\n中6个：1注（01）"))
        << boxes.Seen()[i].text.toStdString();
  }
}

TEST_F(DrawDialogRound, TheLastDrawIsOfferedAgainAndCancellingChangesNothing) {
  OutputArea()->setPlainText(kTickets);
  BoxRecorder boxes;
  QStringList offered;
  int round = 0;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    offered << DrawBox(dialog)->text();
    switch (round++) {
      case 0:
        Submit(dialog, "03 07 12 19 25 31");
        break;
      case 1:  // typed over, then Escape
        QTest::keyClicks(DrawBox(dialog), "01 02");
        QTest::keyClick(DrawBox(dialog), Qt::Key_Escape);
        break;
      default:
        QTest::keyClicks(DrawBox(dialog), "05");
        QTest::mouseClick(Button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        break;
    }
  });
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(ChooseInOutput("check-draw").outcome, Choice::Outcome::Chosen);
  Settle(boxes, 1);
  // The first opening has nothing to offer. The second offers the accepted draw, and so does the
  // third, because the `01 02` typed before Escape was not kept.
  EXPECT_EQ(offered, QStringList({"", "03 07 12 19 25 31", "03 07 12 19 25 31"}));
  EXPECT_EQ(boxes.Seen().size(), 1u);  // the one answer; cancelling shows nothing
  EXPECT_EQ(Output(), kTickets);
}

TEST_F(DrawDialogRound, WithoutTicketsOrWithoutARangeNoDrawIsAskedFor) {
  // No dialog is expected here. The player is set up to count openings, and it rejects a dialog
  // that opens after all, so that the test fails on the count instead of waiting for input.
  DialogPlayer player(kDialog, [](QDialog& dialog) { dialog.reject(); });
  const struct {
    QString output;
    QString basicCount;
    QString told;
  } cases[] = {
      {"my notes", "33", "机选结果中没有可对奖的号码!\n有1行没有对奖：\n无法识别：1行（第1行）"},
      {"33选6随机选号结果\n01> 01 02 03 04 05 40", "33",
       "机选结果中没有可对奖的号码!\n有1行没有对奖：\n红球号码不在01到33之间：1行（01）"},
      {"", "33", "机选结果中没有可对奖的号码!"},
      {kTickets, "ab", "'ab' is not a valid integer value."},
  };
  Box("Edit19")->setFocus(Qt::TabFocusReason);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told.toStdString());
    BoxRecorder boxes;
    OutputArea()->setPlainText(c.output);
    // The text of this box must be a number even when the header already names the range: with
    // `kTickets` and "ab" the conversion message comes and no dialog opens.
    Box("Edit26")->setText(c.basicCount);
    ASSERT_EQ(ChooseInOutput("check-draw").outcome, Choice::Outcome::Chosen);
    Settle(boxes, 1);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, c.told);
    EXPECT_EQ(Output(), c.output);
  }
  EXPECT_EQ(player.Opened(), 0);
}

// For 双色球 the official result, pasted as players copy it, gives each ticket's tier, the fixed
// amounts and the cost; a blue ball out of its range is refused saying so, the dialog kept open.
TEST_F(DrawDialogRound, TheOfficialResultGivesTheTiersTheAmountsAndTheCost) {
  OutputArea()->setPlainText(
      "33选6随机选号结果\n01> 03 09 14 22 27 31 + 08\n02> 03 09 14 22 27 01 + 16\n"
      "03> 01 02 04 05 06 07 + 08\n04> 01 02 03 04 05 06 07 + 08 16");
  Box("Edit26")->setText("12");  // the header's range counts, not what the box says now
  // Ticket 01 matches all six reds and the blue. Ticket 02 has five reds and the wrong blue, ¥200.
  // Ticket 03 has the blue alone, ¥5. Ticket 04 has 7 reds and 2 blues, so 7 × 2 = 14 bets: the 7
  // with blue 08 win ¥5 each, the 7 with 16 nothing. That makes 1 + 1 + 1 + 14 = 17 bets, and 200
  // + 8 × 5 = ¥240 fixed.
  const QString answer =
      QStringLiteral(
          "开奖号码：03 09 14 22 27 31 + 08\n"
          "共17注 ¥34\n"
          "一等奖（浮动）：1注（01）\n"
          "二等奖（浮动）：0注\n"
          "三等奖（¥3000）：0注\n"
          "四等奖（¥200）：1注（02）\n"
          "五等奖（¥10）：0注\n"
          "六等奖（¥5）：8注（03 04）\n"
          "未中奖：7注\n"
          "固定奖金合计：¥240；另有1注一等奖为浮动奖金，金额以当期开奖公告为准\n") +
      kRulesLine;
  const struct {
    QString pasted;
    QString refusal;
  } pastes[] = {
      {"03 09 14 22 27 31+17", "蓝球号码17不在01到16之间!"},
      {"03 09 14 22 27 31+08", ""},
      {"红球：03 09 14 22 27 31 蓝球：08", ""},
      {"03 09 14 22 27 31 08", ""},
      {"开奖号码：０３，０９，１４，２２，２７，３１＋０８", ""},
  };
  BoxRecorder boxes;
  int round = 0;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    const auto& paste = pastes[round++];
    DrawBox(dialog)->clear();
    QGuiApplication::clipboard()->setText(paste.pasted);
    QTest::keyClick(DrawBox(dialog), Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    // Only a refused draw leaves the dialog open. It is then rejected, so that the next paste gets
    // a dialog of its own.
    EXPECT_EQ(dialog.isVisible(), !paste.refusal.isEmpty());
    if (dialog.isVisible()) dialog.reject();
  });
  for (std::size_t i = 0; i < std::size(pastes); ++i) {
    SCOPED_TRACE(pastes[i].pasted.toStdString());
    ASSERT_EQ(ChooseInOutput("check-draw").outcome, Choice::Outcome::Chosen);
    // Each paste leads to exactly one box, the refusal or the answer, so box `i` belongs to paste
    // `i`.
    Settle(boxes, i + 1);
    ASSERT_EQ(boxes.Seen().size(), i + 1);
    EXPECT_EQ(boxes.Seen()[i].text, pastes[i].refusal.isEmpty() ? answer : pastes[i].refusal);
  }
}

}  // namespace
}  // namespace quorvane::testing

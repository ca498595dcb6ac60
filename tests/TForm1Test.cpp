#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <memory>
#include <set>

#include "Edit.h"
#include "ModalBoxes.h"
#include "NumberPool.h"
#include "TForm1.h"

namespace quorvane::ui {
namespace testing = quorvane::testing;
namespace {

const QString kAllOfThirtyThree =
    "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 "
    "31 32 33 ";

// The window shown and active, as the player meets it.
class Window : public ::testing::Test {
 public:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  Edit* Box(const char* name) const { return form->findChild<Edit*>(QString::fromLatin1(name)); }
  QPushButton* Button(const char* name) const {
    return form->findChild<QPushButton*>(QString::fromLatin1(name));
  }
  QString Output() const { return form->findChild<QPlainTextEdit*>("Memo1")->toPlainText(); }
  QString Excluded() const { return Box("Edit18")->text(); }
  QString Selected() const { return Box("Edit28")->text(); }

  void Exclude(const char* number) {
    ExcludeNumber({*Box("Edit26"), *Box("Edit18"), *Box("Edit28")}, number);
  }
  void Type(const char* name, const QString& text) {
    Box(name)->selectAll();
    QTest::keyClicks(Box(name), text);
  }

  std::unique_ptr<TForm1> form;
};

using testing::ModalBoxes;

TEST_F(Window, OpensWithAFullPoolAndTheFocusInTheBasicCount) {
  EXPECT_EQ(Selected(), kAllOfThirtyThree);
  EXPECT_EQ(Excluded(), "");
  EXPECT_EQ(form->findChild<QWidget*>("Memo1")->property("plainText").toString(), "");
  EXPECT_EQ(QApplication::focusWidget(), Box("Edit26"));
  EXPECT_EQ(form->windowTitle(), "QuorvaneV5.88");
}

TEST_F(Window, LeavingTheBasicCountRestoresThePool) {
  const struct {
    const char* how;
    std::function<void(Window&)> leave;
  } ways[] = {
      {"Tab", [](Window& w) { QTest::keyClick(w.Box("Edit26"), Qt::Key_Tab); }},
      {"Shift+Tab", [](Window& w) { QTest::keyClick(w.Box("Edit26"), Qt::Key_Backtab); }},
      {"click on a box", [](Window& w) { QTest::mouseClick(w.Box("Edit1"), Qt::LeftButton); }},
      {"click on the clear button",
       [](Window& w) { QTest::mouseClick(w.Button("Button4"), Qt::LeftButton); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    Box("Edit26")->setFocus(Qt::MouseFocusReason);
    Exclude("7");
    Exclude("21");
    ASSERT_EQ(Excluded(), "07 21 ");
    way.leave(*this);
    EXPECT_NE(QApplication::focusWidget(), Box("Edit26"));
    EXPECT_EQ(Excluded(), "");
    EXPECT_EQ(Selected(), kAllOfThirtyThree);
  }
}

TEST_F(Window, ANewBasicCountTakesEffectOnLeaving) {
  Type("Edit26", "9");
  EXPECT_EQ(Selected(), kAllOfThirtyThree);  // nothing happens while typing
  QTest::keyClick(Box("Edit26"), Qt::Key_Tab);
  EXPECT_EQ(Selected(), "01 02 03 04 05 06 07 08 09 ");
}

TEST_F(Window, BlankBasicCountBecomesThirtyThree) {
  Type("Edit26", "9");
  QTest::keyClick(Box("Edit26"), Qt::Key_Tab);
  Box("Edit26")->setFocus(Qt::TabFocusReason);
  Box("Edit26")->clear();
  QTest::keyClick(Box("Edit26"), Qt::Key_Tab);
  EXPECT_EQ(Box("Edit26")->text(), "33");
  EXPECT_EQ(Selected(), kAllOfThirtyThree);
}

TEST_F(Window, LosingOnlyTheWindowDoesNotReset) {
  Exclude("7");
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(QApplication::focusWidget(), Box("Edit26"));
  EXPECT_EQ(Excluded(), "07 ");
}

TEST_F(Window, BadBasicCountShowsOneErrorBoxAndKeepsTheLists) {
  Exclude("7");
  ModalBoxes boxes;
  Type("Edit26", "ab");
  QTest::keyClick(Box("Edit26"), Qt::Key_Tab);
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].title, "Quorvane");
  EXPECT_EQ(boxes.Seen()[0].text, "'ab' is not a valid integer value.");
  EXPECT_EQ(boxes.Seen()[0].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes.Seen()[0].buttons, QMessageBox::Ok);
  EXPECT_EQ(Excluded(), "07 ");
  EXPECT_EQ(Selected(), QString(kAllOfThirtyThree).remove("07 "));
}

TEST_F(Window, FailedLeavingStopsTheButtonThatTookTheFocus) {
  ModalBoxes boxes;
  Type("Edit26", "ab");
  QTest::mouseClick(Button("Button3"), Qt::LeftButton);
  boxes.Settle(1);
  EXPECT_EQ(boxes.Seen().size(), 1u);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(Window, ClearButtonResetsThePoolOnly) {
  Box("Edit1")->setFocus(Qt::TabFocusReason);
  Box("Edit1")->setText("05");
  Box("Edit16")->setText("1520");
  Exclude("5");
  QTest::mouseClick(Button("Button4"), Qt::LeftButton);
  EXPECT_EQ(Excluded(), "");
  EXPECT_EQ(Selected(), kAllOfThirtyThree);
  EXPECT_EQ(Box("Edit1")->text(), "05");
  EXPECT_EQ(Box("Edit16")->text(), "1520");
}

TEST_F(Window, ExitButtonEndsTheProgram) {
  // The event loop must end by itself once the exit button is pressed: no question asked.
  QTimer::singleShot(0, form.get(),
                     [this] { QTest::mouseClick(Button("Button3"), Qt::LeftButton); });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  watchdog.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(Window, TypingIsLimitedWhereTheBoxesSaySo) {
  const struct {
    const char* box;
    const char* typed;
    const char* kept;
  } cases[] = {{"Edit26", "123", "12"},
               {"Edit27", "456", "45"},
               {"Edit1", "789", "78"},
               {"Edit19", "123456", "123456"},
               {"Edit16", "2147483647", "2147483647"}};
  for (const auto& c : cases) {
    Box(c.box)->setFocus(Qt::TabFocusReason);
    Type(c.box, c.typed);
    EXPECT_EQ(Box(c.box)->text(), c.kept) << c.box;
  }
  Box("Edit18")->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(Box("Edit18"), "99");
  EXPECT_EQ(Excluded(), "");
}

TEST_F(Window, FilterButtonExcludesTwoOfTheTicketAndReturnsToTheFirstBox) {
  Box("Edit1")->setText("03");
  Box("Edit2")->setText("12");
  Box("Edit3")->setText("25");
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  const QStringList excluded = Excluded().split(' ', Qt::SkipEmptyParts);
  ASSERT_EQ(excluded.size(), 2);
  for (const QString& number : excluded) {
    EXPECT_TRUE(number == "03" || number == "12" || number == "25") << number.toStdString();
    EXPECT_FALSE(Selected().contains(number + ' '));
  }
  EXPECT_EQ(Selected().split(' ', Qt::SkipEmptyParts).size(), 31);
  EXPECT_EQ(QApplication::focusWidget(), Box("Edit1"));
  EXPECT_EQ(Box("Edit3")->text(), "25");  // the ticket stays for the player to overwrite
}

TEST_F(Window, FilterWithAnEmptyRowOnlyTellsThePlayer) {
  ModalBoxes boxes;
  Box("Edit17")->setText("ab");  // never read when there is nothing to filter
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].title, "Quorvane");
  EXPECT_EQ(boxes.Seen()[0].text, "没有输入号码进行处理!");
  EXPECT_EQ(boxes.Seen()[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(boxes.Seen()[0].buttons, QMessageBox::Ok);
  EXPECT_EQ(Selected(), kAllOfThirtyThree);
}

TEST_F(Window, FilterWithABadCountReportsItAndLeavesTheFocus) {
  ModalBoxes boxes;
  Box("Edit1")->setText("05");
  Box("Edit17")->setText("ab");
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "'ab' is not a valid integer value.");
  EXPECT_EQ(Selected(), kAllOfThirtyThree);
  EXPECT_EQ(form->focusWidget(), Button("Button1"));  // where the focus returns once the box closes
}

TEST_F(Window, ButtonPressedFromTheBasicCountResetsThePoolFirst) {
  Exclude("3");
  Type("Edit26", "20");
  Box("Edit1")->setText("05");
  Box("Edit16")->setText("0");  // no votes: the first box is the one excluded
  Box("Edit17")->setText("1");
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  EXPECT_EQ(Excluded(), "05 ");  // 03 went with the reset, before the filter ran
  EXPECT_EQ(Selected(), "01 02 03 04 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 ");
}

TEST_F(Window, PickFromANewBasicCountDrawsFromTheNewRange) {
  Exclude("3");
  Type("Edit26", "20");
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  EXPECT_EQ(Excluded(), "");
  EXPECT_EQ(Selected(), "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 ");
  const QStringList lines = Output().split('\n');
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "20选6随机选号结果");
  for (int i = 1; i <= 5; ++i) {
    QStringList numbers = lines[i].split(' ');
    EXPECT_EQ(numbers.takeFirst(), QString("0%1>").arg(i));
    ASSERT_EQ(numbers.size(), 6) << lines[i].toStdString();
    std::set<int> distinct;
    for (const QString& number : numbers) {
      EXPECT_EQ(number.size(), 2);
      EXPECT_TRUE(number.toInt() >= 1 && number.toInt() <= 20) << number.toStdString();
      distinct.insert(number.toInt());
    }
    EXPECT_EQ(distinct.size(), 6u);
  }
}

TEST_F(Window, RefusedPickKeepsTheTicketsShown) {
  Box("Edit27")->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  const QString tickets = Output();
  ASSERT_TRUE(tickets.startsWith("33选6随机选号结果\n01> "));
  const struct {
    const char* box;
    const char* text;
    const char* message;
  } refusals[] = {
      {"Edit19", "100001", "机选注数不能超过100000注!"},
      {"Edit27", "34", "每注选号个数不能大于基本号码个数!"},
      {"Edit27", "x", "'x' is not a valid integer value."},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.text);
    ModalBoxes boxes;
    const QString before = Box(r.box)->text();
    Box(r.box)->setText(r.text);
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    boxes.Settle(1);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, QString::fromUtf8(r.message));
    EXPECT_EQ(Output(), tickets);
    Box(r.box)->setText(before);
  }
}

// The filter row, Edit1 to Edit25 in entry order, as the player reads it.
QStringList Row(const Window& w) {
  QStringList row;
  for (const char* name : {"Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",
                           "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12", "Edit13", "Edit14",
                           "Edit15", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25"}) {
    row << w.Box(name)->text();
  }
  return row;
}

// Pastes the clipboard into a box as the player would: by keys or by the context menu.
enum class PasteBy { CtrlV, ShiftInsert, ContextMenu };

void PasteInto(Edit* box, PasteBy how) {
  box->setFocus(Qt::MouseFocusReason);
  switch (how) {
    case PasteBy::CtrlV:
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      break;
    case PasteBy::ShiftInsert:
      QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case PasteBy::ContextMenu: {
      // The menu runs its own loop; a timer picks its paste entry once it is up.
      bool chosen = false;
      QTimer picker;
      QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        if (auto* paste = menu->findChild<QAction*>("edit-paste")) {
          paste->trigger();
          chosen = true;
        }
        menu->close();
      });
      picker.start(5);
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                              box->mapToGlobal(QPoint(5, 5)));
      QCoreApplication::sendEvent(box, &event);
      EXPECT_TRUE(chosen) << "the context menu has no paste entry";
      break;
    }
  }
}

TEST_F(Window, PastedTicketLineFillsTheRowForTheFilter) {
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  const QString line = Output().split('\n').at(1);  // "01> 07 23 05 31 12 09"
  QStringList numbers = line.split(' ');
  numbers.removeFirst();
  Box("Edit7")->setText("99");  // a leftover of the last ticket
  QGuiApplication::clipboard()->setText(line);
  PasteInto(Box("Edit1"), PasteBy::CtrlV);
  EXPECT_EQ(Row(*this).mid(0, 6), numbers);
  EXPECT_EQ(Row(*this).mid(6).join(""), "");

  Box("Edit17")->setText("6");  // exclude every number of the ticket
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QStringList sorted = numbers;
  sorted.sort();
  EXPECT_EQ(Excluded(), sorted.join(' ') + ' ');
}

TEST_F(Window, PasteFillsFromTheBoxItLandsIn) {
  for (PasteBy how : {PasteBy::CtrlV, PasteBy::ShiftInsert, PasteBy::ContextMenu}) {
    SCOPED_TRACE(static_cast<int>(how));
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"}) {
      Box(name)->setText("11");
    }
    QGuiApplication::clipboard()->setText("07 08 09");
    PasteInto(Box("Edit4"), how);
    EXPECT_EQ(Row(*this).join(','), "11,11,11,07,08,09" + QString(15, ','));
  }
}

TEST_F(Window, PasteLongerThanTheRowIsCutAtTheLastBox) {
  QStringList numbers;
  for (int i = 1; i <= 25; ++i)
    numbers << QString::number(i);
  QGuiApplication::clipboard()->setText(numbers.join(' '));
  PasteInto(Box("Edit1"), PasteBy::CtrlV);
  EXPECT_EQ(Row(*this), numbers.mid(0, 21));
  PasteInto(Box("Edit24"), PasteBy::CtrlV);
  EXPECT_EQ(Row(*this).mid(18), QStringList({"19", "1", "2"}));
}

TEST_F(Window, PasteOfSomethingElseChangesNothing) {
  Box("Edit1")->setText("05");
  Box("Edit2")->setText("06");
  const QStringList before = Row(*this);
  for (const char* text : {"05 123", "05 ab", "hello", "03>"}) {
    SCOPED_TRACE(text);
    QGuiApplication::clipboard()->setText(text);
    PasteInto(Box("Edit1"), PasteBy::CtrlV);
    EXPECT_EQ(Row(*this), before);
  }
}

TEST_F(Window, PasteOfOneNumberIsAnOrdinaryPaste) {
  Box("Edit3")->setText("12");
  QGuiApplication::clipboard()->setText("7");
  PasteInto(Box("Edit2"), PasteBy::CtrlV);
  EXPECT_EQ(Box("Edit2")->text(), "7");
  PasteInto(Box("Edit2"), PasteBy::CtrlV);  // inserted at the cursor, as typing would
  EXPECT_EQ(Box("Edit2")->text(), "77");
  PasteInto(Box("Edit2"), PasteBy::CtrlV);  // and no further than two characters
  EXPECT_EQ(Box("Edit2")->text(), "77");
  EXPECT_EQ(Box("Edit3")->text(), "12");
}

}  // namespace
}  // namespace quorvane::ui

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>
#include <QScopeGuard>
#include <QSet>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QtTest/QTest>

#include <memory>
#include <optional>
#include <set>

#include "core/filter/NumberPool.h"
#include "core/numbers/RandomSource.h"
#include "testing/ContextMenus.h"
#include "testing/FilterBoxNames.h"
#include "testing/ModalBoxes.h"
#include "ui/widgets/Edit.h"
#include "ui/window/TForm1.h"

// Texts in failure messages as the player would read them.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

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
  EXPECT_EQ(form->windowTitle(), "QuorvaneV" QUORVANE_VERSION);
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
  for (const char* name : kFilterBoxNames)
    row << w.Box(name)->text();
  return row;
}

// Every way the player pastes into a box. The middle-click pastes the X selection, which only
// desktops with one (X11) have.
enum class PasteBy { CtrlV, ShiftInsert, ContextMenu, MiddleClick, Drop };

std::vector<PasteBy> EveryWayToPaste() {
  std::vector<PasteBy> ways = {PasteBy::CtrlV, PasteBy::ShiftInsert, PasteBy::ContextMenu,
                               PasteBy::Drop};
  if (QGuiApplication::clipboard()->supportsSelection()) ways.push_back(PasteBy::MiddleClick);
  return ways;
}

const char* Name(PasteBy how) {
  constexpr const char* kNames[] = {"Ctrl+V", "Shift+Insert", "context menu", "middle-click",
                                    "drop"};
  return kNames[static_cast<int>(how)];
}

// Drops `text` on the box near its left edge, as if dragged from another program.
void DropOnto(Edit* box, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at(2, box->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &drop);
}

// Pastes the clipboard into a box as the player would.
void PasteInto(Edit* box, PasteBy how) {
  box->setFocus(Qt::MouseFocusReason);
  switch (how) {
    case PasteBy::MiddleClick:
      QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(2, box->height() / 2));
      break;
    case PasteBy::Drop:
      DropOnto(box, QGuiApplication::clipboard()->text());
      break;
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

// Pastes `text` into a box as the player would: it goes to the clipboard (or the selection, or
// the drag) first.
void PasteInto(Edit* box, PasteBy how, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  if (how == PasteBy::MiddleClick)
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
  if (how == PasteBy::Drop) {
    DropOnto(box, text);
    return;
  }
  PasteInto(box, how);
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
  for (PasteBy how : EveryWayToPaste()) {
    SCOPED_TRACE(Name(how));
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"}) {
      Box(name)->setText("11");
    }
    PasteInto(Box("Edit4"), how, "07 08 09");
    EXPECT_EQ(Row(*this).join(','), "11,11,11,07,08,09" + QString(15, ','));
    PasteInto(Box("Edit1"), how, "01> 01 02\r\n02> 03 04\r\n");  // lines of tickets read on
    EXPECT_EQ(Row(*this).join(','), "01,02,03,04" + QString(17, ','));
  }
}

TEST_F(Window, PasteNeverLeavesALineBreakInABox) {
  const struct {
    const char* box;
    const char* pasted;
    const char* kept;
  } cases[] = {
      {"Edit16", "1520\n", "1520"},  {"Edit16", "\r\n\n  \r\n1520\r\n2\r\n", "1520"},
      {"Edit19", "\n\n 8", "8"},     {"Edit2", "07\n", "07"},
      {"Edit2", "\n\n07\r\n", "07"}, {"Edit2", "\r\n 7", "7"},
  };
  for (PasteBy how : EveryWayToPaste()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(Name(how)) + " into " + c.box + ": " +
                   ::testing::PrintToString(std::string(c.pasted)));
      Box(c.box)->clear();
      PasteInto(Box(c.box), how, c.pasted);
      EXPECT_EQ(Box(c.box)->text(), c.kept);
    }
  }
}

// A Chinese input method in its full-width mode types ０–９: they are the digits they stand for.
TEST_F(Window, FullWidthDigitsAreDigitsInEveryBox) {
  for (const char* name : {"Edit1", "Edit16", "Edit26"}) {
    Edit* box = Box(name);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("２０"));
    QCoreApplication::sendEvent(box, &commit);
    EXPECT_EQ(box->text(), "20") << name;
  }
  // Pasted or dropped: the blanks around a number go before the range box's two characters.
  for (const PasteBy how : EveryWayToPaste()) {
    SCOPED_TRACE(Name(how));
    Box("Edit26")->setText("33");
    PasteInto(Box("Edit26"), how, QStringLiteral(" ２０"));
    EXPECT_EQ(Box("Edit26")->text(), "20");
    PasteInto(Box("Edit2"), how, QStringLiteral("０１ ０２\n"));
    EXPECT_EQ(Row(*this).mid(1, 2), QStringList({"01", "02"}));
    PasteInto(Box("Edit1"), how, QStringLiteral("０７"));
    EXPECT_EQ(Box("Edit1")->text(), "07");
  }
}

// A wheel copied whole, its header line with it, pastes as a pick does.
TEST_F(Window, AWheelCopiedWithItsHeaderFillsTheRow) {
  PasteInto(Box("Edit1"), PasteBy::CtrlV,
            QStringLiteral("选定号码7选6旋转矩阵中6保5共1注\n01> 01 02 03 04 05 06"));
  EXPECT_EQ(Row(*this).mid(0, 7), QStringList({"01", "02", "03", "04", "05", "06", ""}));
}

TEST_F(Window, PastedBaseRunsTheFilter) {
  ModalBoxes boxes;
  Box("Edit1")->setText("05");
  Box("Edit16")->clear();
  PasteInto(Box("Edit16"), PasteBy::CtrlV, "1520\n");
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  boxes.Settle(0);
  EXPECT_TRUE(boxes.Seen().empty());
  EXPECT_EQ(Excluded(), "05 ");
}

TEST_F(Window, MiddleClickPastesTheSelection) {
  if (!QGuiApplication::clipboard()->supportsSelection()) {
    if (qEnvironmentVariableIsSet("QUORVANE_EXPECT_SELECTION")) FAIL() << "no X selection here";
    GTEST_SKIP() << "this desktop has no X selection to paste with a middle-click";
  }
  // Shift held, as a player may still hold it from typing, changes nothing.
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    SCOPED_TRACE(modifiers == Qt::NoModifier ? "middle-click" : "Shift+middle-click");
    Edit* box = Box("Edit16");
    box->setText("9");  // the cursor after the 9
    box->setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText("4\n", QClipboard::Selection);
    QTest::mouseClick(box, Qt::MiddleButton, modifiers, QPoint(2, box->height() / 2));
    EXPECT_EQ(box->text(), "49");  // where the mouse was, not at the end
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), "4\n");
  }
}

TEST_F(Window, PasteLongerThanTheBoxesLeftIsRefusedSayingHowManyFit) {
  QStringList numbers;
  for (int i = 1; i <= 25; ++i)
    numbers << QString::number(i);
  const struct {
    const char* box;
    QString text;
    const char* told;
  } cases[] = {
      {"Edit1", numbers.join(' '), "只能填入21个号码!"},
      {"Edit1", "01> " + numbers.mid(0, 11).join(' ') + "\n02> " + numbers.mid(11).join(' '),
       "只能填入21个号码!"},
      {"Edit24", "01> 07 08 09 10 11 12", "只能填入2个号码!"},
      {"Edit25", "07 08", "只能填入1个号码!"},
  };
  for (PasteBy how : EveryWayToPaste()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(Name(how)) + " into " + c.box + ": " + c.text.toStdString());
      for (const char* name : kFilterBoxNames)
        Box(name)->setText("11");
      const QStringList before = Row(*this);
      ModalBoxes boxes;
      PasteInto(Box(c.box), how, c.text);
      boxes.Settle(1);
      ASSERT_EQ(boxes.Seen().size(), 1u);
      EXPECT_EQ(boxes.Seen()[0].text, QString::fromUtf8(c.told));
      EXPECT_EQ(boxes.Seen()[0].icon, QMessageBox::NoIcon);
      EXPECT_EQ(Row(*this), before);
    }
  }
  PasteInto(Box("Edit24"), PasteBy::CtrlV, "07 08");  // as many as there is room for
  EXPECT_EQ(Row(*this).mid(19), QStringList({"07", "08"}));
}

TEST_F(Window, TheOutputAreaCopiedWholeFillsTheRow) {
  Box("Edit19")->setText("3");
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  QStringList numbers;
  for (const QString& line : Output().split('\n').mid(1))
    numbers += line.split(' ').mid(1);
  ASSERT_EQ(numbers.size(), 18);
  for (const QString& copied : {Output(), Output().replace('\n', "\r\n") + "\r\n"}) {
    Box("Edit1")->clear();
    PasteInto(Box("Edit1"), PasteBy::CtrlV, copied);  // the header line is passed over
    EXPECT_EQ(Row(*this).mid(0, 18), numbers);
  }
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

// A box of one short number takes a pasted number without the blanks and punctuation around it;
// digits that are no one number, or a number too long for the box, are refused with a box saying
// why, the box's text kept.
TEST_F(Window, PastedNumberTakesTheBoxWithoutItsBlanks) {
  const struct {
    const char* box;
    const char* held;
    const char* pasted;
    const char* kept;
    const char* told = nullptr;
  } cases[] = {
      {"Edit2", "", " 07", "07"},
      {"Edit2", "05", "7", "7"},
      {"Edit2", "1", " 12 ", "12"},
      {"Edit2", "33", "01\n", "01"},
      {"Edit26", "33", " 20", "20"},
      {"Edit26", "", "9 ", "9"},
      {"Edit27", "6", "\t5", "5"},
      {"Edit26", "33", "２０。", "20"},
      {"Edit27", "6", "５，", "5"},
      {"Edit26", "33", "100", "33", "“100”超过2位，没有粘贴!"},
      {"Edit26", "33", "２，３", "33", "“2，3”不是一个数，没有粘贴!"},
      {"Edit27", "6", "6个", "6", "“6个”不是一个数，没有粘贴!"},
      {"Edit16", "", " 1520 ", "1520"},
  };
  for (PasteBy how : EveryWayToPaste()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(Name(how)) + " into " + c.box + ": " + c.pasted);
      Box("Edit3")->setText("12");
      Box(c.box)->setText(c.held);
      testing::BoxRecorder boxes;
      PasteInto(Box(c.box), how, c.pasted);
      if (c.told != nullptr) (void)QTest::qWaitFor([&] { return !boxes.Seen().empty(); }, 3000);
      EXPECT_EQ(Box(c.box)->text(), c.kept);
      EXPECT_EQ(Box("Edit3")->text(), "12");
      ASSERT_EQ(boxes.Seen().size(), c.told != nullptr ? 1u : 0u);
      if (c.told != nullptr) {
        EXPECT_EQ(boxes.Seen()[0].text, QString::fromUtf8(c.told));
      }
    }
  }
}

TEST_F(Window, TextDroppedOnABoxTakesTheFocus) {
  Box("Edit1")->setFocus(Qt::TabFocusReason);
  DropOnto(Box("Edit26"), "20");
  EXPECT_EQ(QApplication::focusWidget(), Box("Edit26"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Selected(), kAllOfThirtyThree.left(20 * 3));
}

TEST_F(Window, ADropIsTakenAsACopy) {
  QMimeData data;
  data.setText("07 08");
  Edit* box = Box("Edit1");
  const QPoint at(2, box->height() / 2);
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  QCoreApplication::sendEvent(box, &enter);
  QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);  // what a source offering a move proposes
  QCoreApplication::sendEvent(box, &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);  // the source keeps its text
  EXPECT_EQ(Row(*this).mid(0, 2), QStringList({"07", "08"}));
}

TEST_F(Window, TheNextTicketTypedAfterARunReplacesTheLastOne) {
  Box("Edit1")->setText("03");
  Box("Edit2")->setText("12");
  Box("Edit3")->setText("25");
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), Box("Edit1"));
  QTest::keyClicks(QApplication::focusWidget(), "07");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "14");
  EXPECT_EQ(Box("Edit1")->text(), "07");
  EXPECT_EQ(Box("Edit2")->text(), "14");
}

// Return and the keypad's Enter, which press the focused button.
struct KeyWith {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
const KeyWith kEnterKeys[] = {{Qt::Key_Return, Qt::NoModifier},
                              {Qt::Key_Enter, Qt::KeypadModifier}};

TEST_F(Window, EnterPressesTheFocusedButtonAndNothingElse) {
  Box("Edit1")->setText("05");
  Box("Edit16")->setText("0");  // no votes: the first box is the one excluded
  Box("Edit17")->setText("1");
  for (const auto& enter : kEnterKeys) {
    SCOPED_TRACE(enter.key);
    Box("Edit1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Box("Edit1"), enter.key, enter.modifiers);  // in a box: nothing
    QTest::keyClick(Box("Edit1"), Qt::Key_Escape);
    EXPECT_EQ(Excluded(), "");

    Button("Button1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Button("Button1"), enter.key, enter.modifiers);
    EXPECT_EQ(Excluded(), "05 ");
    EXPECT_EQ(QApplication::focusWidget(), Box("Edit1"));

    Button("Button4")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Button("Button4"), enter.key, enter.modifiers);
    EXPECT_EQ(Excluded(), "");
  }
}

// What a key held down on `target` sends: its press, `repeats` auto-repeats, its release. X11
// servers that tell auto-repeat apart send repeated presses only; others a release and a press
// for each.
void SendKey(QWidget* target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
             bool repeat) {
  QKeyEvent event(type, key, modifiers, key == Qt::Key_Space ? " " : "\r", repeat);
  QCoreApplication::sendEvent(target, &event);
}

void RepeatKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats,
               bool releasesBetween) {
  for (int i = 0; i < repeats; ++i) {
    if (releasesBetween) SendKey(target, QEvent::KeyRelease, key, modifiers, true);
    SendKey(target, QEvent::KeyPress, key, modifiers, true);
  }
}

void HoldKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats,
             bool releasesBetween) {
  SendKey(target, QEvent::KeyPress, key, modifiers, false);
  RepeatKey(target, key, modifiers, repeats, releasesBetween);
  SendKey(target, QEvent::KeyRelease, key, modifiers, false);
}

TEST_F(Window, AHeldKeyPressesTheFocusedButtonOnce) {
  const KeyWith keys[] = {kEnterKeys[0], kEnterKeys[1], {Qt::Key_Space, Qt::NoModifier}};
  QPushButton* clear = Button("Button4");
  int clicks = 0;
  QObject::connect(clear, &QPushButton::clicked, [&] { ++clicks; });
  for (const auto& key : keys) {
    for (const bool releasesBetween : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "key " << key.key << (releasesBetween ? ", pairs" : ""));
      clear->setFocus(Qt::TabFocusReason);
      clicks = 0;
      HoldKey(clear, key.key, key.modifiers, 8, releasesBetween);
      EXPECT_EQ(clicks, 1);
    }
  }
}

TEST_F(Window, AHeldReturnLeavesTheBoxItOpenedOpen) {
  for (const auto& key : kEnterKeys) {
    SCOPED_TRACE(key.key);
    Button("Button1")->setFocus(Qt::TabFocusReason);  // nothing entered: an information box
    int boxes = 0;
    bool heldOpen = false;
    QTimer watcher;
    // The key goes on repeating once the box is up, inside the box's own loop.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      watcher.stop();
      ++boxes;
      // Where the box's keys go (the off-screen platform gives the box itself no focus).
      QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
      for (const bool releasesBetween : {false, true})
        RepeatKey(target, key.key, key.modifiers, 8, releasesBetween);
      heldOpen = box->isVisible();
      if (heldOpen) box->button(QMessageBox::Ok)->click();
    });
    watcher.start(5);
    SendKey(Button("Button1"), QEvent::KeyPress, key.key, key.modifiers, false);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(heldOpen);
  }
}

TEST_F(Window, ErrorBoxForALongTextFitsTheScreen) {
  ModalBoxes boxes;
  const QString typed = QString("123456789 ").repeated(800);
  Box("Edit19")->setText(typed);
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  const testing::SeenBox& box = boxes.Seen()[0];
  EXPECT_EQ(box.text,
            "'" + typed.left(32) + "…" + typed.right(31) + "' is not a valid integer value.");
  EXPECT_TRUE(box.screen.contains(box.frame))
      << box.frame.width() << "x" << box.frame.height() << " on " << box.screen.width() << "x"
      << box.screen.height();
}

TEST_F(Window, InformationBoxLeavesRoomForItsTitle) {
  ModalBoxes boxes;
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);  // nothing entered
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  // A title bar spends about 150 pixels on its icon and buttons; "Quorvane" needs 60 more.
  EXPECT_GE(boxes.Seen()[0].frame.width(), 240);
}

// What an input method (a Chinese one, say) commits to the box with the focus.
void Commit(QWidget* box, const QString& text) {
  box->setFocus(Qt::OtherFocusReason);
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QCoreApplication::sendEvent(box, &commit);
}

TEST_F(Window, InputMethodsCannotTypeIntoThePoolLists) {
  for (const char* list : {"Edit18", "Edit28"}) {
    SCOPED_TRACE(list);
    const QString before = Box(list)->text();
    EXPECT_FALSE(Box(list)->inputMethodQuery(Qt::ImEnabled).toBool());
    Commit(Box(list), "码");
    EXPECT_EQ(Box(list)->text(), before);
  }
  EXPECT_TRUE(Box("Edit1")->inputMethodQuery(Qt::ImEnabled).toBool());
  Commit(Box("Edit1"), "码");
  EXPECT_EQ(Box("Edit1")->text(), "码");
}

TEST_F(Window, ALimitedBoxDropsACharacterThatDoesNotFitWhole) {
  const QString die = QString::fromUtf8("\xF0\x9F\x8E\xB2");  // two UTF-16 units
  Box("Edit27")->setText("6");
  Commit(Box("Edit27"), die);
  EXPECT_EQ(Box("Edit27")->text(), "6");
  // A paste without digits goes in as typed ("7" and the die would be digits that are no number,
  // refused whole).
  PasteInto(Box("Edit27"), PasteBy::CtrlV, "a" + die);
  EXPECT_EQ(Box("Edit27")->text(), "6a");
  Box("Edit1")->clear();
  Commit(Box("Edit1"), die);  // room for both halves
  EXPECT_EQ(Box("Edit1")->text(), die);
}

TEST_F(Window, TabLeavesTheOutputAreaLikeAnyBox) {
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  const QString tickets = Output();
  auto* output = form->findChild<QPlainTextEdit*>("Memo1");
  output->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(output, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Button("Button2"));
  output->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(output, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Box("Edit19"));
  EXPECT_EQ(Output(), tickets);
}

TEST_F(Window, PoolListsShowTheirStartAfterEveryWrite) {
  Type("Edit26", "99");
  QTest::keyClick(Box("Edit26"), Qt::Key_Tab);  // a list far wider than its box
  EXPECT_EQ(Box("Edit28")->cursorPosition(), 0);
  Box("Edit1")->setText("98");
  Box("Edit16")->setText("0");
  Box("Edit17")->setText("1");
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  ASSERT_EQ(Excluded(), "98 ");
  EXPECT_EQ(Box("Edit18")->cursorPosition(), 0);
  EXPECT_EQ(Box("Edit28")->cursorPosition(), 0);
}

TEST_F(Window, BoxesShowTextsAsTypedNeverAsMarkup) {
  ModalBoxes boxes;
  Box("Edit1")->setText("05");
  Box("Edit17")->setText("<b>1</b>");
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "'<b>1</b>' is not a valid integer value.");
  EXPECT_EQ(boxes.Seen()[0].format, Qt::PlainText);
}

// The player's round through the context menus.
class Round : public Window {
 public:
  using Choice = testing::MenuChoice;

  // Right-clicks `target` at `at` and goes for the entry named `entry`.
  Choice Choose(QWidget* target, QPoint at, const char* entry,
                std::function<void(QMenu&)> inspect = {}) {
    // As the right-click's press does; the output area's viewport hands the focus on.
    (target->focusProxy() != nullptr ? target->focusProxy() : target)
        ->setFocus(Qt::MouseFocusReason);
    const Choice choice = testing::ContextMenuChooser::Open(target, at, {QString::fromUtf8(entry)},
                                                            std::move(inspect));
    // The off-screen platform leaves no window active once a menu has closed.
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return choice;
  }
  // Shift+F10 in `control`, which has the focus, and the entry named `entry` of the menu.
  Choice ChooseByShiftF10(QWidget* control, const QString& entry) {
    control->setFocus(Qt::OtherFocusReason);  // keeps the caret where it is
    const Choice choice = testing::ContextMenuChooser::OpenBy(
        [control] { QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier); }, {entry});
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return choice;
  }
  // Where the `index`th character of a box's text stands.
  QPoint CharacterAt(Edit* box, int index) {
    const int before = box->cursorPosition();
    box->setCursorPosition(index);
    const QPoint at = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(3, 0);
    box->setCursorPosition(before);
    return at;
  }
  QPoint LineAt(int line) {
    auto* output = form->findChild<QPlainTextEdit*>("Memo1");
    QTextCursor cursor(output->document()->findBlockByNumber(line));
    return output->cursorRect(cursor).center() + QPoint(20, 0);
  }
  // The output area's mouse events, and so its context menu, go to its viewport.
  QWidget* Memo1() { return form->findChild<QPlainTextEdit*>("Memo1")->viewport(); }
  void Pick() { QTest::mouseClick(Button("Button2"), Qt::LeftButton); }
  // A run that excludes just the first box's number: no votes.
  void ExcludeByRun(const char* number) {
    Box("Edit1")->setText(number);
    Box("Edit16")->setText("0");
    Box("Edit17")->setText("1");
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  }
};

// The drag that a press on `source` at `from` and a move away start, caught as the widget
// makes it; what it offered can be read after it ended (the off-screen platform ends it at once).
class DragWatch : public QObject {
 public:
  // The actions the drag offered, or none when no drag started.
  static std::optional<Qt::DropActions> Offered(QWidget* source, QPoint from) {
    DragWatch watch;
    source->installEventFilter(&watch);
    QTest::mousePress(source, Qt::LeftButton, {}, from);
    QTest::mouseMove(source, from + QPoint(QApplication::startDragDistance() + 20, 0));
    QTest::mouseRelease(source, Qt::LeftButton, {}, from + QPoint(1, 0));
    source->removeEventFilter(&watch);
    auto* drag = qobject_cast<QDrag*>(watch.child_.data());
    if (drag == nullptr) return std::nullopt;
    return drag->supportedActions();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded) child_ = static_cast<QChildEvent*>(event)->child();
    return false;
  }

 private:
  QPointer<QObject> child_;
};

TEST_F(Round, DragsOutOfTheOutputAreaAndThePoolListsCopy) {
  Pick();
  ExcludeByRun("05");
  auto* output = form->findChild<QPlainTextEdit*>("Memo1");
  const QString tickets = Output();
  QTextCursor line(output->document()->findBlockByNumber(1));
  line.select(QTextCursor::LineUnderCursor);
  output->setTextCursor(line);
  const auto fromOutput = DragWatch::Offered(Memo1(), LineAt(1));
  ASSERT_TRUE(fromOutput.has_value()) << "no drag out of the output area";
  EXPECT_EQ(*fromOutput, Qt::CopyAction);
  EXPECT_EQ(Output(), tickets);
  EXPECT_FALSE(output->isReadOnly());  // the area stays editable

  for (const char* list : {"Edit18", "Edit28"}) {
    SCOPED_TRACE(list);
    const QString before = Box(list)->text();
    const QPoint onSecond = CharacterAt(Box(list), 1);
    Box(list)->setFocus(Qt::TabFocusReason);
    Box(list)->selectAll();
    const auto fromList = DragWatch::Offered(Box(list), onSecond);
    ASSERT_TRUE(fromList.has_value()) << "no drag out of the list";
    EXPECT_TRUE(*fromList & Qt::CopyAction);
    EXPECT_EQ(Box(list)->text(), before);
  }
}

// A real drag: the off-screen platform ends every drag at once, so this runs on X11 alone.
TEST_F(Round, TextDraggedWithinTheOutputAreaMovesThere) {
  if (QGuiApplication::platformName() == "offscreen") {
    if (qEnvironmentVariableIsSet("QUORVANE_EXPECT_DRAGS")) FAIL() << "no drags here";
    GTEST_SKIP() << "drags end at once on the off-screen platform";
  }
  auto* output = form->findChild<QPlainTextEdit*>("Memo1");
  output->setPlainText("33选6随机选号结果\n01> 01 02 03 04 05 06\n02> 07 08 09 10 11 12");
  // " 02" of the first ticket, dragged to the end of the second.
  QTextCursor selection(output->document()->findBlockByNumber(1));
  selection.setPosition(selection.position() + 6);
  selection.setPosition(selection.position() + 3, QTextCursor::KeepAnchor);
  output->setTextCursor(selection);
  output->setFocus(Qt::MouseFocusReason);
  QTextCursor lineEnd(output->document()->findBlockByNumber(2));
  lineEnd.movePosition(QTextCursor::EndOfBlock);
  const QPoint to = output->cursorRect(lineEnd).center() + QPoint(8, 0);
  selection.setPosition(selection.selectionStart() + 2);
  const QPoint from = output->cursorRect(selection).center();

  // The drag runs its own loop from the move that starts it; the rest of the gesture comes
  // from within that loop.
  QWidget* area = Memo1();
  int step = 0;
  QTimer gesture;
  gesture.setInterval(150);
  QObject::connect(&gesture, &QTimer::timeout, [&] {
    switch (step++) {
      case 0:
        QTest::mouseMove(area, (from + to) / 2);
        break;
      case 1:
      case 2:
        QTest::mouseMove(area, to);
        break;
      default:
        QTest::mouseRelease(area, Qt::LeftButton, {}, to);
        gesture.stop();
        break;
    }
  });
  gesture.start();
  QTest::mousePress(area, Qt::LeftButton, {}, from);
  QTest::mouseMove(area, from + QPoint(QApplication::startDragDistance() + 4, 4));
  (void)QTest::qWaitFor([&] { return !gesture.isActive(); }, 5000);
  QTest::qWait(100);
  EXPECT_EQ(Output(), "33选6随机选号结果\n01> 01 03 04 05 06\n02> 07 08 09 10 11 12 02");
  // One step to undo.
  output->undo();
  EXPECT_EQ(Output(), "33选6随机选号结果\n01> 01 02 03 04 05 06\n02> 07 08 09 10 11 12");
}

TEST_F(Round, ATicketLineFillsTheRowFromTheOutputArea) {
  Pick();
  QStringList numbers = Output().split('\n').at(2).split(' ');
  EXPECT_EQ(numbers.takeFirst(), "02>");
  const Choice fill = Choose(Memo1(), LineAt(2), "fill-row");
  ASSERT_EQ(fill.outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(fill.entries.mid(0, 2), QStringList({"填入筛选框 02>", "逐注筛选全部号码"}));
  EXPECT_EQ(Row(*this).mid(0, 6), numbers);
  EXPECT_EQ(Row(*this).mid(6).join(""), "");
  EXPECT_EQ(QApplication::focusWidget(), Box("Edit1"));
  EXPECT_EQ(Box("Edit1")->selectedText(), numbers[0]);

  EXPECT_EQ(Choose(Memo1(), LineAt(0), "fill-row").outcome, Choice::Outcome::Disabled);  // header
}

TEST_F(Round, EveryTicketIsFilteredInOneStepThatUndoTakesBack) {
  Pick();
  const QString tickets = Output();
  const QString before = Selected();
  ASSERT_EQ(Choose(Memo1(), LineAt(1), "filter-every-ticket").outcome, Choice::Outcome::Chosen);
  const QStringList excluded = Excluded().split(' ', Qt::SkipEmptyParts);
  EXPECT_GE(excluded.size(), 2);
  EXPECT_LE(excluded.size(), 10);  // two a ticket at most
  for (const QString& number : excluded)
    EXPECT_TRUE(tickets.contains(' ' + number)) << number.toStdString();
  QStringList last = tickets.split('\n').last().split(' ');
  last.removeFirst();
  EXPECT_EQ(Row(*this).mid(0, 6), last);
  EXPECT_EQ(QApplication::focusWidget(), Box("Edit1"));

  Box("Edit18")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Box("Edit18"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Excluded(), "");
  EXPECT_EQ(Selected(), before);
}

TEST_F(Round, FilteringWithoutTicketsOnlyTellsThePlayer) {
  ModalBoxes boxes;
  form->findChild<QPlainTextEdit*>("Memo1")->setPlainText("my notes\n5");
  EXPECT_EQ(Choose(Memo1(), LineAt(0), "filter-every-ticket").outcome, Choice::Outcome::Chosen);
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "机选结果中没有可筛选的号码!");
  EXPECT_EQ(Selected(), kAllOfThirtyThree);
}

TEST_F(Round, AnalysingTheTicketsAnswersWithWhatTheyKeep) {
  ModalBoxes boxes;
  auto* output = form->findChild<QPlainTextEdit*>("Memo1");
  // A wheel typed by hand over eight numbers, one line with a number outside 1..33.
  output->setPlainText(
      "01> 01 02 03 04 05 06\n02> 01 02 03 04 07 08\n03> 05 06 07 08 01 02\n04> 01 02 40");
  const Choice choice = Choose(Memo1(), LineAt(0), "analyse-tickets");
  EXPECT_EQ(choice.outcome, Choice::Outcome::Chosen);
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  const std::string answer = boxes.Seen()[0].text.toStdString();
  EXPECT_EQ(choice.entries.mid(1, 3), QStringList({"逐注筛选全部号码", "对奖…", "保号分析…"}));
  // The boxes are 双色球's: the count has its cost.
  EXPECT_TRUE(answer.starts_with("共3注 ¥6，用了8个号码（01 02 03 04 05 06 07 08）\n中6保4　"))
      << answer;
  EXPECT_NE(answer.find("\n中1保1　"), std::string::npos) << answer;
  EXPECT_TRUE(answer.ends_with("有1行没有分析：\n号码不在01到33之间：1行（04）")) << answer;
  EXPECT_EQ(output->toPlainText().count('\n'), 3);  // the output stays as it was

  output->setPlainText("my notes");
  EXPECT_EQ(Choose(Memo1(), LineAt(0), "analyse-tickets").outcome, Choice::Outcome::Chosen);
  boxes.Settle(2);
  ASSERT_EQ(boxes.Seen().size(), 2u);
  EXPECT_EQ(boxes.Seen()[1].text, "机选结果中没有可分析的号码!");
}

TEST_F(Round, UndoTakesBackResetsStepByStep) {
  EXPECT_EQ(Choose(Box("Edit18"), {5, 5}, "undo-pool").outcome, Choice::Outcome::Disabled);
  ExcludeByRun("05");
  ExcludeByRun("12");
  QTest::mouseClick(Button("Button4"), Qt::LeftButton);  // an accidental clear
  ASSERT_EQ(Excluded(), "");
  Box("Edit26")->setFocus(Qt::TabFocusReason);
  Type("Edit26", "20");
  QTest::keyClick(Box("Edit26"), Qt::Key_Tab);  // and a new basic count
  ASSERT_EQ(Selected(), "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 ");

  ASSERT_EQ(Choose(Box("Edit28"), {5, 5}, "undo-pool").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(Selected(), kAllOfThirtyThree);
  EXPECT_EQ(Box("Edit26")->text(), "33");  // the count the lists are built for, with them
  EXPECT_EQ(Choose(Box("Edit18"), {5, 5}, "撤销上一步").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(Excluded(), "05 12 ");
  QTest::keyClick(Box("Edit18"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Excluded(), "05 ");
  Box("Edit28")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Box("Edit28"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Excluded(), "");
  EXPECT_EQ(Choose(Box("Edit18"), {5, 5}, "undo-pool").outcome, Choice::Outcome::Disabled);
}

TEST_F(Round, UndoAndRedoKeepTheBasicCountWithItsLists) {
  const QString oneToTwenty = kAllOfThirtyThree.left(20 * 3);
  ExcludeByRun("03");
  ExcludeByRun("12");
  Box("Edit26")->setFocus(Qt::TabFocusReason);
  Type("Edit26", "20");
  QTest::keyClick(Box("Edit26"), Qt::Key_Tab);
  ASSERT_EQ(Selected(), oneToTwenty);

  const Choice undo = Choose(Box("Edit18"), {5, 5}, "undo-pool");
  ASSERT_EQ(undo.outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(undo.entries.mid(0, 3), QStringList({"移回选定号码", "撤销上一步", "重做上一步"}));
  EXPECT_EQ(Box("Edit26")->text(), "33");
  EXPECT_EQ(Excluded(), "03 12 ");
  QTest::keyClick(Box("Edit18"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Box("Edit26")->text(), "20");
  EXPECT_EQ(Selected(), oneToTwenty);
  QTest::keyClick(Box("Edit18"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Box("Edit26")->text(), "33");
  ExcludeByRun("25");  // the next run works on 1..33, the pick draws from it too
  EXPECT_EQ(Excluded(), "03 12 25 ");
  EXPECT_TRUE(Selected().endsWith("33 "));
  Pick();
  EXPECT_TRUE(Output().startsWith("33选6随机选号结果\n"));

  // Ctrl+Z, then each way to take it back; the basic count follows the lists every time.
  const struct {
    const char* how;
    std::function<void(Round&)> redo;
  } redos[] = {
      {"menu",
       [](Round& r) {
         const Choice redo = r.Choose(r.Box("Edit28"), {5, 5}, "redo-pool");
         EXPECT_EQ(redo.outcome, Choice::Outcome::Chosen);
         EXPECT_EQ(redo.entries.mid(0, 4), QStringList({"用选定号码机选", "用选定号码旋转矩阵…",
                                                        "撤销上一步", "重做上一步"}));
       }},
      {"Ctrl+Shift+Z",
       [](Round& r) {
         QTest::keyClick(r.Box("Edit18"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
       }},
      {"Ctrl+Y",
       [](Round& r) { QTest::keyClick(r.Box("Edit28"), Qt::Key_Y, Qt::ControlModifier); }},
  };
  for (const auto& way : redos) {
    SCOPED_TRACE(way.how);
    Box("Edit18")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Box("Edit18"), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Excluded(), "03 12 ");
    Box("Edit28")->setFocus(Qt::TabFocusReason);
    way.redo(*this);
    EXPECT_EQ(Excluded(), "03 12 25 ");
    EXPECT_EQ(Box("Edit26")->text(), "33");
  }
  ExcludeByRun("07");  // a new change: nothing left to redo
  EXPECT_EQ(Choose(Box("Edit18"), {5, 5}, "redo-pool").outcome, Choice::Outcome::Disabled);
  QTest::keyClick(Box("Edit18"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Excluded(), "03 07 12 25 ");
}

TEST_F(Round, ATicketLongerThanTheRowIsRefusedWhole) {
  ModalBoxes boxes;
  QStringList numbers;
  for (int i = 1; i <= 25; ++i)
    numbers << QString::number(i).rightJustified(2, '0');
  form->findChild<QPlainTextEdit*>("Memo1")->setPlainText("33选25随机选号结果\n01> " +
                                                          numbers.join(' '));
  Box("Edit3")->setText("30");
  const QStringList before = Row(*this);
  EXPECT_EQ(Choose(Memo1(), LineAt(1), "fill-row").outcome, Choice::Outcome::Chosen);
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "只能填入21个号码!");
  EXPECT_EQ(Row(*this), before);
}

TEST_F(Round, TheRowIsEmptiedFromAnyOfItsBoxes) {
  for (const char* name : {"Edit1", "Edit13", "Edit25"}) {
    SCOPED_TRACE(name);
    for (const char* box : kFilterBoxNames)
      Box(box)->setText("07");
    ExcludeByRun("05");
    const QString excluded = Excluded();
    const Choice clear = Choose(Box(name), {5, 5}, "clear-row");
    ASSERT_EQ(clear.outcome, Choice::Outcome::Chosen);
    EXPECT_EQ(clear.entries.value(0), "清空筛选框");
    EXPECT_EQ(Row(*this).join(""), "");
    EXPECT_EQ(QApplication::focusWidget(), Box("Edit1"));
    EXPECT_EQ(Excluded(), excluded);
    Box("Edit18")->setFocus(Qt::TabFocusReason);  // no change of the pool to take back either
    QTest::keyClick(Box("Edit18"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Excluded(), "");
  }
}

TEST_F(Round, UndoIsThereForARunThatExcludedANumberAndThenFailed) {
  ModalBoxes boxes;
  ProcessRandom() = RandomSource([] { return std::uint64_t{1}; });
  const auto clock = qScopeGuard([] { ProcessRandom() = RandomSource(); });
  Box("Edit1")->setText("05");
  Box("Edit2")->setText("ab");
  Box("Edit16")->setText("3");  // three votes: 05 takes two of them, and its pass comes first
  Box("Edit17")->setText("2");
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "'ab' is not a valid integer value.");
  ASSERT_EQ(Excluded(), "05 ");
  EXPECT_EQ(Choose(Box("Edit18"), {5, 5}, "undo-pool").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(Excluded(), "");
}

TEST_F(Round, NumbersTakenBackReturnToTheSelectedList) {
  for (const char* number : {"05", "12", "30"})
    ExcludeByRun(number);
  ASSERT_EQ(Excluded(), "05 12 30 ");
  const Choice back = Choose(Box("Edit18"), CharacterAt(Box("Edit18"), 3), "restore-numbers");
  ASSERT_EQ(back.outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(back.entries.mid(0, 2), QStringList({"移回选定号码 12", "撤销上一步"}));
  EXPECT_EQ(Excluded(), "05 30 ");
  EXPECT_TRUE(Selected().contains("11 12 13 "));

  const QPoint onFive = CharacterAt(Box("Edit18"), 1);
  Box("Edit18")->setSelection(1, 3);  // "5 3": widened to whole numbers
  const Choice both = Choose(Box("Edit18"), onFive, "restore-numbers");
  EXPECT_EQ(both.outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(both.entries.value(0), "移回选定号码 05 30");
  EXPECT_EQ(Excluded(), "");
  EXPECT_EQ(Selected(), kAllOfThirtyThree);
  EXPECT_EQ(Choose(Box("Edit18"), {5, 5}, "restore-numbers").outcome, Choice::Outcome::Disabled);
}

TEST_F(Round, TicketsToBetOnArePickedFromTheSelectedNumbers) {
  for (const char* number : {"05", "12", "30"})
    ExcludeByRun(number);
  const QString excluded = Excluded();
  const Choice pick = Choose(Box("Edit28"), {5, 5}, "pick-from-selected");
  ASSERT_EQ(pick.outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(pick.entries.mid(0, 3),
            QStringList({"用选定号码机选", "用选定号码旋转矩阵…", "撤销上一步"}));
  const QStringList lines = Output().split('\n');
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "选定号码30选6随机选号结果");
  for (const QString& line : lines.mid(1)) {
    QStringList numbers = line.split(' ');
    numbers.removeFirst();
    EXPECT_EQ(numbers.size(), 6);
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 6);
    for (const QString& number : numbers)
      EXPECT_TRUE(Selected().contains(number + ' ')) << number.toStdString();
  }
  EXPECT_EQ(Excluded(), excluded);

  ModalBoxes boxes;
  Box("Edit27")->setText("31");
  EXPECT_EQ(Choose(Box("Edit28"), {5, 5}, "pick-from-selected").outcome, Choice::Outcome::Chosen);
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "每注选号个数不能大于选定号码个数!");
  EXPECT_EQ(Output(), lines.join('\n'));
}

// A pick, from the button or from the selected numbers, replaces the output area as one step of
// the area's own undo: tickets typed in by hand (bought elsewhere, for 对奖) are one Ctrl+Z away,
// and Ctrl+Shift+Z brings the pick back.
TEST_F(Round, APickIsOneUndoFromWhatTheOutputAreaHeld) {
  QPlainTextEdit* area = form->findChild<QPlainTextEdit*>("Memo1");
  const std::function<void()> picks[] = {
      [&] { QTest::mouseClick(form->findChild<QPushButton*>("Button2"), Qt::LeftButton); },
      [&] {
        ASSERT_EQ(Choose(Box("Edit28"), {5, 5}, "pick-from-selected").outcome,
                  Choice::Outcome::Chosen);
      },
  };
  for (const auto& pick : picks) {
    area->setPlainText("");
    area->setFocus();
    QTest::keyClicks(area, "01 02 03 04 05 06");
    pick();
    const QString picked = area->toPlainText();
    ASSERT_TRUE(picked.contains(QStringLiteral("随机选号结果")));
    area->setFocus();
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(area->toPlainText(), "01 02 03 04 05 06");
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(area->toPlainText(), picked);
  }
}

// What a screen reader hears as the keyboard walks down every enabled entry of `menu`: for
// each step, the focus event that the menu sends to the accessibility layer, read as the bridge
// to the desktop's bus reads it (the platform here has no bus, so the event is made as the menu
// makes it).
QStringList HeardWalkingDown(QMenu& menu) {
  QStringList heard;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator() || !action->isEnabled()) continue;
    QTest::keyClick(&menu, Qt::Key_Down);
    QAccessibleEvent focus(&menu, QAccessible::Focus);
    focus.setChild(static_cast<int>(menu.actions().indexOf(menu.activeAction())));
    QAccessibleInterface* entry = focus.accessibleInterface();
    if (entry == nullptr || !entry->isValid()) {
      heard << QStringLiteral("(no valid source)");
    } else if (entry->parent() == nullptr || entry->parent()->object() != &menu) {
      heard << QStringLiteral("(outside its menu) ") + entry->text(QAccessible::Name);
    } else {
      heard << entry->text(QAccessible::Name).section(QLatin1Char('\t'), 0, 0);
    }
  }
  return heard;
}

// The enabled entries of `menu` as they read.
QStringList EnabledEntries(const QMenu& menu) {
  QStringList entries;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator() && action->isEnabled()) entries << testing::EntryText(action);
  }
  return entries;
}

TEST_F(Round, AScreenReaderHearsEveryEntryOnEveryOpening) {
  Pick();
  ExcludeByRun("05");
  ExcludeByRun("12");
  const QString label = Output().split('\n').at(2).section(' ', 0, 0);
  const struct {
    QWidget* target;
    QPoint at;
    QStringList first;
  } menus[] = {
      {Memo1(), LineAt(2), {"填入筛选框 " + label, "逐注筛选全部号码"}},
      {Box("Edit18"), CharacterAt(Box("Edit18"), 4), {"移回选定号码 12", "撤销上一步"}},
      {Box("Edit28"), {5, 5}, {"用选定号码机选", "用选定号码旋转矩阵…"}},
  };
  for (const auto& menu : menus) {
    for (int opening = 1; opening <= 3; ++opening) {
      SCOPED_TRACE(menu.target->objectName().toStdString() + ", opening " +
                   std::to_string(opening));
      QStringList heard;
      QStringList shown;
      const Choice choice = Choose(menu.target, menu.at, "none", [&](QMenu& open) {
        heard = HeardWalkingDown(open);
        shown = EnabledEntries(open);
      });
      EXPECT_EQ(choice.entries.mid(0, 2), menu.first);
      ASSERT_GE(shown.size(), 2);
      EXPECT_EQ(heard, shown);
    }
  }
}

// The faces that draw `text` in `font`, as a menu lays its entry out.
QSet<QString> FacesDrawing(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QSet<QString> faces;
  for (const QGlyphRun& run : layout.glyphRuns())
    faces << run.rawFont().familyName();
  return faces;
}

// The faces that `font` names, as they are found on this system; not those that the system
// falls back on for characters the named ones lack.
QSet<QString> FacesNamed(const QFont& font) {
  QSet<QString> faces = {QRawFont::fromFont(font).familyName()};
  for (const QString& family : font.families())
    faces << QRawFont::fromFont(QFont(family)).familyName();
  return faces;
}

TEST_F(Round, TheProgramsEntriesAreDrawnInTheMenusOwnFaces) {
  Pick();
  ExcludeByRun("05");
  const struct {
    QWidget* target;
    QPoint at;
  } menus[] = {{Memo1(), LineAt(1)}, {Box("Edit18"), {5, 5}}, {Box("Edit28"), {5, 5}}};
  for (const auto& menu : menus) {
    SCOPED_TRACE(menu.target->objectName().toStdString());
    int entries = 0;
    Choose(menu.target, menu.at, "none", [&](QMenu& open) {
      const QSet<QString> named = FacesNamed(open.font());
      for (const QAction* action : open.actions()) {
        if (action->isSeparator()) continue;
        ++entries;
        const QFont font = action->font().resolve(open.font());
        const QString entry = testing::EntryText(action);
        EXPECT_EQ(font, open.font()) << entry.toStdString();
        for (const QString& face : FacesDrawing(entry, font)) {
          EXPECT_TRUE(named.contains(face)) << (entry + " is drawn in " + face + ", not in " +
                                                QStringList(named.begin(), named.end()).join(", "))
                                                   .toStdString();
        }
      }
    });
    EXPECT_GE(entries, 4);
  }
}

TEST_F(Round, ShiftF10OpensTheFocusedControlsMenuAtItsCaret) {
  Pick();
  auto* output = form->findChild<QPlainTextEdit*>("Memo1");
  QStringList third = Output().split('\n').at(3).split(' ');
  third.removeFirst();
  output->setTextCursor(QTextCursor(output->document()->findBlockByNumber(3)));
  const Choice fill = ChooseByShiftF10(output, "fill-row");
  ASSERT_EQ(fill.outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(Row(*this).mid(0, 6), third);  // the caret's line, wherever the mouse is

  for (const char* number : {"05", "12", "30"})
    ExcludeByRun(number);
  Box("Edit18")->setFocus(Qt::TabFocusReason);
  Box("Edit18")->setCursorPosition(7);  // in "30"
  const Choice back = ChooseByShiftF10(Box("Edit18"), "restore-numbers");
  ASSERT_EQ(back.outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(back.entries.value(0), "移回选定号码 30");
  EXPECT_EQ(Excluded(), "05 12 ");

  // Any other box has Qt's menu by the same key.
  Box("Edit16")->setText("1520");
  const Choice all = ChooseByShiftF10(Box("Edit16"), QLineEdit::tr("Select All"));
  ASSERT_EQ(all.outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(Box("Edit16")->selectedText(), "1520");

  // F10 alone, or with another modifier, opens nothing.
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::NoModifier),
        Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
    EXPECT_EQ(testing::ContextMenuChooser::OpenBy(
                  [&] { QTest::keyClick(Box("Edit16"), Qt::Key_F10, modifiers); },
                  {QLineEdit::tr("Select All")})
                  .outcome,
              Choice::Outcome::NoMenu);
  }
}

// A ticket's second zone (after "+") never lands in the filter row, however it is pasted: the
// row takes the first zone only, and the boxes after it are emptied.
TEST_F(Window, ASecondZoneIsNeverPastedIntoTheRow) {
  for (PasteBy how : EveryWayToPaste()) {
    SCOPED_TRACE(Name(how));
    PasteInto(Box("Edit1"), how, "01> 03 09 14 22 27 31 + 08");
    EXPECT_EQ(Row(*this).join(','), "03,09,14,22,27,31" + QString(15, ','));
    Box("Edit9")->setText("11");
    PasteInto(Box("Edit4"), how, QStringLiteral("02 04 05 07 10 12 13+０８ 16"));  // a 复式
    EXPECT_EQ(Row(*this).join(','), "03,09,14,02,04,05,07,10,12,13" + QString(11, ','));
    PasteInto(Box("Edit1"), how, "33选6随机选号结果\r\n01> 01 02 03 04 05 + 11 12\r\n");
    EXPECT_EQ(Row(*this).join(','), "01,02,03,04,05" + QString(16, ','));
  }
}

// 填入筛选框 and 逐注筛选全部号码 take the first zone of each line: a second-zone number is
// never put in the row nor voted out of the pool.
TEST_F(Round, ASecondZoneNeverReachesTheRowNorThePool) {
  form->findChild<QPlainTextEdit*>("Memo1")->setPlainText(
      "33选6随机选号结果\n01> 03 09 14 22 27 31 + 08\n02> 01 02 04 05 06 07 + 08 16");
  ASSERT_EQ(Choose(Memo1(), LineAt(1), "fill-row").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(Row(*this).join(','), "03,09,14,22,27,31" + QString(15, ','));
  Box("Edit17")->setText("6");  // every number of a ticket voted out
  ASSERT_EQ(Choose(Memo1(), LineAt(1), "filter-every-ticket").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(Excluded(), "01 02 03 04 05 06 07 09 14 22 27 31 ");
  EXPECT_TRUE(Selected().contains("08 ") && Selected().contains("16 ")) << Selected().toStdString();
  EXPECT_EQ(Row(*this).join(','), "01,02,04,05,06,07" + QString(15, ','));
}

}  // namespace
}  // namespace quorvane::ui

/*
 * Compares a freshly built main window with what it should look like and how it should behave for
 * keyboard and screen reader users. The fixture builds a new `TForm1` for each test, and controls
 * are looked up by object name, so a renamed control fails here even if it looks the same.
 * `kControls` holds places, texts and colours; the row of filter boxes, the tab order, the fonts,
 * the accessible names and the drawn group frames have tests of their own. A change to the layout
 * needs the matching change in these tables.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionGroupBox>

#include <map>

#include "testing/FilterBoxNames.h"
#include "ui/window/TForm1.h"

namespace quorvane::ui {
namespace {

// The window as it must be drawn, written out independently of the layout table it is built from.
struct Expected {
  // The object name the control is found by; `parent` is the object name of the widget directly
  // around it.
  const char* name = nullptr;
  const char* parent = nullptr;
  // Relative to the parent, as `QWidget::geometry()` gives it, so moving a group box does not
  // change the entries of the controls inside it.
  QRect geometry;
  const char* text = nullptr;
  int maxLength = 32767;  // Qt's "no limit"
  bool readOnly = false;
  // Entries that name no colour are expected in red; only `Label7` and `Edit18` ask for blue.
  QColor ink = Qt::red;
};

const QColor kBlue = Qt::blue;

// clang-format off
const Expected kControls[] = {
    {"GroupBox2", "Form1",     {8, 5, 340, 313},   "第一步（机选号码）"},
    {"GroupBox1", "Form1",     {8, 321, 673, 104}, "第二步（筛选号码）"},
    {"GroupBox3", "Form1",     {347, 5, 334, 313}, "使用说明"},
    {"Memo1",     "GroupBox2", {8, 13, 232, 292},  ""},
    {"Label5",    "GroupBox2", {248, 13, 72, 12},  "基本号码个数"},
    {"Edit26",    "GroupBox2", {248, 29, 72, 18},  "33", 2},
    {"Label6",    "GroupBox2", {248, 52, 72, 12},  "每注选几个号"},
    {"Edit27",    "GroupBox2", {248, 69, 72, 18},  "6", 2},
    {"Label4",    "GroupBox2", {248, 92, 48, 12},  "机选注数"},
    {"Edit19",    "GroupBox2", {248, 109, 72, 18}, "5"},
    {"Button2",   "GroupBox2", {248, 135, 72, 25}, "随机选号"},
    {"Label9",    "GroupBox2", {272, 176, 29, 30}, "好"},
    {"Label10",   "GroupBox2", {272, 208, 29, 30}, "运"},
    {"Label11",   "GroupBox2", {272, 240, 29, 30}, "气"},
    {"Button3",   "GroupBox2", {249, 280, 75, 25}, "退出系统"},
    {"Label1",    "GroupBox1", {8, 16, 84, 12},    "需要筛选的号码"},
    {"Label2",    "GroupBox1", {522, 16, 24, 12},  "基数"},
    {"Edit16",    "GroupBox1", {522, 32, 41, 18},  "1000"},
    {"Button1",   "GroupBox1", {610, 32, 51, 19},  "筛选"},
    {"Label3",    "GroupBox1", {570, 16, 24, 12},  "个数"},
    {"Edit17",    "GroupBox1", {566, 32, 41, 18},  "2"},
    {"Label7",    "GroupBox1", {8, 59, 48, 12},    "排除号码", 32767, false, kBlue},
    {"Edit18",    "GroupBox1", {58, 56, 549, 18},  "", 32767, true, kBlue},
    {"Label8",    "GroupBox1", {8, 81, 48, 12},    "选定号码"},
    {"Edit28",    "GroupBox1", {58, 78, 549, 18},  "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 ", 32767, true},
    {"Button4",   "GroupBox1", {610, 56, 51, 41},  "清空"},
    {"Label12",   "GroupBox3", {16, 24, 144, 12},  "第一步：机选若干注号码；"},
    {"Label13",   "GroupBox3", {16, 45, 300, 12},  "第二步：将机选出的号码逐注输入到筛选器中进行筛选；"},
    {"Label14",   "GroupBox3", {16, 68, 300, 12},  "第三步：筛选结束后，系统记录了选定号码，再从这些号"},
    {"Label15",   "GroupBox3", {16, 89, 144, 12},  "码中组成若干注进行投注；"},
    {"Label16",   "GroupBox3", {16, 112, 84, 22},  "关键是："},
    {"Label17",   "GroupBox3", {37, 143, 266, 14}, "怎么设置筛选器中的基数和个数两个参数！"},
    {"Label19",   "GroupBox3", {16, 168, 84, 22},  "经验值："},
    {"Label20",   "GroupBox3", {40, 197, 70, 14},  "基数＝1520"},
    {"Label21",   "GroupBox3", {144, 197, 49, 14}, "个数＝2"},
    {"Label18",   "GroupBox3", {16, 224, 300, 12}, "您在使用时应不断总结经验，将这两个参数调整到合理！"},
    {"Label22",   "GroupBox3", {16, 248, 36, 12},  "联系我"},
};
// clang-format on

QString TextOf(const QWidget* widget) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) return memo->toPlainText();
  // Differs from the empty string, so a control of an unforeseen class fails the comparison even
  // where the table expects no text.
  return QStringLiteral("<no text>");
}

class FormLayout : public ::testing::Test {
 protected:
  // Searches at any depth below the form and gives null when no widget has the name.
  QWidget* Control(const char* name) const {
    return form.findChild<QWidget*>(QString::fromLatin1(name));
  }
  TForm1 form;
};

TEST_F(FormLayout, ControlsStandWhereTheyBelongWithTheirTexts) {
  for (const Expected& e : kControls) {
    SCOPED_TRACE(e.name);
    const QWidget* control = Control(e.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(e.parent));
    EXPECT_EQ(control->geometry(), e.geometry);
    EXPECT_EQ(TextOf(control), QString::fromUtf8(e.text));
    // Line edits paint their text with the palette's `Text` colour. The other controls, the memo
    // among them, are checked by `WindowText`.
    const QPalette::ColorRole role =
        qobject_cast<const QLineEdit*>(control) != nullptr ? QPalette::Text : QPalette::WindowText;
    EXPECT_EQ(control->palette().color(role), e.ink);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
      EXPECT_EQ(edit->maxLength(), e.maxLength);
      EXPECT_EQ(edit->isReadOnly(), e.readOnly);
    }
  }
}

TEST_F(FormLayout, FilterRowIsOneLineOfTwoCharacterBoxes) {
  // Boxes are 25 wide but start 24 apart, so neighbours overlap by one pixel and their borders
  // fall together: the first covers 8 to 32, the second starts at 32.
  int left = 8;
  for (const char* name : kFilterBoxNames) {
    SCOPED_TRACE(name);
    auto* box = qobject_cast<QLineEdit*>(Control(name));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), QRect(left, 32, 25, 18));
    EXPECT_EQ(box->parentWidget()->objectName(), "GroupBox1");
    EXPECT_EQ(box->maxLength(), 2);
    EXPECT_TRUE(box->text().isEmpty());
    left += 24;
  }
}

TEST_F(FormLayout, TabWalksTheControlsInOrderAndWrapsAround) {
  // The order differs from the places on screen: `Memo1` comes after the three number boxes, and
  // `Edit17` after `Button1`, which stands to its right.
  std::vector<QString> expected = {"Edit26", "Edit27", "Edit19", "Memo1", "Button2", "Button3"};
  for (const char* name : kFilterBoxNames)
    expected.emplace_back(name);
  for (const char* name : {"Edit16", "Button1", "Edit17", "Edit18", "Edit28", "Button4"}) {
    expected.emplace_back(name);
  }
  QWidget* widget = Control("Edit26");
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->objectName(), expected[i]) << "stop " << i;
    // The focus chain also holds widgets that Tab does not stop at, such as labels, so these are
    // stepped over.
    do {
      widget = widget->nextInFocusChain();
    } while (widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) == 0);
  }
  // The loop moves on once more after the last stop, so `widget` must be back at the start.
  EXPECT_EQ(widget->objectName(), "Edit26");
}

TEST_F(FormLayout, TextsUseTheirFonts) {
  const struct {
    const char* name;
    const char* family;
    int pixels;
  } cases[] = {
      {"GroupBox1", "宋体", 12},   {"Edit26", "宋体", 12},      {"Button2", "宋体", 12},
      {"Label9", "华文行楷", 29},  {"Label11", "华文行楷", 29}, {"Label16", "华文行楷", 21},
      {"Label19", "华文行楷", 21}, {"Label17", "宋体", 14},     {"Label21", "宋体", 14},
      {"Label23", "宋体", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QFont font = Control(c.name)->font();
    // `family()` is the name that was asked for, not the face found for it; the next test looks at
    // that. `pixelSize()` would be -1 for a font set in points.
    EXPECT_EQ(font.family(), QString::fromUtf8(c.family));
    EXPECT_EQ(font.pixelSize(), c.pixels);
  }
}

TEST_F(FormLayout, ChineseFontsResolveToRealFaces) {
  // Without substitutes fontconfig would hand the Song texts whatever Han face it likes best.
  EXPECT_TRUE(QFontInfo(Control("Label5")->font()).family().contains("Ming") ||
              QFontInfo(Control("Label5")->font()).family().contains("SimSun") ||
              QFontInfo(Control("Label5")->font()).family().contains("Serif CJK"))
      << QFontInfo(Control("Label5")->font()).family().toStdString();
  // `QFontInfo` describes the font actually used. A Kai face is accepted in place of 华文行楷, as it
  // is also a brush style.
  const QString brush = QFontInfo(Control("Label9")->font()).family();
  EXPECT_TRUE(brush.contains("Kai") || brush.contains("Xingkai")) << brush.toStdString();
}

TEST_F(FormLayout, WindowIsFixedAndCaptioned) {
  EXPECT_EQ(form.windowTitle(), "QuorvaneV" QUORVANE_VERSION);
  EXPECT_EQ(form.size(), QSize(688, 433));
  // Equal limits are what keep the window from being resized.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowSystemMenuHint);
  // Goes through the buttons the form really holds, so a new one is checked without being listed
  // here.
  for (auto* button : form.findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isDefault() || button->autoDefault())
        << button->objectName().toStdString();
  }
}

TEST_F(FormLayout, LabelsNameTheirBoxes) {
  const std::pair<const char*, const char*> captions[] = {
      {"Label5", "Edit26"}, {"Label6", "Edit27"}, {"Label4", "Edit19"}, {"Label2", "Edit16"},
      {"Label3", "Edit17"}, {"Label7", "Edit18"}, {"Label8", "Edit28"},
  };
  for (const auto& [label, box] : captions) {
    SCOPED_TRACE(label);
    EXPECT_EQ(qobject_cast<QLabel*>(Control(label))->buddy(), Control(box));
    // The box has to repeat its caption as accessible name, so changing a label's text means
    // changing both.
    EXPECT_EQ(Control(box)->accessibleName(), qobject_cast<QLabel*>(Control(label))->text());
  }
  // Stands apart from the table because `Label1` captions the whole row: its buddy is the first
  // box, but that box's accessible name also carries its place number.
  EXPECT_EQ(qobject_cast<QLabel*>(Control("Label1"))->buddy(), Control("Edit1"));
}

TEST_F(FormLayout, ScreenReadersCanTellEveryControlApart) {
  for (int place = 1; place <= 21; ++place) {
    // Places count from 1, the array from 0: `Edit1`, the first box, is "需要筛选的号码 1".
    EXPECT_EQ(Control(kFilterBoxNames[place - 1])->accessibleName(),
              QString("需要筛选的号码 %1").arg(place));
  }
  EXPECT_EQ(Control("Memo1")->accessibleName(), "随机选号结果");

  std::map<QString, QString> named;  // accessible name -> control
  for (const QWidget* control : form.findChildren<QWidget*>()) {
    // Widgets that cannot take the focus, such as plain labels, need no name of their own.
    if (control->focusPolicy() == Qt::NoFocus) continue;
    // Without an accessible name the `text` property stands in, which for a button is its caption.
    const QString name = control->accessibleName().isEmpty() ? control->property("text").toString()
                                                             : control->accessibleName();
    EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
    // `emplace` leaves an existing entry alone and returns it, so on a duplicate `at->second` is
    // the control that had the name first and the message can give both.
    const auto [at, fresh] = named.emplace(name, control->objectName());
    EXPECT_TRUE(fresh) << name.toStdString() << ": " << at->second.toStdString() << " and "
                       << control->objectName().toStdString();
  }
}

TEST_F(FormLayout, GroupBoxCaptionsStandOnTheirFrameLine) {
  for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox3"}) {
    SCOPED_TRACE(name);
    auto* group = qobject_cast<QGroupBox*>(Control(name));
    QStyleOptionGroupBox option;
    option.initFrom(group);
    // The style measures the caption from this text, so it must be set before the label's
    // rectangle is asked for.
    option.text = group->title();
    const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, group);
    const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxFrame, group);
    // The frame's top line has to run through the height of the caption, neither above nor below
    // it.
    EXPECT_TRUE(caption.top() < frame.top() && frame.top() < caption.bottom());
    EXPECT_LT(caption.left(), 16);  // near the left

    // The line is drawn up to the caption and resumes after it, with the caption's gap between.
    const QImage drawn = group->grab().toImage();
    // A point near the right end, away from the caption, gives the line's colour for the
    // comparisons below. Three pixels further down the colour must differ, or the sample would be
    // plain background.
    const QRgb line = drawn.pixel(frame.right() - 8, frame.top());
    EXPECT_NE(line, drawn.pixel(frame.right() - 8, frame.top() + 3));
    // Two pixels before the caption the line is still there, one pixel inside it is interrupted,
    // and three pixels past its last column it has resumed.
    EXPECT_EQ(drawn.pixel(caption.left() - 2, frame.top()), line);
    EXPECT_NE(drawn.pixel(caption.left() + 1, frame.top()), line);
    EXPECT_EQ(drawn.pixel(caption.right() + 3, frame.top()), line);
  }
}

}  // namespace
}  // namespace quorvane::ui

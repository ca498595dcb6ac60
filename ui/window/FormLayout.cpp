/*
 * Turns tables of controls, captions, spoken names and tab order into the live widgets of a
 * window. BuildControls walks the control table once, creating each widget under a parent it has
 * already made and noting it in a map by name. Captions, spoken names and tab order are then
 * applied through that map, and TakeWidgets draws typed pointers from it. The filter boxes' rows,
 * spoken names, tab stops and pointers all follow FilterBoxNames, so that one list decides their
 * order.
 */
#include "ui/window/FormLayout.h"

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <map>
#include <stdexcept>

#include "ui/widgets/Button.h"
#include "ui/widgets/Edit.h"
#include "ui/widgets/Memo.h"

namespace quorvane::ui {

namespace {

using enum ControlKind;

const QString kSong = QStringLiteral("宋体");
const QString kBrush = QStringLiteral("华文行楷");

// Edit16 to Edit19 are skipped because those names belong to other boxes. The list has 15 + 6 = 21
// names, and TakeWidgets reads kFilterEntries of them with at(), so too short a list would throw
// there.
std::vector<std::string> MakeFilterBoxNames() {
  std::vector<std::string> names;
  for (int i = 1; i <= 15; ++i)
    names.push_back("Edit" + std::to_string(i));
  for (int i = 20; i <= 25; ++i)
    names.push_back("Edit" + std::to_string(i));
  return names;
}

// One row at top 32, a box every 24 pixels from the left (so neighbours share an edge pixel).
void AddFilterRow(std::vector<ControlSpec>& controls) {
  // The first box covers pixels 8 to 32 and the next starts at 32; the twenty-first starts at 8 +
  // 20 * 24 = 488, and ends clear of Edit16 at 522.
  int left = 8;
  for (const std::string& name : FilterBoxNames()) {
    // PasteGuard::InsertFirstLine takes a box with a limit of 2 or less to hold one number; a
    // higher limit would make it insert a pasted line instead.
    controls.push_back({name, Edit, "GroupBox1", left, 32, 25, 18, {}, {.maxLength = 2}});
    left += 24;
  }
}

// Positions count from the parent's corner: Edit26 at 248, 29 in GroupBox2 at 8, 5 lands at 256,
// 34 in the window. BuildControls looks parents up as it goes, so a child listed before its group
// box would throw. Later siblings are stacked above earlier ones, hence Shape1 comes before the
// labels drawn on it.
std::vector<ControlSpec> MakeFormControls() {
  // clang-format off
  std::vector<ControlSpec> controls = {
    // name        kind      parent       left top  width height  text
    {"GroupBox2", GroupBox, "",            8,   5,  340, 313, "第一步（机选号码）"},
    {"GroupBox1", GroupBox, "",            8, 321,  673, 104, "第二步（筛选号码）"},
    {"GroupBox3", GroupBox, "",          347,   5,  334, 313, "使用说明"},

    // Step one, the random pick.
    {"Memo1",     Memo,     "GroupBox2",   8,  13,  232, 292},
    {"Label5",    Label,    "GroupBox2", 248,  13,   72,  12, "基本号码个数"},
    {"Edit26",    Edit,     "GroupBox2", 248,  29,   72,  18, "33", {.maxLength = 2}},
    {"Label6",    Label,    "GroupBox2", 248,  52,   72,  12, "每注选几个号"},
    {"Edit27",    Edit,     "GroupBox2", 248,  69,   72,  18, "6", {.maxLength = 2}},
    {"Label4",    Label,    "GroupBox2", 248,  92,   48,  12, "机选注数"},
    {"Edit19",    Edit,     "GroupBox2", 248, 109,   72,  18, "5"},
    {"Button2",   Button,   "GroupBox2", 248, 135,   72,  25, "随机选号"},
    {"Label9",    Label,    "GroupBox2", 272, 176,   29,  30, "好", {.ink = Ink::Red, .face = Face::Brush29}},
    {"Label10",   Label,    "GroupBox2", 272, 208,   29,  30, "运", {.ink = Ink::Red, .face = Face::Brush29}},
    {"Label11",   Label,    "GroupBox2", 272, 240,   29,  30, "气", {.ink = Ink::Red, .face = Face::Brush29}},
    {"Button3",   Button,   "GroupBox2", 249, 280,   75,  25, "退出系统"},

    // Step two, the filter; its row of boxes is added below.
    {"Label1",    Label,    "GroupBox1",   8,  16,   84,  12, "需要筛选的号码"},
    {"Label2",    Label,    "GroupBox1", 522,  16,   24,  12, "基数"},
    {"Edit16",    Edit,     "GroupBox1", 522,  32,   41,  18, "1000"},
    {"Button1",   Button,   "GroupBox1", 610,  32,   51,  19, "筛选"},
    {"Label3",    Label,    "GroupBox1", 570,  16,   24,  12, "个数"},
    {"Edit17",    Edit,     "GroupBox1", 566,  32,   41,  18, "2"},
    {"Label7",    Label,    "GroupBox1",   8,  59,   48,  12, "排除号码", {.ink = Ink::Blue}},
    {"Edit18",    Edit,     "GroupBox1",  58,  56,  549,  18, {}, {.readOnly = true, .ink = Ink::Blue}},
    {"Label8",    Label,    "GroupBox1",   8,  81,   48,  12, "选定号码"},
    {"Edit28",    Edit,     "GroupBox1",  58,  78,  549,  18, {}, {.readOnly = true}},
    {"Button4",   Button,   "GroupBox1", 610,  56,   51,  41, "清空"},

    // The usage notes, drawn on a white sheet that lies behind them.
    {"Shape1",    Shape,    "GroupBox3",   6,  13,  321, 292},
    {"Label12",   Label,    "GroupBox3",  16,  24,  144,  12, "第一步：机选若干注号码；"},
    {"Label13",   Label,    "GroupBox3",  16,  45,  300,  12, "第二步：将机选出的号码逐注输入到筛选器中进行筛选；"},
    {"Label14",   Label,    "GroupBox3",  16,  68,  300,  12, "第三步：筛选结束后，系统记录了选定号码，再从这些号"},
    {"Label15",   Label,    "GroupBox3",  16,  89,  144,  12, "码中组成若干注进行投注；"},
    {"Label16",   Label,    "GroupBox3",  16, 112,   84,  22, "关键是：", {.ink = Ink::Red, .face = Face::Brush21}},
    {"Label17",   Label,    "GroupBox3",  37, 143,  266,  14, "怎么设置筛选器中的基数和个数两个参数！", {.ink = Ink::Red, .face = Face::Song14}},
    {"Label19",   Label,    "GroupBox3",  16, 168,   84,  22, "经验值：", {.ink = Ink::Red, .face = Face::Brush21}},
    {"Label20",   Label,    "GroupBox3",  40, 197,   70,  14, "基数＝1520", {.ink = Ink::Red, .face = Face::Song14}},
    {"Label21",   Label,    "GroupBox3", 144, 197,   49,  14, "个数＝2", {.ink = Ink::Red, .face = Face::Song14}},
    {"Label18",   Label,    "GroupBox3",  16, 224,  300,  12, "您在使用时应不断总结经验，将这两个参数调整到合理！"},
    {"Label22",   Label,    "GroupBox3",  16, 248,   36,  12, "联系我"},
    {"Label23",   Label,    "GroupBox3",  16, 270,  276,  12, "邮箱：help@quorvane.example 即时通讯：20260815"},
  };
  // clang-format on
  AddFilterRow(controls);
  return controls;
}

// Both names of a pair must be in the control table, the first as a Label, since BuildControls
// casts it unchecked. A label has one buddy, so Label1, which heads the whole filter row, points
// at the first box.
const std::vector<Caption> kCaptions = {
    {"Label5", "Edit26"}, {"Label6", "Edit27"}, {"Label4", "Edit19"}, {"Label1", "Edit1"},
    {"Label2", "Edit16"}, {"Label3", "Edit17"}, {"Label7", "Edit18"}, {"Label8", "Edit28"},
};

// The number spoken is the box's place in the row, not the one in its name: Edit20 is sixteenth
// and is read with 16.
std::vector<SpokenName> MakeFormSpokenNames() {
  std::vector<SpokenName> names = {{"Memo1", QStringLiteral("随机选号结果")}};
  int place = 0;
  for (const std::string& box : FilterBoxNames()) {
    names.push_back({box, QStringLiteral("需要筛选的号码 %1").arg(++place)});
  }
  return names;
}

// Qt's default walk follows creation order, which would put the filter row last because its boxes
// are created last; this list places it between the two steps.
std::vector<std::string> MakeFormTabOrder() {
  std::vector<std::string> order = {"Edit26", "Edit27", "Edit19", "Memo1", "Button2", "Button3"};
  for (const std::string& name : FilterBoxNames())
    order.push_back(name);
  for (const char* name : {"Edit16", "Button1", "Edit17", "Edit18", "Edit28", "Button4"}) {
    order.emplace_back(name);
  }
  return order;
}

// Sizes are in pixels, not points, to match the layout's geometry: the 29-pixel face has to fit
// labels 30 pixels high.
QFont FontFor(Face face) {
  const auto font = [](const QString& family, int pixels) {
    QFont made(family);
    made.setPixelSize(pixels);
    return made;
  };
  switch (face) {
    case Face::Song14:
      return font(kSong, 14);
    case Face::Brush21:
      return font(kBrush, 21);
    case Face::Brush29:
      return font(kBrush, 29);
    case Face::Inherit:
      break;
  }
  return font(kSong, 12);  // the window's own, which every group box passes on
}

// The three roles cover labels, text boxes and buttons, so one function serves them all. Set on a
// group box, the colour passes down to children whose ink is Inherit, which is why that case must
// leave the palette untouched.
void ApplyInk(QWidget& widget, Ink ink) {
  if (ink == Ink::Inherit) return;
  const QColor colour = ink == Ink::Red ? QColor(Qt::red) : QColor(Qt::blue);
  QPalette palette = widget.palette();
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, colour);
  }
  widget.setPalette(palette);
}

// A new ControlKind needs a case here: BuildControls uses the result without a null check. Length
// limit and read-only state are applied to Edit rows alone, and a Memo or Shape row's text is
// ignored.
QWidget* CreateControl(const ControlSpec& row, QWidget* parent) {
  switch (row.kind) {
    case GroupBox: {
      auto* group = new QGroupBox(row.text, parent);
      group->setFont(FontFor(Face::Inherit));
      ApplyInk(*group, Ink::Red);
      return group;
    }
    case Edit: {
      auto* edit = new ui::Edit(row.text, parent);
      // Zero stands for no limit in the table, but setMaxLength(0) would let nothing be typed.
      if (row.look.maxLength > 0) edit->setMaxLength(row.look.maxLength);
      edit->setReadOnly(row.look.readOnly);
      // The pool's lists are there to be read and copied: a selection in one drags out as a copy
      // (a read-only box never gives its text away).
      edit->setDragEnabled(row.look.readOnly);
      return edit;
    }
    case Memo:
      return new ui::Memo(parent);
    case Label:
      return new QLabel(row.text, parent);
    case Button: {
      auto* button = new ui::Button(row.text, parent);
      // In a QDialog push buttons are auto-default unless told otherwise, and Enter in a box could
      // then press one.
      button->setAutoDefault(false);
      return button;
    }
    case Shape: {
      auto* sheet = new QFrame(parent);
      sheet->setFrameStyle(QFrame::Box | QFrame::Plain);
      sheet->setLineWidth(1);
      QPalette palette = sheet->palette();
      palette.setColor(QPalette::Window, Qt::white);
      // A plain frame draws its border in WindowText, which would otherwise be the red inherited
      // from the group box.
      palette.setColor(QPalette::WindowText, Qt::black);
      sheet->setPalette(palette);
      sheet->setAutoFillBackground(true);
      return sheet;
    }
  }
  return nullptr;
}

}  // namespace

const std::vector<ControlSpec>& FormControls() {
  static const std::vector<ControlSpec> controls = MakeFormControls();
  return controls;
}

const std::vector<Caption>& FormCaptions() { return kCaptions; }

const std::vector<SpokenName>& FormSpokenNames() {
  static const std::vector<SpokenName> names = MakeFormSpokenNames();
  return names;
}

const std::vector<std::string>& FormTabOrder() {
  static const std::vector<std::string> order = MakeFormTabOrder();
  return order;
}

// Other tables call this while they are being built; a static local is made on first call, so the
// order of those calls does not matter.
const std::vector<std::string>& FilterBoxNames() {
  static const std::vector<std::string> names = MakeFilterBoxNames();
  return names;
}

namespace {

// The control `name` of `built`, which must be a `Control`.
template <typename Control>
Control* Take(const std::map<std::string, QWidget*>& built, const std::string& name) {
  // A missing name and a widget of another class both end as null here, so one test catches
  // either.
  const auto found = built.find(name);
  auto* control = found == built.end() ? nullptr : qobject_cast<Control*>(found->second);
  if (control == nullptr) {
    throw std::logic_error("the layout has no " +
                           std::string(Control::staticMetaObject.className()) + " " + name);
  }
  return control;
}

FormWidgets TakeWidgets(const std::map<std::string, QWidget*>& built) {
  FormWidgets widgets{};
  for (int position = 0; position < kFilterEntries; ++position) {
    widgets.filterBoxes[position] = Take<ui::Edit>(built, FilterBoxNames().at(position));
  }
  widgets.Edit16 = Take<ui::Edit>(built, "Edit16");
  widgets.Edit17 = Take<ui::Edit>(built, "Edit17");
  widgets.Edit18 = Take<ui::Edit>(built, "Edit18");
  widgets.Edit19 = Take<ui::Edit>(built, "Edit19");
  widgets.Edit26 = Take<ui::Edit>(built, "Edit26");
  widgets.Edit27 = Take<ui::Edit>(built, "Edit27");
  widgets.Edit28 = Take<ui::Edit>(built, "Edit28");
  widgets.Memo1 = Take<ui::Memo>(built, "Memo1");
  widgets.Button1 = Take<ui::Button>(built, "Button1");
  widgets.Button2 = Take<ui::Button>(built, "Button2");
  widgets.Button3 = Take<ui::Button>(built, "Button3");
  widgets.Button4 = Take<ui::Button>(built, "Button4");
  return widgets;
}

}  // namespace

FormWidgets BuildControls(QWidget& form) {
  std::map<std::string, QWidget*> built;
  for (const ControlSpec& row : FormControls()) {
    QWidget* parent = row.parent.empty() ? &form : built.at(row.parent);
    QWidget* control = CreateControl(row, parent);
    control->setObjectName(QString::fromStdString(row.name));
    control->setGeometry(row.left, row.top, row.width, row.height);
    if (row.look.face != Face::Inherit) control->setFont(FontFor(row.look.face));
    ApplyInk(*control, row.look.ink);
    built[row.name] = control;
  }
  for (const Caption& caption : FormCaptions()) {
    auto* label = static_cast<QLabel*>(built.at(caption.label));
    QWidget* box = built.at(caption.box);
    label->setBuddy(box);
    box->setAccessibleName(label->text());
  }
  // This must follow the captions: Edit1 has just been given Label1's bare text, and its numbered
  // name has to replace it.
  for (const SpokenName& spoken : FormSpokenNames()) {
    built.at(spoken.control)->setAccessibleName(spoken.name);
  }
  // Each call places one control after its predecessor, so the pairs must run front to back for
  // the chain to hold.
  const std::vector<std::string>& order = FormTabOrder();
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(built.at(order[i - 1]), built.at(order[i]));
  }
  // By now every widget is a child of the form, so if this throws, the form still owns and deletes
  // them.
  return TakeWidgets(built);
}

}  // namespace quorvane::ui

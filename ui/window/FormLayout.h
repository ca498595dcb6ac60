#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

#include "core/forms/FilterForm.h"
#include "core/program/Version.h"

class QWidget;

namespace quorvane::ui {

class Button;
class Edit;
class Memo;

// The main window's layout, as data: every control with its place, size, text and look.
// Pixels are at 96 dots per inch; Qt scales them on denser screens.
//
// The names here are the program's own, and the whole code uses them: a control is named by its
// kind and a running number (Edit1..Edit28, Label1..Label23, Button1..Button4,
// GroupBox1..GroupBox3, Memo1, Shape1), a handler by its control and event (Button1Click,
// Edit26Exit) or FormCreate, and the window is TForm1. The boxes that matter most: Edit1..Edit15
// and Edit20..Edit25 the row of filter boxes, Edit16 the votes, Edit17 the passes, Edit18 the
// excluded list, Edit19 the number of tickets, Edit26 the range 1..N, Edit27 the numbers a
// ticket, Edit28 the selected list, Memo1 the output area; Button1 filters, Button2 picks,
// Button3 ends the program, Button4 clears.

inline constexpr int kClientWidth = 688;
inline constexpr int kClientHeight = 433;
inline const QString kFormCaption = QStringLiteral("QuorvaneV") + QLatin1String(kVersion);

enum class ControlKind { GroupBox, Edit, Memo, Label, Button, Shape };

// Text colour; Inherit takes the parent's (red inside every group box).
enum class Ink { Inherit, Red, Blue };

// Inherit is the parent's: "宋体" at 12 pixels.
enum class Face { Inherit, Song14, Brush21, Brush29 };

struct Look {
  int maxLength = 0;  // 0: no limit
  bool readOnly = false;
  Ink ink = Ink::Inherit;
  Face face = Face::Inherit;
};

struct ControlSpec {
  std::string name;
  ControlKind kind;
  std::string parent;  // empty: the window itself
  int left, top, width, height;
  QString text = {};
  Look look = {};
};

// A label and the box it names, for screen readers and the keyboard.
struct Caption {
  std::string label;
  std::string box;
};

// What a screen reader calls a control where its caption would not tell it apart: the filter
// boxes share one caption, and the output area has none.
struct SpokenName {
  std::string control;
  QString name;
};

// All controls, parents before children, each parent's children bottom-most first.
const std::vector<ControlSpec>& FormControls();

const std::vector<Caption>& FormCaptions();

const std::vector<SpokenName>& FormSpokenNames();

// The keyboard's walk through the window's controls, from the one that starts with the focus.
const std::vector<std::string>& FormTabOrder();

// The filter boxes in entry order, which is also their order on screen, left to right.
const std::vector<std::string>& FilterBoxNames();

// The controls the window's handlers work with, as BuildControls made them.
struct FormWidgets {
  std::array<Edit*, kFilterEntries> filterBoxes;  // Edit1..Edit15, Edit20..Edit25
  Edit* Edit16;
  Edit* Edit17;
  Edit* Edit18;
  Edit* Edit19;
  Edit* Edit26;
  Edit* Edit27;
  Edit* Edit28;
  Memo* Memo1;
  Button* Button1;
  Button* Button2;
  Button* Button3;
  Button* Button4;
};

// Builds every control as a child of `form`, named as in the table, and sets the tab order.
// A control the window needs that the table lacks, or has as another kind, throws
// std::logic_error, in every build.
FormWidgets BuildControls(QWidget& form);

}  // namespace quorvane::ui

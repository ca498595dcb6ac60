#pragma once

#include <QString>

#include <string>
#include <vector>

#include "Version.h"

class QWidget;

namespace quorvane::ui {

// The main window's layout, as data: every control with its place, size, text and look.
// Pixels are at 96 dots per inch; Qt scales them on denser screens.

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

// All controls, parents before children, each parent's children bottom-most first.
const std::vector<ControlSpec>& FormControls();

const std::vector<Caption>& FormCaptions();

// The keyboard's walk through the window's controls, from the one that starts with the focus.
const std::vector<std::string>& FormTabOrder();

// The filter boxes in entry order, which is also their order on screen, left to right.
const std::vector<std::string>& FilterBoxNames();

// Builds every control as a child of `form`, named as in the table, and sets the tab order.
void BuildControls(QWidget& form);

}  // namespace quorvane::ui

#pragma once

#include <QPushButton>

namespace quorvane::ui {

// A push button that Return and the keypad's Enter press when it has the focus, as Space does:
// the classic desktop convention. It never becomes the window's default button, so Enter in a
// box still presses nothing.
class Button : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quorvane::ui

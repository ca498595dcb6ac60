#pragma once

#include <QProxyStyle>

namespace quorvane::ui {

// The window's look: Fusion, the same on every desktop so that the fixed pixel layout fits
// everywhere, except that a group box's caption stands on its top frame line, which it
// interrupts near the left, as on the classic desktops the layout was drawn for (Fusion puts the
// caption above the frame).
class FormStyle : public QProxyStyle {
 public:
  FormStyle();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};

}  // namespace quorvane::ui

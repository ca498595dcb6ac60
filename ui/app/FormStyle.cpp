/*
 * Redraws captioned group boxes and leaves everything else to Fusion. The geometry comes from
 * subControlRect, and drawComplexControl asks it for the same caption and frame rectangles, so
 * what is drawn agrees with what the style reports to its callers. Both use the same test for a
 * captioned box and have to keep doing so.
 */
#include "ui/app/FormStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace quorvane::ui {

namespace {

// Where the caption starts, and the gap it leaves in the line on either side of its text.
constexpr int kCaptionLeft = 6;
constexpr int kCaptionGap = 2;

}  // namespace

FormStyle::FormStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect FormStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || box == nullptr || box->text.isEmpty()) {
    return QProxyStyle::subControlRect(control, option, part, widget);
  }
  const int captionHeight = box->fontMetrics.height();
  switch (part) {
    case SC_GroupBoxLabel:
      // The gap is counted on both sides: a text 40 pixels wide gets a rectangle of 44, starting 6
      // pixels in.
      return {box->rect.left() + kCaptionLeft, box->rect.top(),
              box->fontMetrics.horizontalAdvance(box->text) + 2 * kCaptionGap, captionHeight};
    case SC_GroupBoxFrame:
      // The top edge drops by half the caption's height, so the line runs through the middle of
      // the text: 8 pixels down for a height of 16.
      return box->rect.adjusted(0, captionHeight / 2, 0, 0);
    default:
      return QProxyStyle::subControlRect(control, option, part, widget);
  }
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || box == nullptr || box->text.isEmpty()) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
  const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);

  // A flat frame: one thin line, which Fusion's own frame (drawn below the caption) is not.
  painter->save();
  // Cutting the caption out of the clip is what interrupts the line. The clip has to be undone by
  // restore() before the text is drawn, or the text would be clipped away too.
  painter->setClipRegion(QRegion(box->rect).subtracted(caption));
  painter->setPen(box->palette.color(QPalette::Mid));
  painter->setBrush(Qt::NoBrush);
  // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it is
  // shrunk to stay inside the box.
  painter->drawRect(frame.adjusted(0, 0, -1, -1));
  painter->restore();

  drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
               box->state & State_Enabled, box->text, QPalette::WindowText);
}

}  // namespace quorvane::ui

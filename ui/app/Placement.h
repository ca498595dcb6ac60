#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quorvane::ui {

// The top-left corner of a frame of size `frame` centred in `available`. A frame larger than the
// area keeps its top-left corner inside it, so that the title bar can always be grabbed.
QPoint CentredPosition(const QRect& available, const QSize& frame);

// Centres a top-level window's frame, title bar included, on the available area of its screen.
// The frame's size is known only once the window manager has framed the window, so it centres
// once more then.
void CentreOnDesktop(QWidget& window);

}  // namespace quorvane::ui

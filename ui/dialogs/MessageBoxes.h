#pragma once

#include <QString>

class QWidget;

namespace quorvane::ui {

// The information box: modal, centred on the screen, the application title, no icon, one OK.
void ShowInformationBox(QWidget* owner, const QString& text);

// The error box: modal, centred on the screen, the application title, an error icon, one OK.
// Its owner is named rather than taken from the active window: after a file dialog, or under
// wine, none may be active, and a box without an owner falls behind the window it blocks.
void ShowErrorBox(QWidget* owner, const QString& text);

}  // namespace quorvane::ui

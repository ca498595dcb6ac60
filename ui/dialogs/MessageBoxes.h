#pragma once

#include <QString>

class QWidget;

namespace quorvane::ui {

// The information box: modal, centred on the screen, the application title, no icon, one OK.
void ShowInformationBox(QWidget* owner, const QString& text);

// The error box: modal, centred on the screen, the application title, an error icon, one OK.
void ShowErrorBox(const QString& text);

}  // namespace quorvane::ui

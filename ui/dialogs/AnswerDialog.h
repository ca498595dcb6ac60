#pragma once

#include "ui/dialogs/CentredDialog.h"

namespace quorvane::ui {

// An answer too long for a message box (every line of a file that was not taken, say): the text
// read-only, to scroll through and copy, and one button that closes it.
class AnswerDialog : public CentredDialog {
 public:
  AnswerDialog(QWidget* owner, const QString& title, const QString& text);
};

}  // namespace quorvane::ui

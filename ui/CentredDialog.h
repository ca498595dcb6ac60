#pragma once

#include <QDialog>

namespace quorvane::ui {

// A dialog of the program's own: modal, titled, of one size (its layout's) with a frame to match,
// and centred on the screen as the message boxes are, once its size is known.
class CentredDialog : public QDialog {
 public:
  CentredDialog(QWidget* owner, const QString& title);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace quorvane::ui

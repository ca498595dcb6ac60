#pragma once

#include <QDialog>

class QDialogButtonBox;

namespace quorvane::ui {

// A dialog of the program's own: modal, titled, of one size (its layout's) with a frame to match,
// and centred on the screen as the message boxes are, once its size is known.
class CentredDialog : public QDialog {
 public:
  CentredDialog(QWidget* owner, const QString& title);

 protected:
  void showEvent(QShowEvent* event) override;

  // 确定 and 取消 (OK and Cancel in the desktop's language), bound to accept() and reject(). The
  // box is not their focus proxy: as one it counts as focused itself whenever a button has the
  // focus, and a screen reader then announces a nameless panel along with the button.
  QDialogButtonBox* OkCancelButtons();
};

}  // namespace quorvane::ui

#include "ui/dialogs/CentredDialog.h"

#include <QDialogButtonBox>

#include "ui/app/Placement.h"

namespace quorvane::ui {

CentredDialog::CentredDialog(QWidget* owner, const QString& title) : QDialog(owner) {
  setWindowTitle(title);
  setModal(true);
  // Each dialog is laid out to one size, so its frame has no sizing border: Windows would offer
  // sizing arrows on it that size nothing, and under wine the window manager draws a sizing
  // handle below the dialog. Other platforms take the fixed size from the layout alone.
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

QDialogButtonBox* CentredDialog::OkCancelButtons() {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->setFocusProxy(nullptr);
  connect(buttons, &QDialogButtonBox::accepted, this, &CentredDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CentredDialog::reject);
  return buttons;
}

void CentredDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnDesktop(*this);
}

}  // namespace quorvane::ui

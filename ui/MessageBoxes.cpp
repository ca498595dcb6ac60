#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "Application.h"

namespace quorvane::ui {

namespace {

// A message box's size is known only once it is shown, so it centres itself then.
class CentredMessageBox : public QMessageBox {
 public:
  CentredMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* owner)
      : QMessageBox(icon, kApplicationTitle, text, QMessageBox::Ok, owner) {
    setTextFormat(Qt::PlainText);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (const QScreen* shown = screen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(shown->availableGeometry().center());
      move(frame.topLeft());
    }
  }
};

void ShowModal(QMessageBox::Icon icon, const QString& text, QWidget* owner) {
  CentredMessageBox box(icon, text, owner);
  box.exec();
}

}  // namespace

void ShowInformationBox(QWidget* owner, const QString& text) {
  ShowModal(QMessageBox::NoIcon, text, owner);
}

void ShowErrorBox(const QString& text) {
  ShowModal(QMessageBox::Critical, text, QApplication::activeWindow());
}

}  // namespace quorvane::ui

#include "ui/dialogs/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/app/Application.h"
#include "ui/app/Placement.h"

namespace quorvane::ui {

namespace {

// Room beside the title for the window manager's icon and buttons, so that it shows the whole
// title rather than cutting it short.
constexpr int kTitleBarExtras = 200;

// A message box's size is known only once it is shown, so it centres itself then.
class CentredMessageBox : public QMessageBox {
 public:
  CentredMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* owner)
      : QMessageBox(icon, kApplicationTitle, text, QMessageBox::Ok, owner) {
    setTextFormat(Qt::PlainText);
    // QMessageBox sizes itself to its layout; a spacer across the bottom keeps it wide enough.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
      const int width = fontMetrics().horizontalAdvance(kApplicationTitle) + kTitleBarExtras;
      grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                    grid->rowCount(), 0, 1, grid->columnCount());
    }
    for (QAbstractButton* answer : buttons())
      answer->installEventFilter(this);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    CentreOnDesktop(*this);
  }

  // A Return still held from the press that opened the box repeats into it: it must not answer
  // the box before the player has seen it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    return IsRepeatedEnter(event) || QMessageBox::eventFilter(watched, event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (IsRepeatedEnter(event)) return;
    QMessageBox::keyPressEvent(event);
  }

 private:
  static bool IsRepeatedEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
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

void ShowErrorBox(QWidget* owner, const QString& text) {
  ShowModal(QMessageBox::Critical, text, owner);
}

}  // namespace quorvane::ui

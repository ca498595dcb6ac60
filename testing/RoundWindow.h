#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QtTest/QTest>

#include <functional>
#include <memory>

#include "testing/ContextMenus.h"
#include "ui/widgets/Edit.h"
#include "ui/window/TForm1.h"

// Texts in failure messages as the player would read them.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace quorvane::testing {

// Plays the player's part in a dialog of the window: when a dialog named `name` opens, runs
// `play` on it inside the dialog's own loop, once that loop has started.
class DialogPlayer : public QObject {
 public:
  DialogPlayer(QString name, std::function<void(QDialog&)> play)
      : name_(std::move(name)), play_(std::move(play)) {
    qApp->installEventFilter(this);
  }
  ~DialogPlayer() override { qApp->removeEventFilter(this); }

  int Opened() const { return opened_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || watched->objectName() != name_) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr) return false;
    ++opened_;
    QMetaObject::invokeMethod(
        dialog,
        [this, dialog = QPointer<QDialog>(dialog)] {
          if (dialog.isNull()) return;
          // As a window manager would, once the dialog is up.
          dialog->activateWindow();
          EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
          play_(*dialog);
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  QString name_;
  std::function<void(QDialog&)> play_;
  int opened_ = 0;
};

// The window shown and active, and its context menus within reach.
class RoundWindow : public ::testing::Test {
 public:
  using Choice = MenuChoice;

  void SetUp() override {
    form = std::make_unique<ui::TForm1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  ui::Edit* Box(const char* name) const {
    return form->findChild<ui::Edit*>(QString::fromLatin1(name));
  }
  QPlainTextEdit* OutputArea() const { return form->findChild<QPlainTextEdit*>("Memo1"); }
  QString Output() const { return OutputArea()->toPlainText(); }

  // Right-clicks `target` at `at` and goes for the entry named `entry`; `inspect`, when given,
  // sees the menu first.
  Choice Choose(QWidget* target, QPoint at, const char* entry,
                std::function<void(QMenu&)> inspect = {}) {
    (target->focusProxy() != nullptr ? target->focusProxy() : target)
        ->setFocus(Qt::MouseFocusReason);
    const Choice choice =
        ContextMenuChooser::Open(target, at, {QString::fromUtf8(entry)}, std::move(inspect));
    // The off-screen platform leaves no window active once a menu or a box has closed, and the
    // error box of a failed action opens only once the loop runs again.
    for (int attempt = 0; attempt < 3 && !form->isActiveWindow(); ++attempt) {
      form->activateWindow();
      (void)QTest::qWaitForWindowActive(form.get(), 1000);
    }
    EXPECT_TRUE(form->isActiveWindow());
    return choice;
  }
  // The output area's context menu, opened on its first line.
  Choice ChooseInOutput(const char* entry, std::function<void(QMenu&)> inspect = {}) {
    QTextCursor cursor(OutputArea()->document()->firstBlock());
    return Choose(OutputArea()->viewport(), OutputArea()->cursorRect(cursor).center(), entry,
                  std::move(inspect));
  }
  Choice ChooseInSelected(const char* entry) { return Choose(Box("Edit28"), {5, 5}, entry); }

  std::unique_ptr<ui::TForm1> form;
};

}  // namespace quorvane::testing

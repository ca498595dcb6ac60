#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <functional>

namespace quorvane::testing {

// What became of a context-menu entry the player went for.
struct MenuChoice {
  enum class Outcome { NoMenu, Missing, Disabled, Chosen };
  Outcome outcome = Outcome::NoMenu;
  QStringList entries;  // the menu as it read, separators left out
};

// An entry as the menu shows it: "&Paste\tCtrl+V" reads "Paste".
inline QString EntryText(const QAction* action) {
  QString text = action->text().section(QLatin1Char('\t'), 0, 0);
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return text;
}

// Opens `target`'s context menu as a right-click at `at` does (the press itself, which moves
// the focus, is the caller's) and goes for the entry that any of `names` names (its object name
// or its text as shown): chooses it with the keyboard when it is enabled, else closes the menu
// with Escape. The menu runs its own loop, so the choice is made from inside it.
class ContextMenuChooser : public QObject {
 public:
  // `inspect`, when given, sees the menu as it opened, before the choice.
  static MenuChoice Open(QWidget* target, QPoint at, const QStringList& names,
                         std::function<void(QMenu&)> inspect = {}) {
    return OpenBy(
        [&] {
          QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
          QCoreApplication::sendEvent(target, &event);
        },
        names, std::move(inspect));
  }

  // The same, with the menu opened by `open` (a key press, say).
  static MenuChoice OpenBy(const std::function<void()>& open, const QStringList& names,
                           std::function<void(QMenu&)> inspect = {}) {
    ContextMenuChooser chooser(names, std::move(inspect));
    open();
    // A menu run by exec() is closed by now; one merely popped up (the output area's) waits for
    // the loop to choose from it.
    (void)QTest::qWaitFor(
        [&] { return chooser.picked_ || QApplication::activePopupWidget() == nullptr; }, 5000);
    return chooser.choice_;
  }

  ~ContextMenuChooser() override { qApp->removeEventFilter(this); }

 private:
  ContextMenuChooser(QStringList names, std::function<void(QMenu&)> inspect)
      : names_(std::move(names)), inspect_(std::move(inspect)) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr || choice_.outcome != MenuChoice::Outcome::NoMenu) return false;
    choice_.outcome = MenuChoice::Outcome::Missing;
    QMetaObject::invokeMethod(
        menu,
        [chooser = QPointer<ContextMenuChooser>(this), menu] {
          if (!chooser.isNull()) chooser->Pick(menu);
        },
        Qt::QueuedConnection);
    return false;
  }

  void Pick(QMenu* menu) {
    picked_ = true;
    if (inspect_) inspect_(*menu);
    QAction* wanted = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      choice_.entries << EntryText(action);
      if (wanted == nullptr &&
          (names_.contains(action->objectName()) || names_.contains(EntryText(action)))) {
        wanted = action;
      }
    }
    if (wanted != nullptr && wanted->isEnabled()) {
      choice_.outcome = MenuChoice::Outcome::Chosen;
      menu->setActiveAction(wanted);
      QTest::keyClick(menu, Qt::Key_Return);
      return;
    }
    if (wanted != nullptr) choice_.outcome = MenuChoice::Outcome::Disabled;
    QTest::keyClick(menu, Qt::Key_Escape);
  }

  QStringList names_;
  std::function<void(QMenu&)> inspect_;
  MenuChoice choice_;
  bool picked_ = false;
};

}  // namespace quorvane::testing

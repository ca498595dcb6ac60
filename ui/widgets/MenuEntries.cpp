/*
 * Inserts entries and submenus ahead of a menu's existing actions; each goes directly before one
 * separator, so they keep the order of the calls.
 */
#include "ui/widgets/MenuEntries.h"

#include <QAction>
#include <QMenu>

namespace quorvane::ui {

// In an empty menu value(0) is null, and the separator is then appended instead of inserted.
MenuEntries::MenuEntries(QMenu& menu)
    : menu_(menu), separator_(menu.insertSeparator(menu.actions().value(0))) {}

QAction& MenuEntries::Add(const char* name, const QString& text, std::function<void()> handler) {
  auto* entry = new QAction(text, &menu_);
  entry->setObjectName(QString::fromLatin1(name));
  QObject::connect(entry, &QAction::triggered, &menu_, std::move(handler));
  menu_.insertAction(separator_, entry);
  return *entry;
}

QMenu& MenuEntries::AddMenu(const char* name, const QString& text) {
  auto* submenu = new QMenu(text, &menu_);
  submenu->setObjectName(QString::fromLatin1(name));
  submenu->menuAction()->setObjectName(QString::fromLatin1(name));
  menu_.insertMenu(separator_, submenu);
  return *submenu;
}

}  // namespace quorvane::ui

#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenu;

namespace quorvane::ui {

// The program's own entries of a context menu, put first into it as it opens and set off from
// Qt's entries below them by a separator.
//
// Every entry is a new action that the menu owns, made for this opening only. An action kept for
// the window's life and inserted into each new menu outlives the menu it was last shown in, and
// Qt's accessibility layer, which remembers one interface per action, then hands a screen reader
// the first menu's item, bound to a menu long gone: from the second opening on, the entries are
// not heard. An action that dies with its menu takes that interface with it.
class MenuEntries {
 public:
  explicit MenuEntries(QMenu& menu);

  // Adds an entry below those added before. `name` is its object name, what tests and scripts
  // find it by; `text` is what the player reads and hears; `handler` runs when it is chosen.
  QAction& Add(const char* name, const QString& text, std::function<void()> handler);

  // Adds a submenu below those added before, for the caller to fill; the menu owns it.
  QMenu& AddMenu(const char* name, const QString& text);

 private:
  QMenu& menu_;
  QAction* separator_;
};

}  // namespace quorvane::ui

#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

namespace quorvane::testing {

// Every object of an accessibility tree whose state says it has the focus, by role and name:
// what a screen reader's bridge reads out when the focus moves.
inline QStringList FocusedInTree(QAccessibleInterface* node) {
  QStringList focused;
  if (node->state().focused)
    focused << QStringLiteral("%1 %2").arg(node->role()).arg(node->text(QAccessible::Name));
  for (int i = 0; i < node->childCount(); ++i)
    focused << FocusedInTree(node->child(i));
  return focused;
}

}  // namespace quorvane::testing

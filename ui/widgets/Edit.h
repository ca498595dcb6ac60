#pragma once

#include <QLineEdit>

#include "core/forms/TextBox.h"

class QMenu;

namespace quorvane::ui {

// A single-line edit box that the core reads and writes, and that tells when the player leaves it.
class Edit : public QLineEdit, public TextBox {
  Q_OBJECT

 public:
  explicit Edit(const QString& text = {}, QWidget* parent = nullptr);

  std::string Text() const override;
  void SetText(std::string_view text) override;

  // Moves the keyboard focus here with the whole text selected, as Tab does, so that what the
  // player types next replaces it rather than running into the two-character limit.
  void TakeFocus();

  // The blank-separated words of the selection, widened to whole words, or else the word at
  // `position` (in the box's coordinates); none when it falls between words.
  QStringList WordsAt(QPoint position);

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  // The keyboard focus moved from this box to another control of its window: by Tab, Shift+Tab,
  // a click or the program. Not when the window merely loses activation or a popup opens.
  void exited();

  // The context menu is built and about to open at `position` (in the box's coordinates);
  // listeners may add or change its entries.
  void menuOpening(QMenu* menu, QPoint position);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace quorvane::ui

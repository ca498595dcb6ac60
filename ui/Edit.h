#pragma once

#include <QLineEdit>

#include "TextBox.h"

namespace quorvane::ui {

// A single-line edit box that the core reads and writes, and that tells when the player leaves it.
class Edit : public QLineEdit, public TextBox {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  std::string Text() const override;
  void SetText(std::string_view text) override;

  // From now on a paste (the keys or the context menu) is offered through `pasting` instead of
  // being inserted; the listener may still insert it with PlainPaste.
  void RoutePastes() { routePastes_ = true; }
  void PlainPaste() { paste(); }

 signals:
  // The keyboard focus moved from this box to another control of its window: by Tab, Shift+Tab,
  // a click or the program. Not when the window merely loses activation or a popup opens.
  void exited();

  void pasting(const QString& text);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void OfferPaste();

  bool routePastes_ = false;
};

}  // namespace quorvane::ui

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QMenu;

namespace quorvane::ui {

class Edit;

// Every way text is pasted into a single-line box goes through here, so that all of them behave
// alike: the paste keys (Ctrl+V, Shift+Insert), the context menu's Paste, a middle-click with the
// X selection and text dropped on the box. Qt inserts such text as it is, line breaks included,
// and each of these ways reaches the text by a road of its own, so each is caught here.
class PasteGuard : public QObject {
 public:
  // Takes the whole pasted text once the box's cursor stands where it goes.
  using Handler = std::function<void(const QString& text)>;

  // Guards `box` (which owns the guard). Without a handler the box takes the text's first
  // filled line, as every single-line field does.
  static void Install(Edit& box, Handler handler = {});

  // Inserts the first line of `text` that holds something other than blanks at the cursor,
  // replacing the selection, as typing it would, without the blanks around it when it is one
  // number. A box of a short length limit holds one number: a number pasted there takes the
  // place of its text, past the punctuation around it; digits that are no one number, or a
  // number longer than the box, are refused and the player told why.
  static void InsertFirstLine(QLineEdit& box, const QString& text);

  // Puts `text` in place of the box's whole text, as typing it over a selection of all would.
  static void Replace(QLineEdit& box, const QString& text);

  // Tells the player why a paste into `box` was not taken; a beep until the window says how.
  using Teller = std::function<void(QLineEdit& box, const QString& why)>;
  static void TellRefusalsBy(Teller teller);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PasteGuard(Edit& box, Handler handler);
  void Paste(const QString& text);
  void RedirectMenuPaste(QMenu* menu);

  Edit& box_;
  Handler handler_;
};

}  // namespace quorvane::ui

#pragma once

#include <QPlainTextEdit>

#include "TextBox.h"

namespace quorvane::ui {

// The multi-line output area. It takes each new text whole: one layout pass, not one per line.
class Memo : public QPlainTextEdit, public TextBox {
  Q_OBJECT

 public:
  explicit Memo(QWidget* parent = nullptr);

  std::string Text() const override;
  void SetText(std::string_view text) override;
};

}  // namespace quorvane::ui

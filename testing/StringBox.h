#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/forms/TextBox.h"

namespace quorvane {

// A box with no window behind it, which counts its writes so that a test can tell an action
// that wrote nothing from one that wrote the same text again.
class StringBox final : public TextBox {
 public:
  StringBox() = default;
  explicit StringBox(std::string text) : text_(std::move(text)) {}

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override {
    text_ = text;
    ++writes_;
  }
  int Writes() const { return writes_; }

 private:
  std::string text_;
  int writes_ = 0;
};

}  // namespace quorvane

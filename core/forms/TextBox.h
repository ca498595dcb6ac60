#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// A piece of text the player can see: an edit box, the output area. The core reads and writes
// the window only through these, one whole text at a time, so that it never needs a display.
class TextBox {
 public:
  virtual ~TextBox() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
};

}  // namespace quorvane

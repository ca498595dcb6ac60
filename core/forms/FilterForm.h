#pragma once

#include <string_view>

#include "core/forms/PoolTexts.h"
#include "core/forms/TextBox.h"

namespace quorvane {

inline constexpr int kFilterEntries = 21;

// What a filter run sees of the window.
class FilterForm {
 public:
  virtual ~FilterForm() = default;
  // 0..20 in box order: Edit1..Edit15, then Edit20..Edit25.
  virtual TextBox& Entry(int position) = 0;
  virtual TextBox& Base() = 0;                              // Edit16, the number of votes B
  virtual TextBox& Count() = 0;                             // Edit17, the number of passes K
  virtual PoolTexts Pool() = 0;                             // Edit26, Edit18, Edit28
  virtual void ShowInformation(std::string_view text) = 0;  // the modal information box
  virtual void FocusFirstEntry() = 0;                       // move the keyboard focus to Edit1
};

}  // namespace quorvane

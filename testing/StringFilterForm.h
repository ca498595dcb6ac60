#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/filter/NumberPool.h"
#include "core/filter/VotingFilter.h"
#include "testing/StringBox.h"

namespace quorvane {

// A filter form with no window behind it. It starts as the window does: default base and count, a
// basic count of 33 and a freshly reset pool.
class StringFilterForm final : public FilterForm {
 public:
  StringFilterForm() { ResetPool(Pool()); }

  TextBox& Entry(int position) override { return entries.at(position); }
  TextBox& Base() override { return base; }
  TextBox& Count() override { return count; }
  PoolTexts Pool() override { return {basicCount, excluded, selected}; }
  void ShowInformation(std::string_view text) override { information.emplace_back(text); }
  void FocusFirstEntry() override { ++focusMoves; }

  // Fills the boxes from the first on with `texts` and empties the rest.
  void SetTicket(const std::vector<std::string>& texts) {
    for (int position = 0; position < kFilterEntries; ++position) {
      entries[position].SetText(position < static_cast<int>(texts.size()) ? texts[position] : "");
    }
  }

  std::array<StringBox, kFilterEntries> entries;
  StringBox base{"1000"};
  StringBox count{"2"};
  StringBox basicCount{"33"};
  StringBox excluded;
  StringBox selected;
  std::vector<std::string> information;  // every information box shown, in order
  int focusMoves = 0;
};

}  // namespace quorvane

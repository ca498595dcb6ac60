#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/forms/FilterForm.h"

namespace quorvane {

// The filter's view of a form, on copies of its texts: runs made on it change nothing the
// player sees until WriteBack, and nothing at all if it is dropped.
class CopiedForm final : public FilterForm {
 public:
  explicit CopiedForm(FilterForm& form);

  TextBox& Entry(int position) override { return entries_.at(position); }
  TextBox& Base() override { return base_; }
  TextBox& Count() override { return count_; }
  PoolTexts Pool() override { return {basicCount_, excluded_, selected_}; }
  void ShowInformation(std::string_view text) override { form_.ShowInformation(text); }
  void FocusFirstEntry() override { focusMoved_ = true; }

  // Brings the form up to date with the copies, as the runs would have left it, writing only the
  // boxes whose text changed.
  void WriteBack() const;

 private:
  // A box's text held aside, remembering the box it came from.
  class CopiedText final : public TextBox {
   public:
    explicit CopiedText(TextBox& box) : box_(box), text_(box.Text()), original_(text_) {}

    std::string Text() const override { return text_; }
    void SetText(std::string_view text) override { text_ = text; }

    void WriteBack() const {
      if (text_ != original_) box_.SetText(text_);
    }

   private:
    TextBox& box_;
    std::string text_;
    const std::string original_;
  };

  template <std::size_t... Positions>
  static std::array<CopiedText, kFilterEntries> CopyEntries(FilterForm& form,
                                                            std::index_sequence<Positions...>) {
    return {CopiedText(form.Entry(Positions))...};
  }

  FilterForm& form_;
  std::array<CopiedText, kFilterEntries> entries_;
  CopiedText base_;
  CopiedText count_;
  CopiedText basicCount_;
  CopiedText excluded_;
  CopiedText selected_;
  bool focusMoved_ = false;
};

}  // namespace quorvane

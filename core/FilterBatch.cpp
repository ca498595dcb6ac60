#include "FilterBatch.h"

#include <array>

#include "TicketPaste.h"

namespace quorvane {

namespace {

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

// The filter's view of a form, on copies of its texts.
class CopiedForm final : public FilterForm {
 public:
  explicit CopiedForm(FilterForm& form)
      : form_(form),
        entries_(CopyEntries(form)),
        base_(form.Base()),
        count_(form.Count()),
        basicCount_(form.Pool().basicCount),
        excluded_(form.Pool().excluded),
        selected_(form.Pool().selected) {}

  TextBox& Entry(int position) override { return entries_.at(position); }
  TextBox& Base() override { return base_; }
  TextBox& Count() override { return count_; }
  PoolTexts Pool() override { return {basicCount_, excluded_, selected_}; }
  void ShowInformation(std::string_view text) override { form_.ShowInformation(text); }
  void FocusFirstEntry() override { focusMoved_ = true; }

  // Brings the form up to date with the copies, as the runs would have left it.
  void WriteBack() const {
    for (const CopiedText& entry : entries_)
      entry.WriteBack();
    for (const CopiedText* text : {&base_, &count_, &basicCount_, &excluded_, &selected_})
      text->WriteBack();
    if (focusMoved_) form_.FocusFirstEntry();
  }

 private:
  template <std::size_t... Positions>
  static std::array<CopiedText, kFilterEntries> CopyEntries(FilterForm& form,
                                                            std::index_sequence<Positions...>) {
    return {CopiedText(form.Entry(Positions))...};
  }
  static std::array<CopiedText, kFilterEntries> CopyEntries(FilterForm& form) {
    return CopyEntries(form, std::make_index_sequence<kFilterEntries>());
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

}  // namespace

std::optional<std::vector<std::string>> TicketOfLine(std::string_view line) {
  TicketPaste paste = ReadTicketPaste(line);
  if (paste.kind != TicketPaste::Kind::Ticket) return std::nullopt;
  return std::move(paste.numbers);
}

void FilterEveryTicket(FilterForm& form, std::string_view lines, RandomSource& random) {
  CopiedForm copy(form);
  bool anyTicket = false;
  try {
    while (!lines.empty()) {
      const std::size_t end = std::min(lines.find('\n'), lines.size());
      if (const auto numbers = TicketOfLine(lines.substr(0, end))) {
        anyTicket = true;
        FillRowFrom(copy, 0, *numbers);
        RunFilter(copy, random);
      }
      lines.remove_prefix(std::min(end + 1, lines.size()));
    }
  } catch (...) {
    copy.WriteBack();
    throw;
  }
  copy.WriteBack();
  if (!anyTicket) form.ShowInformation(kNoTicketsToFilter);
}

}  // namespace quorvane

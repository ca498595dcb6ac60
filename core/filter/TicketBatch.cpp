#include "core/filter/TicketBatch.h"

#include <algorithm>

#include "core/filter/NumberPool.h"
#include "core/filter/VotingFilter.h"
#include "core/numbers/NumberList.h"
#include "core/numbers/NumberText.h"
#include "core/tickets/TicketPaste.h"

namespace quorvane {

std::string TicketTooLongText(std::size_t ticket, std::size_t numbers) {
  return "第" + FormatNumber(static_cast<std::int32_t>(ticket)) + "注有" + std::to_string(numbers) +
         "个号码，多于" + std::to_string(kFilterEntries) + "个筛选框，没有进行筛选!";
}

TicketBatch::TicketBatch(FilterForm& form, std::string_view lines, RandomSource& random)
    : copy_(form), random_(random) {
  ReadTickets(lines);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t DigitRun(std::string_view line, std::size_t from) {
  std::size_t end = from;
  while (end < line.size() && IsDigit(line[end]))
    ++end;
  return end - from;
}

}  // namespace

// The lines the pick writes hold only a label, numbers and blanks; those are read here without
// building a string for each number. Anything else (another separator, a number too long, a
// line that is no ticket) is left to TicketOfLine, which reads every line as a paste would: on
// the lines read here both give the same numbers.
bool TicketBatch::ReadPlainTicket(std::string_view line) {
  const std::size_t start = numbers_.size();
  std::size_t at = line.find_first_not_of(' ');
  if (at == std::string_view::npos) return false;
  const std::size_t label = DigitRun(line, at);
  const bool labelled = label > 0 && at + label < line.size() && line[at + label] == '>';
  if (labelled) at += label + 1;
  for (at = std::min(line.find_first_not_of(' ', at), line.size()); at < line.size();
       at = std::min(line.find_first_not_of(' ', at), line.size())) {
    const std::size_t digits = DigitRun(line, at);
    if (digits == 0 || digits > 2 || (at + digits < line.size() && line[at + digits] != ' ')) {
      numbers_.resize(start);
      return false;
    }
    const int value = digits == 1 ? line[at] - '0' : (line[at] - '0') * 10 + (line[at + 1] - '0');
    numbers_.push_back(static_cast<NumberCode>(digits == 1 ? value | kOneDigit : value));
    at += digits;
  }
  if (numbers_.size() - start >= (labelled ? 1u : 2u)) return true;
  numbers_.resize(start);
  return false;
}

void TicketBatch::ReadTickets(std::string_view lines) {
  while (!lines.empty()) {
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    const std::string_view line = lines.substr(0, end);
    if (!ReadPlainTicket(line)) {
      if (const auto ticket = TicketOfLine(line)) {
        for (const std::string& number : *ticket) {
          const auto value = static_cast<NumberCode>(ParseInteger(number));
          numbers_.push_back(number.size() == 1 ? value | kOneDigit : value);
        }
      }
    }
    if (numbers_.size() != starts_.back()) {
      const std::size_t size = numbers_.size() - starts_.back();
      if (size > kFilterEntries) {
        refusal_ = TicketTooLongText(Tickets() + 1, size);
        return;
      }
      starts_.push_back(numbers_.size());
    }
    lines.remove_prefix(std::min(end + 1, lines.size()));
  }
  if (Tickets() == 0) refusal_ = std::string(kNoTicketsToFilter);
}

void TicketBatch::Run(std::size_t count) {
  const std::size_t end = std::min(Tickets(), done_ + count);
  try {
    for (; done_ < end; ++done_)
      RunTicket(done_);
  } catch (...) {
    WriteBack();
    throw;
  }
}

// A filter run over the row filled with the ticket, without filling it: the run reads the row
// only as this ticket's numbers.
void TicketBatch::RunTicket(std::size_t ticket) {
  rowTicket_ = ticket;
  random_.Reseed();
  if (!limits_) {
    const std::int32_t base = ParseInteger(copy_.Base().Text());
    limits_ = Limits{base, ParseInteger(copy_.Count().Text())};
  }
  const auto first = numbers_.begin() + static_cast<std::ptrdiff_t>(starts_[ticket]);
  const auto entries = static_cast<int>(starts_[ticket + 1] - starts_[ticket]);
  for (int winner : PassWinners(votes_.Cast(random_, entries, limits_->base), limits_->count))
    Exclude(first[winner]);
  copy_.FocusFirstEntry();
}

void TicketBatch::Exclude(NumberCode number) {
  if (listsRebuilt_) {
    const int value = number & ~kOneDigit;
    if (value >= 1 && value <= last_) excludedSince_[value] = true;
    return;
  }
  // The first exclusion goes the plain way, which settles all that a later one would find the
  // same: a blank range box filled with its default, a range that does not convert, and an
  // excluded list tidied into the range's tokens.
  const std::int32_t value = number & ~kOneDigit;
  ExcludeNumber(copy_.Pool(), FormatNumber(value));
  last_ = ParseInteger(copy_.Pool().basicCount.Text());
  listed_ = ListedNumbers(copy_.Pool().excluded.Text(), last_);
  listsRebuilt_ = true;
}

std::vector<std::string> TicketBatch::TicketTexts(std::size_t ticket) const {
  std::vector<std::string> texts;
  for (std::size_t i = starts_[ticket]; i < starts_[ticket + 1]; ++i) {
    const NumberCode number = numbers_[i];
    const std::string text = FormatNumber(number & ~kOneDigit);
    texts.push_back((number & kOneDigit) != 0 ? text.substr(1) : text);
  }
  return texts;
}

void TicketBatch::WriteRowAndPool() {
  if (rowTicket_) FillRowFrom(copy_, 0, TicketTexts(*rowTicket_));
  if (!listsRebuilt_) return;
  std::vector<std::int32_t> excluded = listed_;
  for (int value = 1; value <= kLargestTicketNumber; ++value) {
    if (excludedSince_[value]) excluded.push_back(value);
  }
  std::sort(excluded.begin(), excluded.end());
  excluded.erase(std::unique(excluded.begin(), excluded.end()), excluded.end());
  const RangeSplit lists = SplitRange(last_, excluded);
  copy_.Pool().excluded.SetText(lists.chosen);
  copy_.Pool().selected.SetText(lists.rest);
}

void TicketBatch::WriteBack() {
  WriteRowAndPool();
  copy_.WriteBack();
}

}  // namespace quorvane

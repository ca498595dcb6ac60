#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/filter/CopiedForm.h"
#include "core/filter/VoteCaster.h"
#include "core/numbers/RandomSource.h"

namespace quorvane {

// Told to the player when the output area holds no ticket to filter.
inline constexpr std::string_view kNoTicketsToFilter = "机选结果中没有可筛选的号码!";

// Every ticket of the output area filtered in turn, as if each were pasted into the first filter
// box and the filter button pressed, in slices that the window can space out between its own
// work. The runs are made on copies of the boxes' texts, written back once at the end: a batch
// of a hundred thousand tickets would otherwise redraw the window millions of times for states no
// one sees, and a batch given up part way leaves the window exactly as it was.
//
// Each run draws from the random source exactly what a filter run over the same row draws, in
// the same order, and leaves the same texts; only the steps no one can see are saved: the row is
// filled once, at the end, and the two lists are rebuilt once instead of at every exclusion.
class TicketBatch {
 public:
  // Reads the tickets among `lines` (the output area's text; lines that are no ticket are
  // skipped) and takes copies of the form's boxes. Changes nothing.
  TicketBatch(FilterForm& form, std::string_view lines, RandomSource& random);

  // Why the batch must not start, in the words told to the player; nothing when it may.
  const std::optional<std::string>& Refusal() const { return refusal_; }

  std::size_t Tickets() const { return starts_.size() - 1; }
  std::size_t Done() const { return done_; }

  // Filters up to `count` more tickets on the copies. A failure ends the batch at its ticket:
  // what the runs before it did is written back, with that ticket in the row, and the failure
  // goes on out of here as a filter run's does.
  void Run(std::size_t count);

  // Brings the form up to date with the runs made: the row holds the last ticket filtered, the
  // pool what the runs made of it, and the focus is on the first filter box if any run ended.
  void WriteBack();

 private:
  // A ticket's number as written: its value, with kOneDigit set when it was written with one
  // digit ("5" rather than "05"), which the row shows as it was.
  using NumberCode = std::uint8_t;
  static constexpr NumberCode kOneDigit = 0x80;
  static constexpr int kLargestTicketNumber = 99;

  struct Limits {
    std::int64_t base;
    std::int64_t count;
  };

  void ReadTickets(std::string_view lines);
  bool ReadPlainTicket(std::string_view line);
  void RunTicket(std::size_t ticket);
  void Exclude(NumberCode number);
  std::vector<std::string> TicketTexts(std::size_t ticket) const;
  void WriteRowAndPool();

  CopiedForm copy_;
  RandomSource& random_;
  VoteCaster votes_;
  std::vector<NumberCode> numbers_;     // every ticket's numbers, one after another
  std::vector<std::size_t> starts_{0};  // where each ticket starts in numbers_, and the end
  std::optional<std::string> refusal_;
  std::size_t done_ = 0;
  std::optional<std::size_t> rowTicket_;  // the ticket the row holds, once one was filled
  std::optional<Limits> limits_;          // the base and count, once read

  // The pool's state once the first exclusion has gone through the lists: the range, the
  // numbers the excluded list held then, and those the tickets' runs have excluded since.
  bool listsRebuilt_ = false;
  std::int32_t last_ = 0;
  std::vector<std::int32_t> listed_;
  std::array<bool, kLargestTicketNumber + 1> excludedSince_{};
};

// Told to the player when a ticket has more numbers than the row has boxes: filtering only the
// first of them would give a result that is not that ticket's.
std::string TicketTooLongText(std::size_t ticket, std::size_t numbers);

}  // namespace quorvane

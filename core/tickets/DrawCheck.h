#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tickets/TicketLines.h"

namespace quorvane {

// Told to the player when the output area holds no ticket to check against a draw.
inline constexpr std::string_view kNoTicketsToCheck = "机选结果中没有可对奖的号码!";

// What the draw box asks for: k numbers of 1..N ("开奖号码（6个，01到33之间，…）：").
std::string DrawPrompt(std::int32_t basicCount, std::int32_t perTicket);

// A draw as the player typed or pasted it: its numbers ascending, or why it cannot be taken.
struct DrawReading {
  std::vector<std::int32_t> numbers;
  std::string refusal;  // empty when the draw was taken
};

// Reads the numbers of a draw of k numbers of 1..N, written as a ticket is pasted (blanks or
// separators between them, perhaps a label such as "01>" in front, as the output area shows a
// ticket; full-width digits are digits): exactly k of them, all distinct and within 1..N;
// anything else is refused with a message that says what is wrong.
DrawReading ReadDraw(std::string_view text, std::int32_t basicCount, std::int32_t perTicket);

// What the one-line draw box takes of a pasted text: the numbers of a paste that reads as a
// ticket (a header line, labels and line breaks passed over as the filter row does), a draw
// copied over several lines among them, its second zone after " + "; anything else with its lines
// joined by blanks, as it stands, for the player to see what it was when it is refused.
std::string DrawPaste(std::string_view pasted);

// How the tickets of `lines` fared against `draw` (k distinct numbers of 1..N, as ReadDraw gives
// them): for each number of hits, how many tickets had it.
class DrawCheck {
 public:
  DrawCheck(const TicketLines& lines, const std::vector<std::int32_t>& draw);

  std::size_t Tickets() const { return tickets_; }

  // The most hits a ticket can have: the draw's size.
  int MostHits() const { return static_cast<int>(levels_.size()) - 1; }

  std::size_t TicketsWith(int hits) const { return levels_.at(hits).tickets; }

  // The names of the first kNamesShown tickets with `hits` hits, in the order of the lines
  // ("03" for "03> ...", "第7行" for an unlabelled seventh line).
  const std::vector<std::string>& LabelsWith(int hits) const { return levels_.at(hits).labels; }

  // The answer for the player: the draw, the count of tickets checked, then from the most hits
  // down to none "中6个：0注", with the names of the tickets of the two highest levels that hold
  // any, and last the lines left out and why; or kNoTicketsToCheck and the lines left out
  // without a ticket.
  std::string Answer() const;

  // Levels, from the top, whose labels are shown.
  static constexpr int kLevelsLabelled = 2;

 private:
  struct Level {
    std::size_t tickets = 0;
    std::vector<std::string> labels;
  };

  std::vector<std::int32_t> draw_;
  std::vector<Level> levels_;
  std::size_t tickets_ = 0;
  std::string leftOut_;
};

}  // namespace quorvane

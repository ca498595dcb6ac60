#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VotingFilter.h"

namespace quorvane {

// What a paste into a filter box holds.
struct TicketPaste {
  enum class Kind {
    Ticket,  // two or more numbers, or a labelled line: they go into the row, one a box
    Plain,   // at most one number and no label: that number in place of the box's text, or
             // without one an ordinary paste into the box
    Refused  // something that is no ticket: nothing changes
  };
  Kind kind;
  std::vector<std::string> numbers;  // as written: a Ticket's, or a Plain paste's one number
  std::string label;                 // the last line's label as written ("03" of "03>"), if any
};

// Reads a pasted text as a ticket: numbers of one or two digits between blanks and separators
// (, ; 、 ， and the like), each line perhaps opening with a ticket label such as "03>", as the
// output area shows tickets; a header line as the output area opens with ("33选6随机选号结果")
// is passed over as a label is. A longer number or any other character refuses the whole paste.
TicketPaste ReadTicketPaste(std::string_view text);

// The numbers of `line` when it reads as a ticket, as a pasted ticket line does ("01> 07 23 05"),
// else nothing.
std::optional<std::vector<std::string>> TicketOfLine(std::string_view line);

// What the player is told when `count` numbers are to go into the row from `position` on and
// the boxes from there to the last cannot take them all ("只能填入2个号码!"); none when they can.
// Nothing of such a ticket is put in: a ticket cut short would be filtered as another one.
std::optional<std::string> RowRefusal(int position, std::size_t count);

// Writes `numbers` into the filter boxes from `position` on, one a box in entry order, and
// empties the boxes after the last of them, so the row ends with exactly that ticket. Numbers
// beyond the last box are dropped.
void FillRowFrom(FilterForm& form, int position, const std::vector<std::string>& numbers);

// Empties the whole row, so that nothing left over from a longer ticket takes part in the next
// run, and hands the focus to the first box for the next ticket. The pool is not touched.
void ClearRow(FilterForm& form);

// What a single-line box takes of a pasted text: its first line that holds something other than
// blanks, without any line break ("\n\n 07\r\n" gives " 07"), or the first line when none does.
// A box that kept the break would show only part of its text and fail to convert it.
std::string_view FirstFilledLine(std::string_view text);

// The first filled line of a paste as a box takes it: without the blanks around it when it is
// one number (" 07 " gives "07"), which would otherwise take a short box's room or fail to
// convert; any other line as it stands.
struct PastedLine {
  std::string_view text;
  bool number = false;  // the line is one number, as ParseInteger reads one
};
PastedLine ReadPastedLine(std::string_view text);

}  // namespace quorvane

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/forms/FilterForm.h"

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
  // As written, full-width digits as ordinary ones: a Ticket's, or a Plain paste's one number.
  std::vector<std::string> numbers;
  // The label as written ("03" of "03>"), if any: a Ticket's last labelled line's, or the label
  // of the line that refused a paste.
  std::string label;
  // A Ticket's second zone, the numbers after the "+" of its lines ("01> 03 09 14 22 27 31 + 08"),
  // as written. Only `numbers`, the first zone, ever goes into the filter row.
  std::vector<std::string> back;
};

// Reads a pasted text as a ticket: numbers of one or two digits between blanks and separators
// (, ; 、 ， and the like), each line perhaps opening with a ticket label such as "03>", as the
// output area shows tickets, and perhaps holding a second zone after a "+" (or "＋"); a header
// line the output area opens with is passed over as a label is. Full-width digits are digits. A
// longer number, a "+" without numbers on both sides, or any other character refuses the whole
// paste.
TicketPaste ReadTicketPaste(std::string_view text);

// The numbers of `line` when it reads as a ticket, as a pasted ticket line does ("01> 07 23 05"),
// its first zone only ("07 23 05" of "01> 07 23 05 + 08"), else nothing.
std::optional<std::vector<std::string>> TicketOfLine(std::string_view line);

// Whether `line` is a header the program writes over tickets: a pick's ("33选6随机选号结果",
// "选定号码30选6随机选号结果") or a wheel's ("选定号码7选6旋转矩阵中6保5共1注").
bool IsHeaderLine(std::string_view line);

// The range a pick's header names, N of "33选6随机选号结果" as the range box held it, or nothing
// for any other line (a pick from the selected numbers and a wheel name how many were selected).
std::optional<std::int32_t> HeaderRange(std::string_view line);

// The numbers per ticket a header line names (6 for both of those above), or nothing when it is
// no header or names none.
std::optional<std::int32_t> HeaderTicketLength(std::string_view line);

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

// The first filled line of a paste as a box takes it, full-width digits written as ordinary
// ones: without the blanks around it when it is one number (" 07 " and " ２０" give "07" and
// "20"), which would otherwise take a short box's room or fail to convert; any other line as it
// stands.
struct PastedLine {
  std::string text;
  bool number = false;  // the line is one number, as ParseInteger reads one
};
PastedLine ReadPastedLine(std::string_view text);

// A paste into a box that holds one short number (at most `room` characters), from its first
// filled line, full-width digits as ordinary ones: the number, past the blanks and the
// punctuation a sentence puts around it ("２０。" gives "20"); or, told to the player, why it is
// not taken: digits that are no one number ("２，３"), or a number longer than the box. A line
// without a digit is neither, and is pasted as it stands (`line`), as typing it would.
struct ShortBoxPaste {
  std::optional<std::string> number;
  std::optional<std::string> refusal;
  std::string line;
};
ShortBoxPaste ReadShortBoxPaste(std::string_view text, std::size_t room);

}  // namespace quorvane

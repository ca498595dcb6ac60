#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/history/DrawShape.h"

namespace quorvane {

// One draw of a game: its 期号, its date where the file gave one, the numbers of each zone.
struct Draw {
  std::string issue;                             // digits only: "2026001"
  std::string date;                              // "2026-01-01", or empty
  std::vector<std::vector<std::int32_t>> zones;  // each ascending

  bool operator==(const Draw&) const = default;
};

// The 期号 a field names ("2026001", "2026001期", "第2026001期"), digits only; nothing for
// anything else, or for fewer than five digits without 第 or 期 around them.
std::optional<std::string> ReadIssue(std::string_view field);

// A draw typed with its 期号 in front ("2026001 03 07 12 19 25 31+05", "第2026001期：…"): the
// 期号 and the rest of the text; no 期号 and the whole text when the first field is none.
struct IssuedText {
  std::string issue;
  std::string rest;
};
IssuedText SplitIssue(std::string_view text);

// Whether 期 `a` comes before 期 `b` (as numbers: "999" before "2026001").
bool IssueBefore(std::string_view a, std::string_view b);

// A line of a file that was not taken, and why ("号码 34 超出 01-33").
struct UnreadLine {
  std::size_t line = 0;  // from 1
  std::string text;
  std::string why;
};

// The same 期 with different numbers: both lines. `first.line` is 0 for a draw already kept.
struct IssueConflict {
  std::string issue;
  UnreadLine first;
  UnreadLine second;
};

// What a file of draws holds for a game.
struct HistoryReading {
  std::vector<Draw> draws;         // ascending by 期, each 期 once
  std::vector<std::size_t> lines;  // the line each draw was first read from
  std::vector<std::string> texts;  // and that line as the file has it
  std::size_t headers = 0;         // lines before the first draw that name no 期 (a header)
  std::size_t merged = 0;          // lines that repeated a draw read before
  std::size_t extraColumns = 0;    // lines with further columns after the draw, passed over
  std::vector<UnreadLine> unread;
  std::vector<IssueConflict> conflicts;
};

// Reads one draw a line: the 期号 ("2026001", "2026001期", "第2026001期"), a date where there is
// one ("2026-01-01", "2026/1/1", "2026年1月1日", a weekday after it passed over), then the
// numbers of each zone, the zones apart by "+" or "|" or by position (further columns after a
// draw by position, such as sales, passed over and counted). Blanks, tabs, commas and
// Chinese punctuation separate fields; full-width digits are digits. Blank lines are passed over,
// and so are the lines before the first draw that name no 期; every other line that does not give
// a draw of `shape` is named with why.
HistoryReading ReadHistory(std::string_view text, const DrawShape& shape);

// A history and a file's draws together, or the conflicts that stop them.
struct HistoryMerge {
  std::vector<Draw> history;  // ascending by 期
  std::size_t added = 0;      // 期 not kept before
  std::size_t known = 0;      // 期 kept before with the same numbers
  std::vector<std::string> addedIssues;
  std::vector<IssueConflict> conflicts;  // with the file's own, nothing is taken
};

// `reading`'s draws joined to `kept`. A 期 kept with other numbers, or a conflict within the file,
// leaves `history` as `kept`: nothing is taken until the player has settled it. A kept draw
// without a date takes the file's.
HistoryMerge MergeHistory(const std::vector<Draw>& kept, const HistoryReading& reading);

// What an import tells the player: draws read, added and merged, header lines passed over, each
// line not taken with why; or, when it was refused, each conflict's two lines.
std::string ImportAnswer(const HistoryReading& reading, const HistoryMerge& merge,
                         const DrawShape& shape);

// A draw of 期 `draw.issue` joined to `kept`: the history after it and what the player is told
// ("第2026001期已加入开奖历史。"), or `kept` as it was and the two draws of a conflict named.
struct DrawJoin {
  std::vector<Draw> history;
  bool changed = false;
  std::string answer;
};
DrawJoin JoinDraw(const std::vector<Draw>& kept, const Draw& draw, const DrawShape& shape);

// An import of a file's text into a kept history: the history after it, whether it changed (and
// so is to be kept again), and the answer for the player.
struct HistoryImport {
  std::vector<Draw> history;
  bool changed = false;
  std::vector<std::string> addedIssues;
  std::string answer;
};
HistoryImport ImportHistory(const std::vector<Draw>& kept, std::string_view text,
                            const DrawShape& shape);

// The draw of 期 `issue` (none when the history lacks it), or the newest `last` draws.
std::vector<Draw> DrawOfIssue(const std::vector<Draw>& history, std::string_view issue);
std::vector<Draw> NewestDraws(const std::vector<Draw>& history, std::size_t last);

// A draw as the program writes it: "2026001 2026-01-01 03 07 12 19 25 31 + 05".
std::string DrawLine(const Draw& draw);

// The history as text, one draw a line, oldest first, after a header line naming the game; it
// reads back as it was written.
std::string WriteHistory(const std::vector<Draw>& history, const DrawShape& shape);

// The history as the application-data file keeps it: WriteHistory's text, then a line "end"
// with the CRC-32 of everything before it, so that a file cut short reads as damaged.
std::string WriteKeptHistory(const std::vector<Draw>& history, const DrawShape& shape);

// The history a kept file holds; nothing when it is damaged or not of `shape`.
std::optional<std::vector<Draw>> ReadKeptHistory(std::string_view bytes, const DrawShape& shape);

}  // namespace quorvane

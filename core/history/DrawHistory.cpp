/*
 * Reads draws from loosely formatted text, joins them to a kept history and writes that history
 * out with a checksum. Each line is normalised by Fields, cut by Split and read by ReadLine;
 * ReadHistory gathers the lines by 期, and MergeHistory walks the result alongside the kept draws.
 * The histories must be ascending by IssueBefore, since merging, looking up a 期 and taking the
 * newest draws all rest on that order. Two different draws for one 期 stop the whole merge, so the
 * kept history then comes back unchanged.
 */
#include "core/history/DrawHistory.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/numbers/NumberText.h"
#include "core/program/KeptRound.h"

namespace quorvane {

namespace {

// Longer runs of digits are refused as numbers, which also keeps std::stoi within range.
constexpr std::size_t kLongestNumber = 3;
constexpr std::size_t kShortestBareIssue = 5;  // a 期号 without 第 or 期 around it: "26001"

// Chinese punctuation that stands between fields, and the full-width forms of the zone marks.
constexpr struct {
  // The first matching entry wins. A bracket is kept but gets a space before it, so that a weekday
  // written against its date becomes a field of its own for IsWeekday.
  std::string_view from;
  std::string_view to;
} kMarks[] = {{"，", " "},   {"、", " "},  {"；", " "},   {"：", " "}, {"　", " "}, {"｜", " | "},
              {"＋", " + "}, {"+", " + "}, {"|", " | "},  {",", " "},  {";", " "},  {":", " "},
              {"\t", " "},   {"\r", " "},  {"（", " （"}, {"(", " ("}, {"\"", " "}};

// Prefixes only: any field opening with one of these counts as a weekday, whatever follows.
constexpr std::string_view kWeekdays[] = {"星期", "周", "(", "（"};

// Rewrites a line so that spaces alone part its fields: "第26001期，2026-01-01(四)" becomes "第26001期
// 2026-01-01 (四)".
std::string Fields(std::string_view line) {
  std::string text = OrdinaryDigits(line);
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size();) {
    // Digits and the dates' marks are most of a file: past them without a look at the marks.
    const char c = text[i];
    if ((c >= '0' && c <= '9') || c == '-' || c == '/') {
      out += text[i++];
      continue;
    }
    bool replaced = false;
    for (const auto& mark : kMarks) {
      if (text.compare(i, mark.from.size(), mark.from) == 0) {
        out += mark.to;
        i += mark.from.size();
        replaced = true;
        break;
      }
    }
    // Copying byte by byte is sound inside a longer UTF-8 character, because its continuation
    // bytes cannot begin any of the marks.
    if (!replaced) out += text[i++];
  }
  return out;
}

// The tokens are views into `text`, so the string behind it must outlive them. Runs of spaces give
// no empty tokens.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    tokens.push_back(text.substr(at, end - at));
    at = end;
  }
  return tokens;
}

// An empty text is not a number, so a bare "第期" is refused as a 期号.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool StripPrefix(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool StripSuffix(std::string_view& text, std::string_view suffix) {
  if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix)
    return false;
  text.remove_suffix(suffix.size());
  return true;
}

// The 期号 of a first field, or nothing.
std::optional<std::string> IssueOf(std::string_view field) {
  const bool opened = StripPrefix(field, "第");
  // StripSuffix stands first so that it runs even after 第 was found; the other way round,
  // "第26001期" would keep its 期 and fail the digit test.
  const bool marked = StripSuffix(field, "期") || opened;
  // "第7期" is accepted as "7" and a bare "26001" as it stands, while a bare "1234" is refused
  // because it could as well be some other number. Leading zeros are kept.
  if (!AllDigits(field) || (!marked && field.size() < kShortestBareIssue)) return std::nullopt;
  return std::string(field);
}

// Looks only for a date's marks and leaves the checking to DateOf, so a mistyped date is reported
// as a bad date and not as a bad number.
bool LooksLikeDate(std::string_view field) {
  return field.find('-') != std::string_view::npos || field.find('/') != std::string_view::npos ||
         field.find("年") != std::string_view::npos;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// "2026-01-01" for a date field in any of its forms, or nothing for a day that does not exist.
std::optional<std::string> DateOf(std::string_view field) {
  std::string text(field);
  // The Chinese form is turned into the dashed one, so a single loop parses both: "2026年1月5日"
  // becomes "2026-1-5" and in the end "2026-01-05".
  for (std::string_view mark : {"年", "月"}) {
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
      text.replace(at, mark.size(), "-");
  }
  // `rest` is a view that StripSuffix shortens; the string itself is then cut to the same length.
  if (std::string_view rest = text; StripSuffix(rest, "日")) text.resize(rest.size());
  std::replace(text.begin(), text.end(), '/', '-');
  int parts[3] = {0, 0, 0};
  std::size_t part = 0;
  std::size_t digits = 0;
  for (char c : text) {
    if (c == '-') {
      // Refuses an empty part, as in "2026--5", and a third dash, before `part` could index past
      // the array.
      if (digits == 0 || ++part == 3) return std::nullopt;
      digits = 0;
    } else if (c >= '0' && c <= '9' && ++digits <= 4) {
      // At most four digits reach a part, so the value stays below 10000 and cannot overflow.
      parts[part] = parts[part] * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  // Needs exactly two dashes and digits after the last one. The lower bound on the year also turns
  // away two-digit years such as "26-1-5".
  if (part != 2 || digits == 0 || parts[0] < 1900) return std::nullopt;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int month = parts[1];
  if (month < 1 || month > 12) return std::nullopt;
  // February gains a day in leap years only, so 2024-02-29 passes and 1900-02-29 does not.
  const int days = kDays[month - 1] + (month == 2 && IsLeapYear(parts[0]) ? 1 : 0);
  if (parts[2] < 1 || parts[2] > days) return std::nullopt;
  char out[48];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d", parts[0], month, parts[2]);
  return std::string(out);
}

bool IsWeekday(std::string_view field) {
  return std::any_of(std::begin(kWeekdays), std::end(kWeekdays), [field](std::string_view mark) {
    return field.substr(0, mark.size()) == mark;
  });
}

std::string ZoneName(const DrawShape& shape, std::size_t zone) {
  const std::string& name = shape.zones[zone].name;
  return name.empty() ? std::string("号码") : name;
}

std::string CountsWanted(const DrawShape& shape) {
  // A single zone needs only its count; several give the sum and then each zone's share, in the
  // order a line must follow.
  if (shape.zones.size() == 1) return std::to_string(shape.zones[0].count) + " 个";
  std::string text = std::to_string(shape.Numbers()) + " 个（";
  for (std::size_t i = 0; i < shape.zones.size(); ++i) {
    if (i > 0) text += " + ";
    text += ZoneName(shape, i) + " " + std::to_string(shape.zones[i].count) + " 个";
  }
  return text + "）";
}

// ReadHistory looks at `issue` before `why`: a line without a 期号 may still be a header, while one
// with a 期号 and a reason is always reported.
struct LineReading {
  std::optional<std::string> issue;  // nothing when the first field is no 期号
  Draw draw;
  std::string why;  // empty when the line gave a draw
  bool extraColumns = false;
};

// The zones' numbers of a line's fields after its 期号 and date, or why they are not a draw.
// A spreadsheet's further columns (sales, the pool) after a whole draw written by position are
// passed over, when the first of them cannot be one more number: more digits, or not digits.
std::string ReadNumbers(const std::vector<std::string_view>& fields, const DrawShape& shape,
                        Draw& draw, bool& extraColumns) {
  std::vector<std::vector<std::int32_t>> groups(1);
  bool marked = false;
  for (std::string_view field : fields) {
    if (field == "+" || field == "|") {
      marked = true;
      groups.emplace_back();
      continue;
    }
    // For a shape of 7 numbers, a field such as "345678" after the seventh ends the reading. A
    // field like "08" does not: it is taken as an eighth number, and the count check below then
    // refuses the line.
    if (!marked && groups[0].size() == static_cast<std::size_t>(shape.Numbers()) &&
        (!AllDigits(field) || field.size() > 2)) {
      extraColumns = true;
      break;
    }
    if (!AllDigits(field) || field.size() > kLongestNumber)
      return "“" + std::string(field) + "”不是号码";
    groups.back().push_back(static_cast<std::int32_t>(std::stoi(std::string(field))));
  }
  const std::size_t zones = shape.zones.size();
  if (marked) {
    // Once a line carries a mark, it must mark every zone, a special one included; position no
    // longer helps.
    if (groups.size() != zones) {
      return "分成了 " + std::to_string(groups.size()) + " 区，" + shape.name + "是 " +
             std::to_string(zones) + " 区";
    }
    for (std::size_t z = 0; z < zones; ++z) {
      if (groups[z].size() != static_cast<std::size_t>(shape.zones[z].count)) {
        return ZoneName(shape, z) + "有 " + std::to_string(groups[z].size()) + " 个，应为 " +
               std::to_string(shape.zones[z].count) + " 个";
      }
    }
  } else {
    // Without marks the numbers are dealt out in the order written, so the total must be exact
    // before the iterator below may step through the zones.
    const std::vector<std::int32_t> all = std::move(groups[0]);
    if (all.size() != static_cast<std::size_t>(shape.Numbers()))
      return "号码有 " + std::to_string(all.size()) + " 个，应为 " + CountsWanted(shape);
    groups.assign(zones, {});
    auto at = all.begin();
    for (std::size_t z = 0; z < zones; ++z) {
      groups[z].assign(at, at + shape.zones[z].count);
      at += shape.zones[z].count;
    }
  }
  for (std::size_t z = 0; z < zones; ++z) {
    std::vector<std::int32_t>& group = groups[z];
    for (std::int32_t number : group) {
      // Checked before sorting, so the message names the first number out of range as the line has
      // it.
      if (number < 1 || number > shape.zones[z].high) {
        return ZoneName(shape, z) + " " + FormatNumber(number) + " 超出 " + FormatNumber(1) + "-" +
               FormatNumber(shape.zones[z].high);
      }
    }
    // Besides finding repeats, this order makes zones comparable: the same draw written in another
    // order is later seen as equal. The hit count in BetCheck.cpp also searches these zones by
    // halves.
    std::sort(group.begin(), group.end());
    if (auto twice = std::adjacent_find(group.begin(), group.end()); twice != group.end())
      return ZoneName(shape, z) + " " + FormatNumber(*twice) + " 出现了两次";
    if (shape.zones[z].special) {
      for (std::int32_t number : group) {
        // The first zone is already sorted here, since it was handled in the first turn of the
        // loop.
        if (std::binary_search(groups[0].begin(), groups[0].end(), number)) {
          return ZoneName(shape, z) + " " + FormatNumber(number) + " 也在" + ZoneName(shape, 0) +
                 "中";
        }
      }
    }
  }
  // The draw receives its zones only after every check has passed.
  draw.zones = std::move(groups);
  return {};
}

LineReading ReadLine(std::string_view line, const DrawShape& shape) {
  LineReading reading;
  const std::string text = Fields(line);
  std::vector<std::string_view> fields = Split(text);
  // Needs at least one field. ReadHistory ensures this by skipping lines that IsBlank finds empty
  // after the same Fields and Split steps.
  reading.issue = IssueOf(fields.front());
  if (!reading.issue) {
    reading.why = "第一项“" + std::string(fields.front()) + "”不是期号";
    return reading;
  }
  reading.draw.issue = *reading.issue;
  std::size_t next = 1;
  // The date is optional and stays empty when absent. A weekday is passed over only directly after
  // a date.
  if (next < fields.size() && LooksLikeDate(fields[next])) {
    std::optional<std::string> date = DateOf(fields[next]);
    if (!date) {
      reading.why = "日期“" + std::string(fields[next]) + "”不是一个日子";
      return reading;
    }
    reading.draw.date = std::move(*date);
    ++next;
    if (next < fields.size() && IsWeekday(fields[next])) ++next;
  }
  // With nothing left after the date the list is empty, and the count check in ReadNumbers gives
  // the reason.
  reading.why = ReadNumbers({fields.begin() + static_cast<std::ptrdiff_t>(next), fields.end()},
                            shape, reading.draw, reading.extraColumns);
  return reading;
}

std::string_view Trimmed(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) return {};
  return line.substr(start, line.find_last_not_of(" \t\r") + 1 - start);
}

// A line made only of separators, such as ",,,", counts as blank too. The temporary string lives
// until the end of the expression, so the views into it stay valid.
bool IsBlank(std::string_view line) { return Split(Fields(line)).empty(); }

std::string Numbers(const std::vector<std::int32_t>& zone) {
  std::string text;
  for (std::int32_t number : zone) {
    if (!text.empty()) text += ' ';
    text += FormatNumber(number);
  }
  return text;
}

std::string LineName(const UnreadLine& line) {
  if (line.line == 0) return "已保存的开奖历史：" + line.text;
  return "第" + std::to_string(line.line) + "行：" + line.text;
}

// Shared by writer and reader, which must agree on it to the byte.
constexpr std::string_view kEndMark = "end ";

}  // namespace

std::optional<std::string> ReadIssue(std::string_view field) {
  return IssueOf(OrdinaryDigits(field));
}

IssuedText SplitIssue(std::string_view text) {
  const std::string fields = Fields(text);
  const std::size_t start = fields.find_first_not_of(' ');
  // Without a 期号 the text is handed back untouched; with one, the rest comes from the normalised
  // form, so "第26001期：1 2" gives "26001" and " 1 2".
  if (start == std::string::npos) return {{}, std::string(text)};
  const std::size_t end = std::min(fields.find(' ', start), fields.size());
  const auto issue = IssueOf(std::string_view(fields).substr(start, end - start));
  if (!issue) return {{}, std::string(text)};
  return {*issue, fields.substr(end)};
}

// Compares 期号 as numbers of any length without converting them: past the leading zeros the shorter
// is smaller, and equal lengths compare as text. So "0099" comes before "100", and of "07" and "7"
// neither comes before the other.
bool IssueBefore(std::string_view a, std::string_view b) {
  a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
  b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

HistoryReading ReadHistory(std::string_view text, const DrawShape& shape) {
  HistoryReading reading;
  std::map<std::string, std::size_t,
           decltype([](const std::string& a, const std::string& b) { return IssueBefore(a, b); })>
      seen;  // 期 -> index into `read`
  struct Read {
    Draw draw;
    std::size_t line;
    std::string text;
  };
  std::vector<Read> read;
  std::size_t number = 0;
  // A UTF-8 byte order mark would otherwise stick to the first field and spoil its 期号.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trimmed(text.substr(at, end - at));
    at = end + 1;
    // Blank lines are counted as well, so the numbers reported match those an editor shows.
    ++number;
    if (IsBlank(line)) continue;
    LineReading got = ReadLine(line, shape);
    // Lines without a 期号 pass as headers only until the first draw or the first refused line;
    // after that they are reported as unread.
    if (!got.issue && read.empty() && reading.unread.empty()) {
      ++reading.headers;
      continue;
    }
    if (!got.why.empty()) {
      reading.unread.push_back({number, std::string(line), std::move(got.why)});
      continue;
    }
    if (got.extraColumns) ++reading.extraColumns;
    // The size is the index the draw will have if it is pushed just below. The map copies the 期号,
    // so `got.draw` can still be moved from afterwards.
    auto [it, added] = seen.try_emplace(got.draw.issue, read.size());
    if (added) {
      read.push_back({std::move(got.draw), number, std::string(line)});
      continue;
    }
    Read& first = read[it->second];
    // A missing date on either side does not count as a difference; the draw that is kept takes
    // the date from whichever line has one.
    if (first.draw.zones == got.draw.zones &&
        (first.draw.date.empty() || got.draw.date.empty() || first.draw.date == got.draw.date)) {
      if (first.draw.date.empty()) first.draw.date = got.draw.date;
      ++reading.merged;
    } else {
      reading.conflicts.push_back(
          {got.draw.issue, {first.line, first.text, ""}, {number, std::string(line), ""}});
    }
  }
  // The map walks in IssueBefore order, so a file listing the newest draw first still comes out
  // ascending. The three vectors stay parallel, which MergeHistory needs to quote the line behind
  // a draw.
  for (const auto& [issue, index] : seen) {
    reading.draws.push_back(std::move(read[index].draw));
    reading.lines.push_back(read[index].line);
    reading.texts.push_back(std::move(read[index].text));
  }
  return reading;
}

HistoryMerge MergeHistory(const std::vector<Draw>& kept, const HistoryReading& reading) {
  HistoryMerge merge;
  merge.conflicts = reading.conflicts;
  std::vector<Draw> history;
  history.reserve(kept.size() + reading.draws.size());
  auto old = kept.begin();
  for (std::size_t i = 0; i < reading.draws.size(); ++i) {
    const Draw& draw = reading.draws[i];
    // Both sides ascend, so every kept draw older than this one can be copied now, and `old` never
    // has to go back.
    while (old != kept.end() && IssueBefore(old->issue, draw.issue))
      history.push_back(*old++);
    if (old != kept.end() && old->issue == draw.issue) {
      if (old->zones == draw.zones &&
          (old->date.empty() || draw.date.empty() || old->date == draw.date)) {
        history.push_back(*old++);
        // Filling in a date changes the history without adding a 期, and the draw still counts as
        // known.
        if (history.back().date.empty()) history.back().date = draw.date;
        ++merge.known;
      } else {
        merge.conflicts.push_back(
            {draw.issue, {0, DrawLine(*old), ""}, {reading.lines[i], reading.texts[i], ""}});
        // Steps past the kept draw without copying it; the merged list is thrown away below once
        // there is a conflict.
        ++old;
      }
      continue;
    }
    history.push_back(draw);
    merge.addedIssues.push_back(draw.issue);
  }
  history.insert(history.end(), old, kept.end());
  // All or nothing: one conflict, whether inside the text or against the kept draws, discards
  // every addition. It is tested only here, so that all conflicts are gathered for the answer.
  if (!merge.conflicts.empty()) {
    merge.history = kept;
    merge.addedIssues.clear();
    return merge;
  }
  merge.added = merge.addedIssues.size();
  merge.history = std::move(history);
  return merge;
}

std::string ImportAnswer(const HistoryReading& reading, const HistoryMerge& merge,
                         const DrawShape& shape) {
  std::string text;
  if (!merge.conflicts.empty()) {
    text = "同一期有两组不同的号码，什么也没有导入。请改正文件后再导入：\n";
    for (const IssueConflict& conflict : merge.conflicts) {
      text += "第" + conflict.issue + "期\n  " + LineName(conflict.first) + "\n  " +
              LineName(conflict.second) + "\n";
    }
  } else {
    text = shape.name + "：读到 " + std::to_string(reading.draws.size()) + " 期，新增 " +
           std::to_string(merge.added) + " 期";
    if (merge.known > 0) text += "，" + std::to_string(merge.known) + " 期已经有了";
    text += "；开奖历史共 " + std::to_string(merge.history.size()) + " 期。\n";
    if (reading.merged > 0) {
      text += "文件中重复的 " + std::to_string(reading.merged) +
              " 行（同一期、同样的号码）合为一期。\n";
    }
  }
  // From here on the notes are given in both cases, so the player also learns of skipped lines
  // when nothing was imported.
  if (reading.extraColumns > 0) {
    text += std::to_string(reading.extraColumns) +
            " 行在开奖号码之后还有其他列（如销售额、奖池），这些列没有读入。\n";
  }
  if (reading.headers > 0)
    text += "跳过了开头的 " + std::to_string(reading.headers) + " 行表头。\n";
  if (!reading.unread.empty()) {
    text += "没有读入的 " + std::to_string(reading.unread.size()) + " 行：\n";
    for (const UnreadLine& line : reading.unread)
      text += "  " + LineName(line) + "（" + line.why + "）\n";
  }
  return text;
}

DrawJoin JoinDraw(const std::vector<Draw>& kept, const Draw& draw, const DrawShape& shape) {
  HistoryReading reading;
  // Dresses the single draw as a text of one line, so that it goes through the same comparison and
  // date rules as an import.
  reading.draws = {draw};
  reading.lines = {1};
  reading.texts = {DrawLine(draw)};
  HistoryMerge merge = MergeHistory(kept, reading);
  DrawJoin join;
  if (!merge.conflicts.empty()) {
    join.history = kept;
    // The reading brought no conflicts of its own, so the first one comes from the merge, and its
    // first side is the kept draw.
    join.answer = "第" + draw.issue + "期没有加入" + shape.name + "的开奖历史：已保存的是 " +
                  merge.conflicts.front().first.text + "，这次是 " + DrawLine(draw) + "。";
    return join;
  }
  join.changed = merge.added > 0;
  join.answer = join.changed ? "第" + draw.issue + "期已加入" + shape.name + "的开奖历史。"
                             : "第" + draw.issue + "期已在开奖历史中。";
  join.history = std::move(merge.history);
  return join;
}

HistoryImport ImportHistory(const std::vector<Draw>& kept, std::string_view text,
                            const DrawShape& shape) {
  const HistoryReading reading = ReadHistory(text, shape);
  HistoryMerge merge = MergeHistory(kept, reading);
  // The change is judged by comparing whole histories and not by the number added, because a date
  // filled in must count as a change as well.
  HistoryImport import;
  import.answer = ImportAnswer(reading, merge, shape);
  import.changed = merge.conflicts.empty() && merge.history != kept;
  import.history = std::move(merge.history);
  import.addedIssues = std::move(merge.addedIssues);
  return import;
}

std::vector<Draw> DrawOfIssue(const std::vector<Draw>& history, std::string_view issue) {
  const auto at = std::lower_bound(
      history.begin(), history.end(), issue,
      [](const Draw& draw, std::string_view wanted) { return IssueBefore(draw.issue, wanted); });
  // The search stops at the first draw not before `issue`, which may be a later one; the second
  // test makes sure it is the 期 asked for. The result holds one draw or none.
  if (at == history.end() || IssueBefore(issue, at->issue)) return {};
  return {*at};
}

std::vector<Draw> NewestDraws(const std::vector<Draw>& history, std::size_t last) {
  // Capping at the size keeps the start inside the vector; asking for 0 gives an empty list and
  // asking for too many gives the whole history.
  return {history.end() - static_cast<std::ptrdiff_t>(std::min(last, history.size())),
          history.end()};
}

std::string DrawLine(const Draw& draw) {
  std::string text = draw.issue;
  if (!draw.date.empty()) text += ' ' + draw.date;
  for (std::size_t z = 0; z < draw.zones.size(); ++z) {
    // The first zone follows the date, or the 期号 when there is no date, after a plain space; later
    // zones get the mark on which ReadNumbers starts a new group.
    text += z == 0 ? " " : " + ";
    text += Numbers(draw.zones[z]);
  }
  return text;
}

std::string WriteHistory(const std::vector<Draw>& history, const DrawShape& shape) {
  // The title does not begin with a 期号, so ReadHistory passes over it as a header.
  std::string text = "开奖历史 " + shape.Description() + "\n";
  for (const Draw& draw : history)
    text += DrawLine(draw) + '\n';
  return text;
}

std::string WriteKeptHistory(const std::vector<Draw>& history, const DrawShape& shape) {
  std::string text = WriteHistory(history, shape);
  char crc[16];
  // The checksum covers the title and every draw line with its newline, but not the end line
  // itself.
  std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(text)));
  return text + std::string(kEndMark) + crc + "\n";
}

std::optional<std::vector<Draw>> ReadKeptHistory(std::string_view bytes, const DrawShape& shape) {
  if (bytes.empty() || bytes.back() != '\n') return std::nullopt;
  // Starting at size - 2 passes over the final newline, so this finds the one before the end line
  // and cuts the bytes into checked text and mark.
  const std::size_t end = bytes.rfind('\n', bytes.size() - 2);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view text = bytes.substr(0, end + 1);
  std::string_view mark = bytes.substr(end + 1);
  mark.remove_suffix(1);
  char crc[16];
  std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(text)));
  // The expected end line is rebuilt and compared whole, so any deviation in it, even in the case
  // of a hex digit, refuses the file.
  if (mark != std::string(kEndMark) + crc) return std::nullopt;
  // Writing an empty history yields just the title line, which must match exactly; a file kept for
  // another shape description stops here.
  if (text.substr(0, text.find('\n') + 1) != WriteHistory({}, shape)) return std::nullopt;
  HistoryReading reading = ReadHistory(text, shape);
  // An ordinary import tolerates such lines and reports them, but a kept file is taken whole or
  // not at all.
  if (!reading.unread.empty() || !reading.conflicts.empty() || reading.merged > 0)
    return std::nullopt;
  return std::move(reading.draws);
}

}  // namespace quorvane

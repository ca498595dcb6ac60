#include "core/filter/NumberPool.h"

#include <algorithm>
#include <string>

#include "core/numbers/NumberList.h"
#include "core/numbers/NumberText.h"

namespace quorvane {

namespace {

constexpr std::string_view kDefaultBasicCount = "33";

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsBlank(std::string_view text) { return std::ranges::all_of(text, IsBlankOrControl); }

// The lists of 1..N hold N tokens between them (none when N < 1).
std::int32_t ListedCount(const PoolTexts& pool) {
  std::int32_t tokens = 0;
  for (const std::string& list : {pool.excluded.Text(), pool.selected.Text()}) {
    bool inToken = false;
    for (const char c : list) {
      if (!inToken && !IsBlankOrControl(c)) ++tokens;
      inToken = !IsBlankOrControl(c);
    }
  }
  return tokens;
}

// Whether the pool, reading `text` as its basic count, would build lists of 1..`listed`.
bool ReadsAs(std::string_view text, std::int32_t listed) {
  try {
    return std::max(ParseInteger(IsBlank(text) ? kDefaultBasicCount : text), 0) == listed;
  } catch (const ConversionError&) {
    return false;
  }
}

// A basic count left blank falls back to the default, in the box itself, before conversion.
std::int32_t ReadBasicCount(TextBox& basicCount) {
  if (IsBlank(basicCount.Text())) basicCount.SetText(kDefaultBasicCount);
  return ParseInteger(basicCount.Text());
}

// Both lists rebuilt from 1..N with `excluded` on the excluded side, written in that order.
void WriteLists(const PoolTexts& pool, std::int32_t last,
                const std::vector<std::int32_t>& excluded) {
  const RangeSplit lists = SplitRange(last, excluded);
  pool.excluded.SetText(lists.chosen);
  pool.selected.SetText(lists.rest);
}

}  // namespace

std::string BuiltBasicCount(const PoolTexts& pool) {
  std::string text = pool.basicCount.Text();
  const std::int32_t listed = ListedCount(pool);
  return ReadsAs(text, listed) ? text : std::to_string(listed);
}

void ResetPool(const PoolTexts& pool) { WriteLists(pool, ReadBasicCount(pool.basicCount), {}); }

void ExcludeNumber(const PoolTexts& pool, std::string_view numberText) {
  const std::string token = FormatNumber(ParseInteger(numberText));
  const std::int32_t last = ReadBasicCount(pool.basicCount);
  std::string excluded = pool.excluded.Text();
  if (!ListContains(excluded, token)) excluded += token + ' ';
  WriteLists(pool, last, ListedNumbers(excluded, last));
}

void RestoreNumber(const PoolTexts& pool, std::string_view numberText) {
  const std::string token = FormatNumber(ParseInteger(numberText));
  const std::int32_t last = ReadBasicCount(pool.basicCount);
  std::vector<std::int32_t> excluded = ListedNumbers(pool.excluded.Text(), last);
  std::erase_if(excluded, [&](std::int32_t number) { return FormatNumber(number) == token; });
  WriteLists(pool, last, excluded);
}

}  // namespace quorvane

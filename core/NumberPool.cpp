#include "NumberPool.h"

#include <algorithm>
#include <string>

#include "NumberList.h"
#include "NumberText.h"

namespace quorvane {

namespace {

constexpr std::string_view kDefaultBasicCount = "33";

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsBlank(std::string_view text) { return std::ranges::all_of(text, IsBlankOrControl); }

// A basic count left blank falls back to the default, in the box itself, before conversion.
std::int32_t ReadBasicCount(TextBox& basicCount) {
  if (IsBlank(basicCount.Text())) basicCount.SetText(kDefaultBasicCount);
  return ParseInteger(basicCount.Text());
}

}  // namespace

void ResetPool(const PoolTexts& pool) {
  const std::int32_t last = ReadBasicCount(pool.basicCount);
  const std::string everything = BuildList(last, [](const std::string&) { return true; });
  pool.excluded.SetText("");
  pool.selected.SetText(everything);
}

void ExcludeNumber(const PoolTexts& pool, std::string_view numberText) {
  const std::string token = FormatNumber(ParseInteger(numberText));
  const std::int32_t last = ReadBasicCount(pool.basicCount);

  std::string excluded = pool.excluded.Text();
  if (!ListContains(excluded, token)) excluded += token + ' ';

  const auto isExcluded = [&](const std::string& t) { return ListContains(excluded, t); };
  pool.excluded.SetText(BuildList(last, isExcluded));
  pool.selected.SetText(BuildList(last, [&](const std::string& t) { return !isExcluded(t); }));
}

}  // namespace quorvane

// Random sequences of pool operations on plain text boxes, as the window's events make them:
// typing a basic count and leaving the box, the clear button, exclusions by the filter, and
// (beyond what the window does) a basic count changed without a reset. After every call:
//   - a call that fails changes nothing: all three texts as they were, nothing written;
//   - a call that succeeds leaves both lists well formed, ascending and disjoint, their union
//     exactly 1..N for the N the basic count holds, and the excluded list what it must be:
//     empty after a reset, the old excluded numbers plus the new one, cut to 1..N, after an
//     exclusion.
// The basic count takes at most 2 characters, as the window's box does, so N stays below 100.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/filter/NumberPool.h"
#include "core/numbers/NumberText.h"
#include "testing/StringBox.h"

namespace {

using quorvane::ConversionError;
using quorvane::ParseInteger;
using quorvane::StringBox;

// The bytes become texts over this alphabet: digits, the signs and hexadecimal prefixes, blanks,
// a control character and a letter, so that whole numbers and near misses both come often.
constexpr std::string_view kAlphabet = "0123456789012345 -+$xXaF\t";

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return position_ == size_; }
  std::uint8_t Next() { return Empty() ? 0 : data_[position_++]; }
  // A text of 0..maxLength characters of the alphabet.
  std::string Text(std::size_t maxLength) {
    std::string text(Next() % (maxLength + 1), ' ');
    for (char& c : text)
      c = kAlphabet[Next() % kAlphabet.size()];
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

struct Pool {
  StringBox basicCount{"33"};
  StringBox excluded;
  StringBox selected;
  quorvane::PoolTexts Texts() { return {basicCount, excluded, selected}; }

  struct State {
    std::string basicCount, excluded, selected;
    int writes;
    bool operator==(const State&) const = default;
  };
  State Now() const {
    return {basicCount.Text(), excluded.Text(), selected.Text(),
            basicCount.Writes() + excluded.Writes() + selected.Writes()};
  }
};

[[noreturn]] void Fail(const Pool& pool, const std::string& what) {
  std::fprintf(stderr, "%s\n  basic count \"%s\"\n  excluded \"%s\"\n  selected \"%s\"\n",
               what.c_str(), pool.basicCount.Text().c_str(), pool.excluded.Text().c_str(),
               pool.selected.Text().c_str());
  std::abort();
}

// The numbers of a number list text: each token the two-digit form of its value, followed by one
// blank, in strictly ascending order. Nothing when the text is not such a list.
std::optional<std::set<int>> ReadList(const std::string& list) {
  std::set<int> numbers;
  int last = 0;
  std::size_t start = 0;
  while (start < list.size()) {
    const std::size_t blank = list.find(' ', start);
    if (blank == std::string::npos) return std::nullopt;
    const std::string token = list.substr(start, blank - start);
    if (token.size() < 2 || token.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    const int value = std::stoi(token);
    char canonical[8];
    std::snprintf(canonical, sizeof canonical, "%02d", value);
    if (token != canonical || value <= last) return std::nullopt;
    numbers.insert(value);
    last = value;
    start = blank + 1;
  }
  return numbers;
}

bool IsBlank(const std::string& text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

bool Converts(const std::string& text) {
  try {
    ParseInteger(text);
    return true;
  } catch (const ConversionError&) {
    return false;
  }
}

// The pool after a successful call: the lists split 1..N, and the excluded side is `excluded`
// cut to 1..N.
void CheckWhole(const Pool& pool, const std::set<int>& excluded, const std::string& call) {
  const std::int32_t n = ParseInteger(pool.basicCount.Text());
  const auto excludedList = ReadList(pool.excluded.Text());
  const auto selectedList = ReadList(pool.selected.Text());
  if (!excludedList) Fail(pool, call + ": the excluded list is not an ascending number list");
  if (!selectedList) Fail(pool, call + ": the selected list is not an ascending number list");
  for (int i = 1; i <= n; ++i) {
    const bool isExcluded = excludedList->count(i) == 1;
    if (isExcluded == (selectedList->count(i) == 1)) {
      Fail(pool, call + ": " + std::to_string(i) + " is on both lists or on neither");
    }
    if (isExcluded != (excluded.count(i) == 1)) {
      Fail(pool, call + ": " + std::to_string(i) + (isExcluded ? " is" : " is not") +
                     " excluded, which it should not be");
    }
  }
  if (excludedList->size() + selectedList->size() != static_cast<std::size_t>(std::max(n, 0))) {
    Fail(pool, call + ": the lists hold numbers outside 1.." + std::to_string(n));
  }
}

// Runs one call; `fails` says whether it must fail. A failure must leave everything as it was.
template <typename Call>
bool Run(Pool& pool, const std::string& name, bool fails, Call call) {
  const Pool::State before = pool.Now();
  try {
    call();
  } catch (const ConversionError&) {
    if (!fails) Fail(pool, name + " failed");
    if (!(pool.Now() == before)) Fail(pool, name + " failed and changed the pool");
    return false;
  }
  if (fails) Fail(pool, name + " succeeded");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Pool pool;
  quorvane::ResetPool(pool.Texts());  // as the window is created
  std::set<int> excluded;             // the numbers excluded since the last reset
  CheckWhole(pool, excluded, "the first reset");

  Input input(data, size);
  while (!input.Empty()) {
    const bool countUsable = IsBlank(pool.basicCount.Text()) || Converts(pool.basicCount.Text());
    switch (input.Next() % 4) {
      case 0: {  // type a basic count and leave the box
        pool.basicCount.SetText(input.Text(2));
        const bool usable = IsBlank(pool.basicCount.Text()) || Converts(pool.basicCount.Text());
        const std::string call = "ResetPool after typing the count";
        if (Run(pool, call, !usable, [&] { quorvane::ResetPool(pool.Texts()); })) {
          excluded.clear();
          CheckWhole(pool, excluded, call);
        }
        break;
      }
      case 1: {  // the clear button
        const std::string call = "ResetPool";
        if (Run(pool, call, !countUsable, [&] { quorvane::ResetPool(pool.Texts()); })) {
          excluded.clear();
          CheckWhole(pool, excluded, call);
        }
        break;
      }
      case 2: {  // one exclusion of a filter run
        const std::string number = input.Text(4);
        const std::string call = "ExcludeNumber(\"" + number + "\")";
        const bool fails = !Converts(number) || !countUsable;
        if (Run(pool, call, fails, [&] { quorvane::ExcludeNumber(pool.Texts(), number); })) {
          excluded.insert(ParseInteger(number));
          // The lists are rebuilt for the N of the moment: what falls outside is gone for good.
          const std::int32_t n = ParseInteger(pool.basicCount.Text());
          std::erase_if(excluded, [n](int i) { return i < 1 || i > n; });
          CheckWhole(pool, excluded, call);
        }
        break;
      }
      default:  // a count typed in without leaving the box: the next call sees it
        pool.basicCount.SetText(input.Text(2));
        break;
    }
  }
  return 0;
}

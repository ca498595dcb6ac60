#pragma once

// A small model of the window's pool for the whole-window walk, written from the documented
// behaviour and sharing no code with the program: what converts, what a reset and an exclusion
// do to the lists, and the undo history. The walk predicts with it and compares the window.

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorvane::testing {

// The strict conversion as documented: leading blanks, a sign, then decimal digits to the end,
// or "$", "x" or "0x" (either case) and hexadecimal digits to the end, within 32 bits.
inline std::optional<std::int32_t> Convert(const QString& text) {
  static const QRegularExpression grammar(
      QStringLiteral("^ *([+-]?)(?:([0-9]+)|(?:\\$|[xX]|0[xX])([0-9a-fA-F]+))\\z"));
  const QRegularExpressionMatch parts = grammar.match(text);
  if (!parts.hasMatch()) return std::nullopt;
  const bool hex = parts.hasCaptured(3);
  const std::string digits = parts.captured(hex ? 3 : 2).toStdString();
  std::int64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, hex ? 16 : 10);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  const std::int64_t value = parts.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

// The error box's text for a text that did not convert.
inline QString ConversionMessage(const QString& text) {
  return QLatin1Char('\'') + text + QStringLiteral("' is not a valid integer value.");
}

// Nothing but blanks and control characters: the basic count falls back to "33".
inline bool IsBlank(const QString& text) {
  return std::ranges::all_of(text, [](QChar c) { return c.unicode() <= u' '; });
}

// Decimal, at least two digits, the sign before the padding.
inline QString Token(std::int64_t value) {
  const QString digits = QString::number(value < 0 ? -value : value).rightJustified(2, u'0');
  return value < 0 ? QLatin1Char('-') + digits : digits;
}

// The tokens of `numbers`, ascending, each followed by one blank.
inline QString ListText(const std::set<int>& numbers) {
  QString text;
  for (const int number : numbers)
    text += Token(number) + QLatin1Char(' ');
  return text;
}

// The pool as the window shows it: the basic count's text, the N its lists were last built for,
// and the excluded numbers (all within 1..n).
struct PoolState {
  QString basicCount;
  int n = 0;
  std::set<int> excluded;

  QString ExcludedText() const { return ListText(excluded); }
  QString SelectedText() const {
    std::set<int> selected;
    for (int i = 1; i <= n; ++i) {
      if (!excluded.contains(i)) selected.insert(i);
    }
    return ListText(selected);
  }
  bool SameTexts(const PoolState& other) const {
    return basicCount == other.basicCount && ExcludedText() == other.ExcludedText() &&
           SelectedText() == other.SelectedText();
  }
};

// The result of a pool operation: the new state, or the text whose conversion failed.
struct PoolResult {
  std::optional<PoolState> state;
  QString failedText;
};

// The N a pool operation reads: a blank count becomes "33" in the box first.
inline std::optional<std::int32_t> ReadBasicCount(QString& basicCount) {
  if (IsBlank(basicCount)) basicCount = QStringLiteral("33");
  return Convert(basicCount);
}

// Every number of 1..N selected, none excluded. `basicCount` is the box's text at the time.
inline PoolResult Reset(QString basicCount) {
  const auto n = ReadBasicCount(basicCount);
  if (!n) return {std::nullopt, basicCount};
  return {PoolState{basicCount, std::max(*n, 0), {}}, {}};
}

// Moves the number written in `number` to the excluded side (`excluding`) or back to the
// selected side; the number is read first, then the basic count, and the lists are rebuilt for
// the N the box holds now, so a number outside it leaves no trace.
inline PoolResult Move(const PoolState& pool, QString basicCount, const QString& number,
                       bool excluding) {
  const auto value = Convert(number);
  if (!value) return {std::nullopt, number};
  const auto n = ReadBasicCount(basicCount);
  if (!n) return {std::nullopt, basicCount};
  PoolState next{basicCount, std::max(*n, 0), {}};
  for (const int excluded : pool.excluded) {
    if (excluded <= next.n) next.excluded.insert(excluded);
  }
  if (!excluding) {
    next.excluded.erase(*value);
  } else if (*value >= 1 && *value <= next.n) {
    next.excluded.insert(*value);
  }
  return {next, {}};
}

inline PoolResult Exclude(const PoolState& pool, const QString& basicCount, const QString& number) {
  return Move(pool, basicCount, number, true);
}
inline PoolResult Restore(const PoolState& pool, const QString& basicCount, const QString& number) {
  return Move(pool, basicCount, number, false);
}

// The pool with its undo history. Each change made through the window records the state before
// it, unless it changed none of the three texts; undo steps back through the records, of which
// the window keeps the last kUndoDepth, and redo forward again until the next change.
class PoolModel {
 public:
  static constexpr std::size_t kUndoDepth = 1000;

  const PoolState& Now() const { return now_; }
  const std::vector<PoolState>& History() const { return history_; }

  // The window's own build at creation is no player's change: nothing to undo.
  void Start(const PoolState& state) {
    now_ = state;
    history_.clear();
  }

  // `basicCountBefore` is the basic count's text as the change found it, which the player may
  // have edited since the lists were last built: what is recorded is the count the lists were
  // built for, so that undo restores the two together.
  void Change(const QString& basicCountBefore, const PoolState& next) {
    PoolState before = now_;
    before.basicCount = Built(basicCountBefore, now_.n);
    if (!next.SameTexts(before)) {
      Push(history_, before);
      redo_.clear();  // a new change: what was undone stays undone
    }
    now_ = next;
  }

  // Sets the state without a record, for the steps of a change the window records as one (a
  // batch of runs): the caller sets it back to where the change began and makes one Change.
  void Set(const PoolState& state) { now_ = state; }

  // Steps back through the records, keeping the state it leaves for redo; `basicCountNow` is the
  // box's text at the time. False when there is nothing to undo.
  bool Undo(const QString& basicCountNow) { return Step(history_, redo_, basicCountNow); }

  // Takes the last undo back, keeping the state it leaves for undo; false when there is none.
  bool Redo(const QString& basicCountNow) { return Step(redo_, history_, basicCountNow); }

  bool CanRedo() const { return !redo_.empty(); }

  // The basic count the lists of 1..n go with: the box's text while it reads as n (a blank text
  // as 33), else n written out.
  static QString Built(const QString& basicCount, int n) {
    QString read = basicCount;
    const auto value = ReadBasicCount(read);
    return value && std::max(*value, 0) == n ? basicCount : QString::number(n);
  }

 private:
  bool Step(std::vector<PoolState>& from, std::vector<PoolState>& to,
            const QString& basicCountNow) {
    if (from.empty()) return false;
    PoolState leaving = now_;
    leaving.basicCount = Built(basicCountNow, now_.n);
    Push(to, leaving);
    now_ = from.back();
    from.pop_back();
    return true;
  }
  static void Push(std::vector<PoolState>& states, const PoolState& state) {
    states.push_back(state);
    if (states.size() > kUndoDepth) states.erase(states.begin());
  }

  PoolState now_;
  std::vector<PoolState> history_;
  std::vector<PoolState> redo_;
};

}  // namespace quorvane::testing

// What is compared after each step: the boxes shown, the pool against the model, every text, the
// pick's output, the focus, the lists against the basic count and the selection. Kept apart
// from the gestures so that what the walk holds the window to reads in one place.
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>

#include <limits>
#include <set>
#include <utility>

#include "tests/walk/Controls.h"
#include "tests/walk/PasteModel.h"
#include "tests/walk/Walk.h"
#include "ui/app/Application.h"

namespace quorvane::ui::walk {

using testing::ConversionMessage;
using testing::Convert;

namespace {

// What is wrong with the two lists as such, for the report: "" when they are well formed,
// ascending, disjoint and together 1..n.
QString ListFaults(const QString& excluded, const QString& selected, int n) {
  static const QRegularExpression listText(QStringLiteral("^(?:-?[0-9]{2,} )*\\z"));
  QStringList faults;
  std::set<int> seen;
  for (const auto& [name, text] : {std::pair{"Edit18", excluded}, std::pair{"Edit28", selected}}) {
    if (!listText.match(text).hasMatch()) {
      faults << QStringLiteral("%1 is no number list text").arg(name);
      continue;
    }
    int last = std::numeric_limits<int>::min();
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const int number = token.toInt();
      if (number <= last) faults << QStringLiteral("%1 is not ascending at %2").arg(name, token);
      if (!seen.insert(number).second) faults << token + " is in both lists";
      last = number;
    }
  }
  std::set<int> all;
  for (int i = 1; i <= n; ++i)
    all.insert(i);
  if (faults.isEmpty() && seen != all) {
    faults << QStringLiteral("together they are not 1..%1").arg(n);
  }
  return faults.isEmpty() ? QString() : "; " + faults.join("; ");
}

}  // namespace

bool Walk::BoxSays(const ExpectedBox& expected, const testing::SeenBox& seen) {
  if (seen.title != kApplicationTitle || seen.icon != expected.icon ||
      seen.buttons != QMessageBox::Ok) {
    return false;
  }
  if (seen.text == expected.text) return true;
  // A text over 64 characters shows its start and its end around "…", 64 characters in all.
  const auto characters = [](const QString& text) { return text.toUcs4().size(); };
  if (characters(expected.failedText) <= 64) return false;
  const QString suffix = ConversionMessage(QString()).mid(1);  // "' is not a valid integer value."
  if (!seen.text.startsWith(QLatin1Char('\'')) || !seen.text.endsWith(suffix)) return false;
  const QString shown = seen.text.mid(1, seen.text.size() - 1 - suffix.size());
  const qsizetype ellipsis = shown.indexOf(QChar(0x2026));
  return ellipsis >= 0 && characters(shown) == 64 &&
         expected.failedText.startsWith(shown.left(ellipsis)) &&
         expected.failedText.endsWith(shown.mid(ellipsis + 1));
}

std::optional<Failure> Walk::CheckBoxes(std::vector<ExpectedBox> expected) {
  const std::vector<testing::SeenBox>& seen = boxes_.Seen();
  if (boxes_.MostOpenAtOnce() > 1) {
    return Failure{"boxes",
                   QStringLiteral("%1 boxes were open at once").arg(boxes_.MostOpenAtOnce())};
  }
  const auto describe = [](const std::vector<testing::SeenBox>& list) {
    QStringList shown;
    for (const auto& box : list)
      shown << Show(box.text);
    return shown.isEmpty() ? QStringLiteral("none") : shown.join(", ");
  };
  bool same = seen.size() == expected.size();
  for (std::size_t i = 0; same && i < seen.size(); ++i)
    same = BoxSays(expected[i], seen[i]);
  if (same) return std::nullopt;
  QStringList wanted;
  for (const ExpectedBox& box : expected)
    wanted << Show(box.text) + (box.icon == QMessageBox::Critical ? " (error)" : " (information)");
  return Failure{"boxes", QStringLiteral("boxes shown: %1; expected: %2")
                              .arg(describe(seen), wanted.isEmpty() ? "none" : wanted.join(", "))};
}

// The runs whose winners were drawn: whatever they excluded must come from their tickets, at
// most `passes` numbers a run, and a failure must name a text that cannot convert.
std::optional<Failure> Walk::CheckRuns(const Snapshot& after) {
  const RandomRuns& runs = *expect_.runs;
  std::vector<ExpectedBox> boxes = expect_.boxes;
  const std::vector<testing::SeenBox>& seen = boxes_.Seen();

  // The texts that may have failed, and the numbers that may have been excluded.
  QSet<QString> mayFail;
  std::set<int> candidates;
  QString basicCount = runs.basicCountBefore;
  const bool basicCountBlank = testing::IsBlank(basicCount);
  const auto n = testing::ReadBasicCount(basicCount);
  for (const QStringList& ticket : runs.tickets) {
    for (const QString& entry : ticket) {
      const auto value = Convert(entry);
      if (!value) {
        mayFail << entry;
      } else if (n && *value >= 1 && *value <= *n) {
        candidates.insert(*value);
      }
    }
  }
  if (!n) mayFail << runs.basicCountBefore;

  bool failed = false;
  if (seen.size() == boxes.size() + 1 && seen.back().icon == QMessageBox::Critical) {
    for (const QString& text : mayFail) {
      if (BoxSays({QMessageBox::Critical, ConversionMessage(text), text}, seen.back())) {
        boxes.push_back({QMessageBox::Critical, seen.back().text, text});
        failed = true;
        break;
      }
    }
  }
  if (!n && !failed) {
    return Failure{"boxes", "the basic count " + Show(runs.basicCountBefore) +
                                " cannot convert, yet the run ended without its error box"};
  }
  if (auto bad = CheckBoxes(boxes)) return bad;
  if (!failed) PredictProgramFocus(kFilterBoxes[0]);

  // The pool as the window shows it now.
  const PoolState& old = model_.Now();
  const QString excludedText = after.texts["Edit18"];
  const QString selectedText = after.texts["Edit28"];
  if (excludedText == old.ExcludedText() && selectedText == old.SelectedText()) {
    // A number outside 1..N leaves the lists as they were, but the blank count it reached has
    // become "33": a change of the pool's texts all the same, which undo can take back.
    if (basicCountBlank && after.texts["Edit26"] == basicCount) {
      PoolState next = old;
      next.basicCount = basicCount;
      model_.Change(runs.basicCountBefore, next);
    }
    if (basicCountBlank) expect_.free << "Edit26";
    return std::nullopt;
  }
  if (!n) {
    return Failure{"pool", "the lists changed although the basic count cannot convert"};
  }
  PoolState next{basicCount, std::max(*n, 0), {}};
  for (const QString& token : excludedText.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    next.excluded.insert(token.toInt());
  std::set<int> added;
  for (const int number : next.excluded) {
    if (!old.excluded.contains(number)) added.insert(number);
  }
  QStringList problems;
  for (const int number : old.excluded) {
    if (number <= next.n && !next.excluded.contains(number)) {
      problems << QStringLiteral("%1 is no longer excluded").arg(testing::Token(number));
    }
  }
  for (const int number : added) {
    if (!candidates.contains(number)) {
      problems << QStringLiteral("%1 was excluded but is on no ticket of the run")
                      .arg(testing::Token(number));
    }
  }
  const std::size_t most = static_cast<std::size_t>(runs.passes) * runs.tickets.size();
  if (added.size() > most) {
    problems << QStringLiteral("%1 numbers were excluded by at most %2 passes")
                    .arg(added.size())
                    .arg(most);
  }
  if (next.ExcludedText() != excludedText || next.SelectedText() != selectedText) {
    problems << "the lists are not those of " + Show(next.ExcludedText()) + " excluded of 1.." +
                    QString::number(next.n);
  }
  if (!problems.isEmpty()) {
    return Failure{"pool", "after the filter run: " + problems.join("; ") + "; Edit18 " +
                               Show(excludedText) + ", Edit28 " + Show(selectedText)};
  }
  // Taken over: the model now holds what the run drew.
  if (basicCountBlank) expect_.free << "Edit26";  // "33" once a number got as far as the count
  model_.Change(runs.basicCountBefore, next);
  return std::nullopt;
}

std::optional<Failure> Walk::CheckPick(const ExpectedPick& pick, const QString& output) {
  const QStringList lines = output.split(QLatin1Char('\n'));
  const auto bad = [&](const QString& what) {
    return Failure{"pick", what + " in the output " + Show(output)};
  };
  if (lines.first() != pick.header) return bad("the header is not " + Show(pick.header));
  const qsizetype tickets = std::max(pick.tickets, 0);
  if (lines.size() != tickets + 1) {
    return bad(QStringLiteral("%1 ticket lines instead of %2").arg(lines.size() - 1).arg(tickets));
  }
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QStringList parts = lines[i].split(QLatin1Char(' '));
    if (parts.takeFirst() != testing::Token(i) + QLatin1Char('>')) return bad("a wrong label");
    const qsizetype perTicket = std::max(pick.perTicket, 0);
    if (parts.size() != perTicket) return bad("a ticket of the wrong length: " + Show(lines[i]));
    std::set<int> numbers;
    for (const QString& token : parts) {
      const int number = token.toInt();
      const bool drawable =
          pick.from ? pick.from->contains(number) : number >= 1 && number <= pick.basicCount;
      if (testing::Token(number) != token || !drawable || !numbers.insert(number).second) {
        return bad("a ticket not of distinct numbers of " +
                   (pick.from ? QStringLiteral("the selected list")
                              : "1.." + QString::number(pick.basicCount)) +
                   ": " + Show(lines[i]));
      }
    }
  }
  return std::nullopt;
}

// Once the player has left the basic count, the lists are those of the N it holds, whatever the
// steps before (undo and redo among them): the model aside, the window itself must agree.
std::optional<Failure> Walk::CheckRange(const Snapshot& after) {
  if (after.focus == "Edit26") return std::nullopt;  // a count being typed is not applied yet
  QString basicCount = after.texts["Edit26"];
  const auto n = testing::ReadBasicCount(basicCount);
  if (!n) return std::nullopt;  // one that failed to apply stays for the player to put right
  const QString faults = ListFaults(after.texts["Edit18"], after.texts["Edit28"], std::max(*n, 0));
  if (faults.isEmpty()) return std::nullopt;
  return Failure{"range", "the basic count reads " + Show(after.texts["Edit26"]) +
                              " with the focus on " + after.focus + ", but" + faults.mid(1)};
}

std::optional<Failure> Walk::Check() {
  if (actionFailure_) return std::exchange(actionFailure_, std::nullopt);
  if (!form_->isVisible()) return Failure{"window", "the window closed"};
  if (QApplication::activeModalWidget() != nullptr) {
    return Failure{"boxes", "a box is still waiting to be answered"};
  }
  const Snapshot after = Observe();
  if (expect_.runs) {
    if (auto failure = CheckRuns(after)) return failure;
  } else if (auto failure = CheckBoxes(expect_.boxes)) {
    return failure;
  }

  // The pool: both lists exactly the model's.
  const PoolState& pool = model_.Now();
  expect_.texts["Edit18"] = pool.ExcludedText();
  expect_.texts["Edit28"] = pool.SelectedText();
  for (const QString& name : {QStringLiteral("Edit18"), QStringLiteral("Edit28")}) {
    if (after.texts[name] != expect_.texts[name]) {
      return Failure{"pool",
                     QStringLiteral("%1 reads %2 but the model has %3 (N %4)%5")
                         .arg(name, Show(after.texts[name]), Show(expect_.texts[name]))
                         .arg(pool.n)
                         .arg(ListFaults(after.texts["Edit18"], after.texts["Edit28"], pool.n))};
    }
  }

  for (const QString& name : kLineBoxes) {
    const QString& text = after.texts[name];
    if (text.contains(kLineBreak)) {
      return Failure{"line-break", name + " holds a line break: " + Show(text)};
    }
    if (MaxLength(name) >= 0 && text.size() > MaxLength(name)) {
      return Failure{"length", name + " holds more than two characters: " + Show(text)};
    }
    if (!QStringView(text).isValidUtf16()) {
      return Failure{"half-character", name + " holds half a character: " + Show(text)};
    }
  }
  for (const QString& name : kTextBoxes) {
    if (expect_.free.contains(name) || after.texts[name] == expect_.texts[name]) continue;
    return Failure{"text", QStringLiteral("%1 reads %2, expected %3")
                               .arg(name, Show(after.texts[name]), Show(expect_.texts[name]))};
  }
  if (expect_.pick) {
    if (auto failure = CheckPick(*expect_.pick, after.texts["Memo1"])) return failure;
  }

  if (after.focus != expect_.focus) {
    return Failure{"focus",
                   QStringLiteral("the focus is on %1, expected on %2")
                       .arg(after.focus.isEmpty() ? "nothing" : after.focus, expect_.focus)};
  }
  if (auto failure = CheckRange(after)) return failure;
  if (expect_.wholeTextSelected) {
    auto* box = qobject_cast<QLineEdit*>(Control(after.focus));
    if (box != nullptr && box->selectedText() != box->text()) {
      return Failure{"selection",
                     QStringLiteral("%1 has %2 selected of %3")
                         .arg(after.focus, Show(box->selectedText()), Show(box->text()))};
    }
  }
  return std::nullopt;
}

}  // namespace quorvane::ui::walk

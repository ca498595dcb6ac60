/*
 * Checks that PoolHistory takes a number pool's text boxes back and forward through recorded
 * changes. A change runs as a callback inside Record, which must keep a step only when the boxes
 * end up different, even if the callback throws. Undo and Redo write a stored state back into the
 * same boxes, and the tests compare that with PoolState snapshots. Each test calls ResetPool
 * outside Record first, so building the starting pool is not itself a step that can be undone.
 */
#include "core/filter/PoolHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/numbers/NumberText.h"
#include "testing/StringBox.h"

namespace quorvane {
namespace {

// The boxes are declared before texts because members are initialised in declaration order and
// texts is built from them. gtest makes a new fixture for each test, so no step carries over.
class History : public ::testing::Test {
 protected:
  // A snapshot: a state kept from earlier does not follow later changes to the boxes.
  PoolState Now() const { return PoolState::Of(texts); }

  StringBox basicCount{"33"};
  StringBox excluded;
  StringBox selected;
  PoolTexts texts{basicCount, excluded, selected};
  PoolHistory history;
};

TEST_F(History, UndoStepsBackThroughEveryChange) {
  ResetPool(texts);
  std::vector<PoolState> states = {Now()};
  for (const char* number : {"7", "21", "3"}) {
    history.Record(texts, [&] { ExcludeNumber(texts, number); });
    states.push_back(Now());
  }
  // The count and the lists change within one Record, so a single Undo has to bring back both.
  history.Record(texts, [&] {
    basicCount.SetText("9");
    ResetPool(texts);
  });
  states.push_back(Now());
  // Starts at rbegin() + 1 because the last state is what the boxes already show: five states,
  // four undos.
  for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
    ASSERT_TRUE(history.CanUndo());
    EXPECT_TRUE(history.Undo(texts));
    EXPECT_EQ(Now(), *state);
  }
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Undo(texts));
  EXPECT_EQ(Now(), states.front());
}

// The player's way of changing N: type it into the box, then leave it, which resets the pool.
void NewBasicCount(PoolHistory& history, const PoolTexts& texts, const char* count) {
  // Set before Record runs, so the change begins with the new count beside the old lists. Undo
  // must still return the count those lists were built for.
  texts.basicCount.SetText(count);
  history.Record(texts, [&] { ResetPool(texts); });
}

// The number of tokens in both lists, which is the N they were built for.
int Listed(const PoolState& state) {
  // Each number is written with a space after it, so counting spaces counts numbers: "03 12 "
  // gives 2.
  int tokens = 0;
  for (const std::string& list : {state.excluded, state.selected})
    tokens += static_cast<int>(std::count(list.begin(), list.end(), ' '));
  return tokens;
}

TEST_F(History, UndoAndRedoKeepTheBasicCountWithItsLists) {
  ResetPool(texts);
  history.Record(texts, [&] {
    ExcludeNumber(texts, "3");
    ExcludeNumber(texts, "12");
  });
  const PoolState filtered = Now();
  NewBasicCount(history, texts, "20");
  const PoolState twenty = Now();
  NewBasicCount(history, texts, "9");
  const PoolState nine = Now();
  basicCount.SetText("25");  // typed, not yet applied

  // The pending 25 must not slip into the redo when the first Undo leaves the 9 state: the second
  // Redo has to show 9 again.
  const struct {
    bool (PoolHistory::*step)(const PoolTexts&);
    const PoolState& expected;
  } steps[] = {
      {&PoolHistory::Undo, twenty}, {&PoolHistory::Undo, filtered}, {&PoolHistory::Redo, twenty},
      {&PoolHistory::Redo, nine},   {&PoolHistory::Undo, twenty},
  };
  for (const auto& step : steps) {
    ASSERT_TRUE((history.*step.step)(texts));
    EXPECT_EQ(Now(), step.expected);
    // In the filtered state this is 2 excluded and 31 selected, 33 in all.
    EXPECT_EQ(ParseInteger(basicCount.Text()), Listed(Now()));
  }
  EXPECT_EQ(filtered.basicCount, "33");
  EXPECT_EQ(filtered.excluded, "03 12 ");
}

TEST_F(History, ACountThatFailedToApplyIsNotTakenIntoTheRedo) {
  ResetPool(texts);
  NewBasicCount(history, texts, "20");
  basicCount.SetText("ab");  // leaving the box failed: the lists are still those of 20
  // The exception passes through Record and adds no step, so the next Undo goes straight back to
  // 33.
  EXPECT_THROW(history.Record(texts, [&] { ResetPool(texts); }), ConversionError);
  ASSERT_TRUE(history.Undo(texts));
  EXPECT_EQ(basicCount.Text(), "33");
  ASSERT_TRUE(history.Redo(texts));
  EXPECT_EQ(basicCount.Text(), "20");
  EXPECT_EQ(Listed(Now()), 20);
}

TEST_F(History, ANewChangeForgetsWhatCouldBeRedone) {
  ResetPool(texts);
  history.Record(texts, [&] { ExcludeNumber(texts, "5"); });
  history.Record(texts, [&] { ExcludeNumber(texts, "6"); });
  ASSERT_TRUE(history.Undo(texts));
  EXPECT_TRUE(history.CanRedo());
  history.Record(texts, [&] { ExcludeNumber(texts, "45"); });  // changes nothing: redo stays
  EXPECT_TRUE(history.CanRedo());
  history.Record(texts, [&] { ExcludeNumber(texts, "7"); });
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.Redo(texts));
  // 6 is missing because its step was undone before 7 was recorded.
  EXPECT_EQ(excluded.Text(), "05 07 ");
  ASSERT_TRUE(history.Undo(texts));
  EXPECT_EQ(excluded.Text(), "05 ");
}

TEST_F(History, AChangeThatChangesNothingIsNotRecorded) {
  ResetPool(texts);
  history.Record(texts, [&] { ResetPool(texts); });  // a fresh pool reset again
  // 45 is above the count of 33, so excluding it leaves both lists as they were.
  history.Record(texts, [&] { ExcludeNumber(texts, "45"); });
  EXPECT_FALSE(history.CanUndo());
}

TEST_F(History, AFailureRecordsOnlyWhatItChanged) {
  ResetPool(texts);
  EXPECT_THROW(history.Record(texts, [&] { ExcludeNumber(texts, "ab"); }), ConversionError);
  EXPECT_FALSE(history.CanUndo());

  const PoolState before = Now();
  // The first call excludes 5 before the second throws. That half stays in the boxes, so it must
  // be recorded or the player could not undo it.
  EXPECT_THROW(history.Record(texts,
                              [&] {
                                ExcludeNumber(texts, "5");
                                ExcludeNumber(texts, "");
                              }),
               ConversionError);
  ASSERT_TRUE(history.Undo(texts));
  EXPECT_EQ(Now(), before);
}

TEST_F(History, KeepsItsDepthOfSteps) {
  ResetPool(texts);
  const PoolState first = Now();
  // Runs kDepth + 1 times, each time with a different text, so there is one step more than the
  // history holds.
  for (std::size_t step = 0; step <= PoolHistory::kDepth; ++step) {
    history.Record(texts, [&] { excluded.SetText(std::to_string(step)); });
  }
  std::size_t undone = 0;
  // Stops with "0" in the excluded box, the state the first step left behind.
  while (history.Undo(texts))
    ++undone;
  EXPECT_EQ(undone, PoolHistory::kDepth);
  EXPECT_NE(Now(), first);  // the oldest step went to make room
  EXPECT_GE(PoolHistory::kDepth, 100u);
}

// A step that changes other boxes with the pool is taken back and redone whole, even when only
// the other boxes changed; steps of the pool alone leave those boxes be.
TEST_F(History, OtherBoxesChangedWithThePoolGoBackWithIt) {
  ResetPool(texts);
  StringBox output{"tickets"};
  StringBox row{"05"};
  // Undo and Redo are passed only texts, so the history itself must remember which other boxes a
  // step covers. Those boxes have to outlive any undo or redo of it.
  TextBox* const others[] = {&output, &row};
  const PoolState before = Now();
  history.Record(texts, others, [&] {
    ExcludeNumber(texts, "7");
    output.SetText("kept tickets");
    row.SetText("07");
  });
  history.Record(texts, [&] { ExcludeNumber(texts, "9"); });
  output.SetText("typed since");

  ASSERT_TRUE(history.Undo(texts));  // the pool's own step
  EXPECT_EQ(output.Text(), "typed since");
  ASSERT_TRUE(history.Undo(texts));
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(output.Text(), "tickets");
  EXPECT_EQ(row.Text(), "05");
  ASSERT_TRUE(history.Redo(texts));
  EXPECT_EQ(output.Text(), "typed since");  // as it stood when the step was taken back
  EXPECT_EQ(row.Text(), "07");
  EXPECT_NE(Now(), before);

  // Only row changes here, which must be enough to make a step.
  history.Record(texts, others, [&] { row.SetText("11"); });
  ASSERT_TRUE(history.CanUndo());
  ASSERT_TRUE(history.Undo(texts));
  EXPECT_EQ(row.Text(), "07");
}

}  // namespace
}  // namespace quorvane

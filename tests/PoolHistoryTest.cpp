#include "PoolHistory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "NumberText.h"
#include "StringBox.h"

namespace quorvane {
namespace {

class History : public ::testing::Test {
 protected:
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
  history.Record(texts, [&] {
    basicCount.SetText("9");
    ResetPool(texts);
  });
  states.push_back(Now());
  for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
    ASSERT_TRUE(history.CanUndo());
    EXPECT_TRUE(history.Undo(texts));
    EXPECT_EQ(Now(), *state);
  }
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Undo(texts));
  EXPECT_EQ(Now(), states.front());
}

TEST_F(History, AChangeThatChangesNothingIsNotRecorded) {
  ResetPool(texts);
  history.Record(texts, [&] { ResetPool(texts); });  // a fresh pool reset again
  history.Record(texts, [&] { ExcludeNumber(texts, "45"); });
  EXPECT_FALSE(history.CanUndo());
}

TEST_F(History, AFailureRecordsOnlyWhatItChanged) {
  ResetPool(texts);
  EXPECT_THROW(history.Record(texts, [&] { ExcludeNumber(texts, "ab"); }), ConversionError);
  EXPECT_FALSE(history.CanUndo());

  const PoolState before = Now();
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
  for (std::size_t step = 0; step <= PoolHistory::kDepth; ++step) {
    history.Record(texts, [&] { excluded.SetText(std::to_string(step)); });
  }
  std::size_t undone = 0;
  while (history.Undo(texts))
    ++undone;
  EXPECT_EQ(undone, PoolHistory::kDepth);
  EXPECT_NE(Now(), first);  // the oldest step went to make room
  EXPECT_GE(PoolHistory::kDepth, 100u);
}

}  // namespace
}  // namespace quorvane

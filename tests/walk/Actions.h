#pragma once

// The actions. Each has a name, a weight, a way to choose its step in the current window, and
// a run that first tells the walk what the window should do and then does it.
//
// A new action is one row of Actions() and, usually, one run function:
//  - choose: reads the window (walk.Text, walk.Expect().focus) and returns a Step holding
//    everything the run needs (the control, a variant such as a line number, a text, and
//    random() for the seed), so that a printed step replays alike after earlier steps are gone;
//  - run: predicts before it acts, in the order the window acts. A focus move first
//    (walk.PredictFocus, which resets the pool when it leaves Edit26 and returns false when that
//    reset failed), then the effect: texts (PredictText, PredictSomeText), the pool through
//    walk.Model() (testing::Reset and testing::Exclude give the next state, Model().Change
//    records it for undo, Model().Undo steps back), boxes (PredictInformation, PredictError),
//    a program focus move (PredictProgramFocus); then the gestures (ClickOn, Key, Type,
//    ContextMenu with OutputLinePoint for a line of the output area). walk.Fail reports what
//    the action itself sees go wrong, such as a menu entry that is missing or disabled.
// Whatever is not predicted must stay as it was: the walk compares every box after each step.

#include <QString>

#include <functional>
#include <vector>

#include "tests/walk/Generators.h"
#include "tests/walk/Step.h"
#include "tests/walk/Walk.h"

namespace quorvane::ui::walk {

struct Action {
  const char* name;
  int weight;
  std::function<Step(Walk&, Random&)> choose;
  std::function<void(Walk&, const Step&)> run;
};

// Every action, in the order that ChooseStep's draws depend on.
const std::vector<Action>& Actions();

// The action a step names; null for none.
const Action* FindAction(const QString& name);

// The next step: an action drawn by weight, and its step chosen in the window as it is.
Step ChooseStep(Walk& walk, Random& random);

}  // namespace quorvane::ui::walk

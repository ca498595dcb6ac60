#pragma once

#include "core/forms/TextBox.h"

namespace quorvane {

// The pool has no storage of its own: its whole state is three texts the window holds.
//   basicCount: N, the size of the number range 1..N;
//   excluded:   the excluded numbers as a number list text ("07 21 "), ascending;
//   selected:   the rest of 1..N, likewise.
struct PoolTexts {
  TextBox& basicCount;
  TextBox& excluded;
  TextBox& selected;
};

}  // namespace quorvane

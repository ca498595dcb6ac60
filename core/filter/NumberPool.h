#pragma once

#include <string>
#include <string_view>

#include "core/forms/PoolTexts.h"

namespace quorvane {

// The basic count's text that the two lists were built for: the box's own text while it reads as
// their N (a blank one as the default), else that N written out. A count typed into the box and
// not yet applied by a reset is no part of the pool.
std::string BuiltBasicCount(const PoolTexts& pool);

// Every number of 1..N selected, none excluded.
void ResetPool(const PoolTexts& pool);

// Moves the number written in `numberText` to the excluded side. Both lists are rebuilt from
// 1..N, so they stay ascending and a number outside 1..N changes nothing visible.
void ExcludeNumber(const PoolTexts& pool, std::string_view numberText);

// Moves the number written in `numberText` back to the selected side, read and written as
// ExcludeNumber does; a number not excluded (or outside 1..N) changes nothing visible.
void RestoreNumber(const PoolTexts& pool, std::string_view numberText);

}  // namespace quorvane

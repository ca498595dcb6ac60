#pragma once

#include <array>

#include "core/filter/VotingFilter.h"

namespace quorvane {

// The window's names of the filter boxes, indexed as FilterForm::Entry numbers them: the row as
// the player reads it, whose last six boxes were numbered after the base, count and ticket-count
// boxes.
inline constexpr std::array<const char*, kFilterEntries> kFilterBoxNames = {
    "Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",
    "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12", "Edit13", "Edit14",
    "Edit15", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25"};

}  // namespace quorvane

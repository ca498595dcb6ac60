#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/wheels/OrbitCover.h"

// An exact search for the smallest wheel made of whole orbits: the cover of spot orbits by ticket
// orbits as a 0-1 program, solved by CBC (Debian's coinor-cbc, run as a program). Small groups
// leave programs too large to finish, but the solver still returns the best cover it found.

// The chosen ticket orbits of the best cover CBC finds within `seconds` of the listed spot
// orbits (all when none are listed), of at most `atMost` tickets when that is not 0; nullopt when
// it finds none or cannot be run. Its files go in `work`.
std::optional<std::vector<std::uint32_t>> SolveOrbitCover(const quorvane::OrbitCover& model,
                                                          double seconds,
                                                          const std::filesystem::path& work,
                                                          std::vector<std::uint32_t> spots = {},
                                                          std::uint64_t atMost = 0);

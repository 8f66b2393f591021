#pragma once
// A made-up family of a given size as GEDCOM text, for sort tests and benchmarks: always the
// same for the same size. It is a small closed community: founders, then generations of about
// a hundred people, each born to a couple of the generation before, so every person after the
// founders has both parents known back to the founders and spouses are distant cousins. Names,
// dates (some missing or approximate), places and marriages (some people marry two or three
// times) vary.
#include <string>

inline constexpr int LARGE_FAMILY_SIZE = 1600;
inline constexpr int LARGE_FAMILY_GENERATION_SIZE = 100;

std::string largeFamilyGedcom(int individuals);

#pragma once
// A made-up family of a given size as GEDCOM text, for sort tests and benchmarks: always the
// same for the same size, with varied surnames, dates (some missing or approximate), places
// and marriages (some people marry twice).
#include <string>

inline constexpr int LARGE_FAMILY_SIZE = 1600;

std::string largeFamilyGedcom(int individuals);

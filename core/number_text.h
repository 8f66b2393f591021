#pragma once
// Numbers written as text: a blank (or "-") and the digits; printed on its own, one blank more.
#include <string>

std::string numberText(long value);     // 25 -> " 25", -3 -> "-3"
std::string printedNumber(long value);  // 25 -> " 25 "

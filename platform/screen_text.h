#pragma once
// The screen as plain UTF-8 text: a line a row, trailing blanks removed, every byte shown as its
// PC glyph (so line drawing and arrows survive, and no byte acts as a control character).
#include <string>

#include "platform/screen.h"

enum class BlankRows { Keep, DropTrailing };

std::string screenText(const Screen& screen, BlankRows trailing = BlankRows::Keep);

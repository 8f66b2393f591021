#pragma once
// The code-page-437 characters the menu pictures are drawn with.

namespace box {
inline constexpr char TOP_LEFT = '\xDA', TOP_RIGHT = '\xBF';
inline constexpr char BOTTOM_LEFT = '\xC0', BOTTOM_RIGHT = '\xD9';
inline constexpr char HORIZONTAL = '\xC4', VERTICAL = '\xB3';
inline constexpr char RIGHT_ARROW = '\x1A', LEFT_ARROW = '\x1B';
inline constexpr char UP_ARROW = '\x18', DOWN_ARROW = '\x19';
}  // namespace box

/*
 * Callers set p.display.statusText before showing it; showNotice brings its own text,
 * clearStatusLine needs none.
 */
#pragma once
// The status line: row 25, columns 5-74.
struct Program;

inline constexpr int STATUS_COLUMN = 5;
inline constexpr int STATUS_WIDTH = 70;

void clearStatusLine(Program& p);
void showStatus(Program& p);
void showStatusAlert(Program& p);
void showStatusBlinking(Program& p);
void showNotice(Program& p);

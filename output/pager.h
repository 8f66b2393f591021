#pragma once
// The screen pager with its 8-page history.
struct OutputContext;

// The pager's prompt pieces, printed on row 24.
inline constexpr const char* PAGER_RECORDS = " records - ";
inline constexpr const char* PAGER_NO_MORE = "NO more! - ";
inline constexpr const char* PAGER_MORE = "MORE - ";
inline constexpr const char* PAGER_PREVIOUS = "(P)revious page, ";
inline constexpr const char* PAGER_CHOICES = "(Enter) to Cont., (Q) to Quit";

inline constexpr int PAGER_PROMPT_ROW = 24;
inline constexpr int STORED_PAGE_FIRST_ROW = 2;  // rows 2..23, all 80 columns, are stored
inline constexpr int STORED_PAGE_ROWS = 22;

// The stop leaves its last key in the reply: Quit (Q or Esc), or the key that went on.
void pageScreen(OutputContext& p, int count, int& line, int& page);
void showStoredPage(OutputContext& p);
// Row 1 of every screen page: heading80 for the Select/Sort list, else the report title.
void showScreenHeading(OutputContext& p);

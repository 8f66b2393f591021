#pragma once
// The status line: row 25, columns 5-74.
#include <string>

struct CoreContext;

inline constexpr int STATUS_COLUMN = 5;
inline constexpr int STATUS_WIDTH = 70;

void clearStatusLine(CoreContext& p);
void showStatus(CoreContext& p);
void showStatusAlert(CoreContext& p);
void showStatusBlinking(CoreContext& p);
void showNotice(CoreContext& p);
// An alert the user must see, such as a report file that failed: shown now in the alert
// colours when no other alert waits, else after those before it. Each one stays on the status
// line until the next key: it is shown again before that key is read, in case the screen was
// drawn anew meanwhile.
void queueAlert(CoreContext& p, std::string text);
// Before every key read: lets the alert that stood through the last key go and shows the next.
void showWaitingAlert(CoreContext& p);

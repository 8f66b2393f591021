#include "core/status_line.h"

#include <string>

#include "core/core_context.h"
#include "core/screen_blocks.h"

namespace {

constexpr const char* NOTICE_TEXT = "   Notice about another program - KINXFR";

void showStatusIn(CoreContext& p, int attribute) {
    std::string text = p.display.statusText.substr(0, STATUS_WIDTH);
    text.resize(STATUS_WIDTH, ' ');
    putScreenText(p, STATUS_ROW, STATUS_COLUMN, text, attribute);
}

}  // namespace

void clearStatusLine(CoreContext& p) {
    // The background colour number itself is the attribute, so the line shows black.
    putScreenText(p, STATUS_ROW, STATUS_COLUMN, std::string(STATUS_WIDTH, ' '),
                  p.settings.backgroundColor);
}

void showStatus(CoreContext& p) {
    showStatusIn(p, p.display.barAttribute);
}

void showStatusAlert(CoreContext& p) {
    showStatusIn(p, ALERT_ATTRIBUTE);
}

void queueAlert(CoreContext& p, std::string text) {
    DisplayState& d = p.display;
    d.waitingAlerts.push_back(std::move(text));
    if (d.waitingAlerts.size() > 1) return;
    d.statusText = d.waitingAlerts.front();
    showStatusAlert(p);
}

void showWaitingAlert(CoreContext& p) {
    DisplayState& d = p.display;
    if (d.firstAlertSeen && !d.waitingAlerts.empty()) d.waitingAlerts.pop_front();
    d.firstAlertSeen = false;
    if (d.waitingAlerts.empty()) return;
    d.statusText = d.waitingAlerts.front();
    showStatusAlert(p);
    d.firstAlertSeen = true;
}

void showStatusBlinking(CoreContext& p) {
    showStatusIn(p, BLINKING_ALERT_ATTRIBUTE);
}

void showNotice(CoreContext& p) {
    p.display.statusText = NOTICE_TEXT;
    showStatusBlinking(p);
}

/*
 * Supplies the local date and timed pauses.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {
constexpr int TM_YEAR_BASE = 1900;
}

CalendarDate hostToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0: year 124, month 0 is January 2024.
    return {local.tm_year + TM_YEAR_BASE, local.tm_mon + 1, local.tm_mday};
}

CalendarDate SystemClock::today() {
    return hostToday();
}

void SystemClock::wait(int seconds) {
    // Runs even when seconds is zero or negative.
    display_.present(screen_);
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

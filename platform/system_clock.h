#pragma once
// The host clock: today's date, and pauses that first show the screen as it stands.
#include "platform/clock.h"
#include "platform/display.h"

// Today's date on the host.
CalendarDate hostToday();

class SystemClock : public Clock {
  public:
    SystemClock(Display& display, const Screen& screen) : display_(display), screen_(screen) {}
    CalendarDate today() override;
    void wait(int seconds) override;

  private:
    Display& display_;
    const Screen& screen_;
};

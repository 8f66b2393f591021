#pragma once
// Today's date and the program's timed pauses.
#include <vector>

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual CalendarDate today() = 0;
    virtual void wait(int seconds) = 0;  // the screen is shown up to date first
};

class FixedClock : public Clock {
  public:
    explicit FixedClock(CalendarDate date = {2026, 12, 22}) : date_(date) {}
    CalendarDate today() override { return date_; }
    void wait(int seconds) override { waits.push_back(seconds); }
    std::vector<int> waits;

  private:
    CalendarDate date_;
};

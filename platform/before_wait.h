#pragma once
// The keyboard and the clock with a step that runs before every wait for the user: a key
// read or a timed pause. The program writes out its report files there, so everything the
// screen shows as written is in the files while the program waits.
#include <functional>
#include <string>
#include <utility>

#include "platform/clock.h"
#include "platform/keyboard.h"

class KeyboardBeforeWait : public Keyboard {
  public:
    KeyboardBeforeWait(Keyboard& keys, std::function<void()> step)
        : keys_(keys), step_(std::move(step)) {}
    std::string readKey() override {
        step_();
        return keys_.readKey();
    }

  private:
    Keyboard& keys_;
    std::function<void()> step_;
};

class ClockBeforeWait : public Clock {
  public:
    ClockBeforeWait(Clock& clock, std::function<void()> step)
        : clock_(clock), step_(std::move(step)) {}
    CalendarDate today() override { return clock_.today(); }
    void wait(int seconds) override {
        step_();
        clock_.wait(seconds);
    }

  private:
    Clock& clock_;
    std::function<void()> step_;
};

#pragma once
// Where the screen model is shown. The real display is the ncurses terminal; tests show nothing.
#include "platform/screen.h"

class Display {
  public:
    virtual ~Display() = default;
    // Bring the visible screen up to date with the model (changed cells only).
    virtual void present(const Screen& screen) = 0;
};

class NullDisplay : public Display {
  public:
    void present(const Screen&) override {}
};

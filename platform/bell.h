#pragma once
// The PC speaker's beep: the terminal bell on Linux.

class Bell {
  public:
    virtual ~Bell() = default;
    virtual void beep() = 0;
};

class CountingBell : public Bell {
  public:
    void beep() override { ++count; }
    int count = 0;
};

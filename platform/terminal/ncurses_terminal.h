#pragma once
// The real terminal: shows the screen model, reads keys and sounds the bell through ncursesw.
// It is the only code that knows curses. Making one puts the terminal in full-screen mode;
// restore() (also run by the destructor, and by the handlers of SIGINT, SIGTERM, SIGHUP and
// SIGQUIT, which then end the program) gives the terminal back as it was.
#include <optional>
#include <string>
#include <string_view>

#include "platform/bell.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/screen_shadow.h"

class NcursesTerminal : public Display, public Keyboard, public Bell {
  public:
    // Sets the screen's video mode: 7 (monochrome) when the terminal has no colours.
    // Fatal when there is no usable terminal.
    explicit NcursesTerminal(Screen& screen);
    ~NcursesTerminal() override;
    NcursesTerminal(const NcursesTerminal&) = delete;
    NcursesTerminal& operator=(const NcursesTerminal&) = delete;

    void present(const Screen& screen) override;
    std::string readKey() override;
    void beep() override;
    void restore();
    // Gives the terminal back and leaves the text on it. A terminal that showed the program on
    // a screen of its own shows the shell's screen again, the text below it; on any other the
    // text stands on a cleared screen, so nothing of the program's last screen stays around it.
    void restoreAndLeave(std::string_view text);

  private:
    short pairOf(int foreground, int background) const;  // ANSI colours 0..7
    bool largeEnough() const;
    void waitForLargerWindow();
    void draw(const CellChange& change);
    int readByte(int timeoutMs);

    Screen& screen_;
    ScreenShadow shadow_;
    std::string pending_;         // bytes read that do not make a whole key yet
    std::optional<int> heldKey_;  // a curses key that arrived while bytes were pending
    bool color_ = false;
    bool pairAfterDefault_ = false;
    bool active_ = false;
    bool ownScreen_ = false;  // the terminal has a screen for full-screen programs
};

#pragma once
// A whole program run on test doubles that cannot hang a test: keys come from a script, then
// every further question is answered (Enter at a pager stop, leave at a menu) until a key
// budget is spent. The database files are compared before and after the run.
#include <map>
#include <string>
#include <vector>

#include "frame/program.h"
#include "tests/support/test_program.h"

// Thrown by the keyboard when a run asks for more keys than its budget allows: the program is
// going round in circles.
struct KeyBudgetSpent {
    std::string screen;  // what the screen showed at the last key
};

class AnsweringKeyboard : public Keyboard {
  public:
    AnsweringKeyboard(const Screen& screen, std::size_t budget)
        : screen_(screen), budget_(budget) {}
    void push(std::string key) { keys_.push_back(std::move(key)); }
    void pushText(const std::string& text);  // the characters, then Enter
    // With answering off the run ends with KeyScriptEnded once the script is used up.
    void setAnswering(bool answering) { answering_ = answering; }
    // Once set, the top menu is always answered with this key, so that a stream of odd keys
    // keeps working on one action instead of leaving the program.
    void setTopMenuKey(std::string key) { topMenuKey_ = std::move(key); }
    std::string readKey() override;

  private:
    std::string answer() const;
    bool topMenuShown() const;

    const Screen& screen_;
    std::size_t budget_;
    std::vector<std::string> keys_;
    std::size_t next_ = 0;
    std::size_t used_ = 0;
    bool answering_ = true;
    std::string topMenuKey_;
};

// A working directory with the supplied KINSCOPE.CFN and KINSCOPE.HLP, the paths preset to the
// directory itself (where the database lies) and its out/ folder.
struct RobustRig {
    explicit RobustRig(std::size_t keyBudget);

    TempDir dir;
    Screen screen;
    AnsweringKeyboard keyboard;
    CountingBell bell;
    FixedClock clock;
    MemoryBudget memory;
    HostFileSystem files;
    CapturePrinter printer;
    Program program;

    // The six database files by name, as they stand now.
    std::map<std::string, std::string> databaseBytes() const;
    // Runs the program. Returns "" when it ended by one of its own control transfers (or the
    // key script ran out); otherwise what went wrong (a spent key budget, a fatal error, any
    // other exception) and the screen at that moment.
    std::string runFault();
};

// The screen as text, one row a line, for failure messages.
std::string screenDump(const Screen& screen);

// Keys of the welcome screens and the path confirmation.
void pushStartUp(AnsweringKeyboard& keyboard);
// Keys from the top menu that switch the printer (80 columns), KINSCOPE.OUT and all notes on
// and include every data item in the report lines.
void pushEverythingOn(AnsweringKeyboard& keyboard);

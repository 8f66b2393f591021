#pragma once
// A program run in a tmux pane of a given size, on a server of its own: keys are sent to it
// and the pane's text and colours are read back.
#include <string>
#include <vector>

#include "tests/support/test_program.h"

// The colours of one pane cell as the terminal shows them (ANSI numbers, -1 = default).
struct PaneCell {
    std::string text;
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
};

class TmuxSession {
  public:
    // Starts the command (run by sh) in dir, in a pane of width x height. Fails the test
    // (fatally) when tmux is missing.
    TmuxSession(const TempDir& dir, const std::string& command, int width, int height);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    void sendKeys(const std::vector<std::string>& tmuxKeyNames);
    void sendText(const std::string& literal);
    void sendBytes(const std::string& bytes);  // exactly these bytes, as a terminal sends them
    void resize(int width, int height);
    std::vector<std::string> text();             // the pane rows, trailing blanks removed
    std::vector<std::vector<PaneCell>> cells();  // the pane rows with their colours
    // Waits (up to a generous limit) until some row contains the text; false when it never did.
    bool waitForText(const std::string& wanted);
    bool waitForNoText(const std::string& unwanted);
    std::string format(const std::string& tmuxFormat);  // display-message -p

  private:
    std::string tmux(const std::string& arguments);
    std::string socket_;
};

// Runs a shell command and returns its standard output.
std::string runCommand(const std::string& command);
// Quotes a word for sh.
std::string shellQuote(const std::string& word);

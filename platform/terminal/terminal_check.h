#pragma once
// Whether KINSCOPE can run on the terminal it was started on, found out before anything is
// drawn or any file is touched.
#include <string>

// Empty when the program can draw on the terminal; otherwise the message that says why not and
// what to do. Looks at TERM and its terminfo entry, and at whether standard input is a terminal.
std::string terminalRefusal();
// The current terminal's string for a terminfo capability; null when it has none.
const char* terminalCapability(const char* name);

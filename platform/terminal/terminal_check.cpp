#include "platform/terminal/terminal_check.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace {

constexpr const char* SET_TERM_HINT =
    "Set TERM to the terminal's type, for example xterm-256color.";

// The screen operations the program cannot do without, and what they are called for the user.
struct NeededCapability {
    const char* name;
    const char* doing;
};
constexpr NeededCapability NEEDED[] = {
    {"cup", "place the cursor"},
    {"clear", "clear the screen"},
};

}  // namespace

const char* terminalCapability(const char* name) {
    const char* value = tigetstr(const_cast<char*>(name));
    // tigetstr's documented mark for a name that is not a string capability.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (value == nullptr || value == reinterpret_cast<const char*>(-1) || *value == '\0')
        return nullptr;
    return value;
}

std::string terminalRefusal() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        return std::string(
                   "KINSCOPE: TERM is not set, so the type of this terminal is not known. ") +
               SET_TERM_HINT;
    }
    int found = 0;
    if (setupterm(term, STDOUT_FILENO, &found) != OK) {
        return std::string("KINSCOPE: the terminal type \"") + term +
               "\" is not known on this system (no terminfo entry). " + SET_TERM_HINT;
    }
    const char* cannot = nullptr;
    for (const NeededCapability& needed : NEEDED) {
        if (terminalCapability(needed.name) == nullptr) {
            cannot = needed.doing;
            break;
        }
    }
    del_curterm(cur_term);
    if (cannot != nullptr) {
        return std::string("KINSCOPE needs a terminal that can ") + cannot + "; TERM=" + term +
               " cannot. Run it in a terminal window, or set TERM to the terminal's type, for "
               "example xterm-256color.";
    }
    if (::isatty(STDIN_FILENO) == 0) {
        return "KINSCOPE is interactive and needs a terminal, but its input is not one. To run a "
               "script of keys without a terminal, use kinscope-replay SCRIPT.";
    }
    return {};
}

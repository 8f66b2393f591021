/*
 * Runs a program in a detached tmux pane and lets a test type into it and read its screen. A
 * session starts a tmux server on its own socket, and input, resizing and captures are further
 * tmux commands sent to that socket. Keys go out without waiting for a reaction, so a test must
 * wait for a text before it relies on the new screen. The server and its pane end with the session
 * object.
 */
#include "tests/app/tmux_session.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace {
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(50);
constexpr int POLL_LIMIT = 200;  // ten seconds: far beyond any normal start or redraw

// Applies one SGR sequence ("1;33;44") to the current cell colours.
void applySgr(const std::string& parameters, PaneCell& pen) {
    std::vector<int> codes;
    std::stringstream in(parameters);
    std::string part;
    while (std::getline(in, part, ';')) codes.push_back(part.empty() ? 0 : std::stoi(part));
    // An empty sequence, ESC[m, means the same as code 0: reset.
    if (codes.empty()) codes.push_back(0);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        int c = codes[i];
        if (c == 0) {
            pen = PaneCell{};
        } else if (c == 1) {
            pen.bold = true;
        } else if (c == 5) {
            pen.blink = true;
        } else if (c == 7) {
            pen.reverse = true;
        } else if (c == 27) {
            pen.reverse = false;
        } else if (c == 22) {
            pen.bold = false;
        } else if (c == 25) {
            pen.blink = false;
        } else if (c >= 30 && c <= 37) {
            pen.foreground = c - 30;
        } else if (c == 39) {
            pen.foreground = -1;
        } else if (c >= 40 && c <= 47) {
            pen.background = c - 40;
        } else if (c == 49) {
            pen.background = -1;
        } else if (c >= 90 && c <= 97) {
            // Bright colours follow the eight normal ones: 93 gives 93 - 90 + 8 = 11.
            pen.foreground = c - 90 + 8;
        } else if (c >= 100 && c <= 107) {
            pen.background = c - 100 + 8;
        } else if ((c == 38 || c == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
            (c == 38 ? pen.foreground : pen.background) = codes[i + 2];
            // Steps over the 5 and the colour number. Otherwise 38;5;11 would go on to read the 5
            // as blink.
            i += 2;
        }
    }
}

// Bytes in a character, told from its first byte: 0xE2 & 0xF0 is 0xE0, so 3. The caller must stand
// on a first byte; a continuation byte such as 0x80 would count as 4.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 4;
}
}  // namespace

std::string runCommand(const std::string& command) {
    std::string out;
    // Only standard output comes back; the exit status is dropped, and a failed popen looks like a
    // command that printed nothing.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    ::pclose(pipe);
    return out;
}

std::string shellQuote(const std::string& word) {
    std::string quoted = "'";
    // A quote cannot be escaped inside single quotes, so it closes them, adds \' and opens them
    // again: it's becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

TmuxSession::TmuxSession(const TempDir& dir, const std::string& command, int width, int height) {
    if (runCommand("command -v tmux").empty()) {
        ADD_FAILURE() << "tmux is not installed: the terminal tests need it (apt-get install tmux)";
        throw std::runtime_error("tmux missing");
    }
    // A server socket of its own for every session: a server killed by the session before may
    // still be on its way out when the next one starts in the same directory.
    static int sessionsStarted = 0;
    socket_ = dir.str() + "/tmux-" + std::to_string(++sessionsStarted) + ".socket";
    std::string config = dir.str() + "/tmux.conf";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // tmux reads it. Escape-time 0 passes a lone Esc on at once, and with status off the program
    // gets the full height.
    std::ofstream(config) << "set -g escape-time 0\n"
                             "set -g status off\n"
                             "set -g remain-on-exit on\n"
                             "set -g remain-on-exit-format \"\"\n"
                             "set -g default-terminal tmux-256color\n";
    // LINES and COLUMNS are removed because they could override the pane's real size. The env
    // prefix also lets command begin with an assignment such as TERM=xterm-mono.
    std::string started =
        tmux("-f " + shellQuote(config) + " new-session -d -s main -x " + std::to_string(width) +
             " -y " + std::to_string(height) + " -c " + shellQuote(dir.str()) + " " +
             shellQuote("env -u LINES -u COLUMNS LANG=C.UTF-8 " + command) + " && echo started");
    EXPECT_NE(started.find("started"), std::string::npos) << "tmux did not start the program";
}

TmuxSession::~TmuxSession() {
    if (!socket_.empty()) tmux("kill-server");
}

std::string TmuxSession::tmux(const std::string& arguments) {
    // arguments is shell text, so callers quote what needs it. Error messages come back in the
    // result.
    return runCommand("tmux -S " + shellQuote(socket_) + " " + arguments + " 2>&1");
}

void TmuxSession::sendKeys(const std::vector<std::string>& tmuxKeyNames) {
    for (const std::string& key : tmuxKeyNames) tmux("send-keys -t main " + key);
}

void TmuxSession::sendText(const std::string& literal) {
    // -l sends the characters as they are; without it a text such as Enter would be taken as a key
    // name.
    tmux("send-keys -t main -l " + shellQuote(literal));
}

void TmuxSession::sendBytes(const std::string& bytes) {
    std::string hex;
    for (unsigned char c : bytes) {
        char pair[4];
        // Four bytes hold a blank, two digits and the final null; ESC O F becomes " 1b 4f 46".
        std::snprintf(pair, sizeof pair, " %02x", c);
        hex += pair;
    }
    tmux("send-keys -t main -H" + hex);
}

void TmuxSession::resize(int width, int height) {
    tmux("resize-window -t main -x " + std::to_string(width) + " -y " + std::to_string(height));
}

std::vector<std::string> TmuxSession::text() {
    std::vector<std::string> rows;
    std::stringstream in(tmux("capture-pane -p -N -t main"));
    std::string row;
    while (std::getline(in, row)) {
        while (!row.empty() && row.back() == ' ') row.pop_back();
        // Blank rows stay in the list as empty strings, so an index is the pane row counted from
        // 0.
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::vector<PaneCell>> TmuxSession::cells() {
    std::vector<std::vector<PaneCell>> rows;
    std::stringstream in(tmux("capture-pane -p -e -N -t main"));
    std::string line;
    PaneCell pen;  // tmux carries the colours from one row to the next
    while (std::getline(in, line)) {
        std::vector<PaneCell> row;
        for (std::size_t i = 0; i < line.size();) {
            if (line[i] == '\x1B' && i + 1 < line.size() && line[i + 1] == '[') {
                std::size_t end = line.find_first_of("ABCDEFGHJKSTfmnsu", i + 2);
                if (end == std::string::npos) break;
                // Only sequences ending in m carry colours; the others are skipped whole.
                if (line[end] == 'm') applySgr(line.substr(i + 2, end - i - 2), pen);
                i = end + 1;
                continue;
            }
            PaneCell cell = pen;
            std::size_t length = utf8Length(static_cast<unsigned char>(line[i]));
            cell.text = line.substr(i, length);
            // One entry per character, so an index equals the column as long as characters are one
            // column wide.
            row.push_back(cell);
            i += length;
        }
        rows.push_back(row);
    }
    return rows;
}

// Looks at once, then again after each pause, with a fresh capture every time. Rows are searched
// singly, so a text that wraps onto the next row is not found.
bool TmuxSession::waitForText(const std::string& wanted) {
    for (int attempt = 0; attempt < POLL_LIMIT; ++attempt) {
        for (const std::string& row : text()) {
            if (row.find(wanted) != std::string::npos) return true;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return false;
}

bool TmuxSession::waitForNoText(const std::string& unwanted) {
    for (int attempt = 0; attempt < POLL_LIMIT; ++attempt) {
        bool seen = false;
        for (const std::string& row : text())
            seen = seen || row.find(unwanted) != std::string::npos;
        if (!seen) return true;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return false;
}

std::string TmuxSession::format(const std::string& tmuxFormat) {
    std::string out = tmux("display-message -p -t main " + shellQuote(tmuxFormat));
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

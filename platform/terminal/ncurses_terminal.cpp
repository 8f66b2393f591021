#include "platform/terminal/ncurses_terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/cp437.h"
#include "platform/fatal.h"
#include "platform/held_back_bytes.h"
#include "platform/key_decoder.h"
#include "platform/pc_colors.h"
#include "platform/terminal/terminal_check.h"

namespace {
constexpr int ESCAPE_DELAY_MS = 25;   // a lone Esc answers at once
constexpr int SEQUENCE_WAIT_MS = 25;  // the rest of an escape sequence arrives within this
constexpr int BLOCKING = -1;
constexpr int BASE_COLORS = 8;
constexpr int MAX_READ_FAILURES = 100;  // a keyboard that keeps failing is gone
constexpr int SIGNAL_EXIT_BASE = 128;
// The PC codes of Enter and Backspace (curses takes the names KEY_ENTER and KEY_BACKSPACE).
constexpr char PC_ENTER = 13;
constexpr char PC_BACKSPACE = 8;
constexpr const char* SIZE_MESSAGE =
    "KINSCOPE needs a window of at least 80 x 25 characters. Please make this window larger.";
constexpr const char* CODESET_UTF8 = "UTF-8";
constexpr const char* FALLBACK_UTF8_LOCALE = "C.UTF-8";

// What a signal handler needs to give the terminal back. Signal handlers cannot reach an
// object, so this one record is kept at file scope; only plain writes happen in the handler.
struct SignalRestore {
    bool armed = false;
    termios modes{};
    char sequence[256] = {};
    std::size_t length = 0;
};
SignalRestore signalRestore;

extern "C" void restoreAndExit(int signal) {
    // Report lines written before the signal still reach their files.
    writeHeldBackBytes();
    if (signalRestore.armed) {
        ssize_t ignored = ::write(STDOUT_FILENO, signalRestore.sequence, signalRestore.length);
        (void)ignored;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &signalRestore.modes);
    }
    ::_exit(SIGNAL_EXIT_BASE + signal);
}

extern "C" int putToStandardOutput(int c) {
    return std::putchar(c);
}

void appendCapability(const char* name) {
    const char* value = terminalCapability(name);
    if (value == nullptr) return;
    std::size_t size = std::strlen(value);
    if (signalRestore.length + size > sizeof signalRestore.sequence) return;
    std::memcpy(signalRestore.sequence + signalRestore.length, value, size);
    signalRestore.length += size;
}

void installSignalHandlers() {
    constexpr int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    struct sigaction action {};
    action.sa_handler = restoreAndExit;
    // One handler at a time: a second signal waits until the first has ended the program.
    sigemptyset(&action.sa_mask);
    for (int signal : ENDING_SIGNALS) sigaddset(&action.sa_mask, signal);
    for (int signal : ENDING_SIGNALS) sigaction(signal, &action, nullptr);
}

// Glyphs need a UTF-8 locale; the host's is used when it is one.
void chooseUtf8Locale() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), CODESET_UTF8) != 0)
        std::setlocale(LC_CTYPE, FALLBACK_UTF8_LOCALE);
}

// Keys terminfo names, as PC keys; the sequences it does not know reach decodeKey as bytes.
std::string pcKeyOf(int cursesKey) {
    struct Entry {
        int curses;
        unsigned char scanCode;
    };
    static const Entry EXTENDED[] = {
        {KEY_UP, scan::UP},         {KEY_DOWN, scan::DOWN},       {KEY_LEFT, scan::LEFT},
        {KEY_RIGHT, scan::RIGHT},   {KEY_HOME, scan::HOME},       {KEY_END, scan::END},
        {KEY_FIND, scan::HOME},     {KEY_SELECT, scan::END},      {KEY_A1, scan::HOME},
        {KEY_C1, scan::END},        {KEY_A3, scan::PAGE_UP},      {KEY_C3, scan::PAGE_DOWN},
        {KEY_PPAGE, scan::PAGE_UP}, {KEY_NPAGE, scan::PAGE_DOWN}, {KEY_IC, scan::INSERT},
        {KEY_DC, scan::DELETE},     {KEY_F(11), scan::F11},       {KEY_F(12), scan::F12},
    };
    for (const Entry& e : EXTENDED) {
        if (e.curses == cursesKey) return extendedKey(e.scanCode);
    }
    for (int f = 1; f <= 10; ++f) {
        if (cursesKey == KEY_F(f)) return extendedKey(static_cast<unsigned char>(scan::F1 + f - 1));
    }
    if (cursesKey == KEY_ENTER) return std::string(1, PC_ENTER);
    if (cursesKey == KEY_BACKSPACE) return std::string(1, PC_BACKSPACE);
    return {};
}
}  // namespace

NcursesTerminal::NcursesTerminal(Screen& screen) : screen_(screen) {
    chooseUtf8Locale();
    if (::tcgetattr(STDIN_FILENO, &signalRestore.modes) != 0)
        throw FatalError("open", "the terminal", "standard input is not a terminal");
    installSignalHandlers();
    use_tioctl(TRUE);  // the real window size, whatever LINES and COLUMNS say
    if (newterm(nullptr, stdout, stdin) == nullptr) {
        const char* term = std::getenv("TERM");
        throw FatalError("open", "the terminal", std::string("TERM=") + (term ? term : ""));
    }
    active_ = true;
    ownScreen_ = terminalCapability("smcup") != nullptr && terminalCapability("rmcup") != nullptr;
    appendCapability("sgr0");
    appendCapability("cnorm");
    appendCapability("rmkx");
    appendCapability("rmcup");
    signalRestore.armed = true;

    cbreak();  // Ctrl-C stays a signal, so it always restores the terminal
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    set_escdelay(ESCAPE_DELAY_MS);
    curs_set(1);

    // COLORS is known only once colour is started.
    color_ = has_colors() && start_color() == OK && COLORS >= BASE_COLORS;
    if (color_) {
        // One pair for each ANSI foreground and background; pair 0 cannot be set, so the pairs
        // start at 1 when the terminal has room and otherwise pair 0 is black on black.
        pairAfterDefault_ = COLOR_PAIRS > BASE_COLORS * BASE_COLORS;
        if (!pairAfterDefault_) assume_default_colors(COLOR_BLACK, COLOR_BLACK);
        for (int bg = 0; bg < BASE_COLORS; ++bg) {
            for (int fg = 0; fg < BASE_COLORS; ++fg) {
                short pair = pairOf(fg, bg);
                if (pair > 0) init_pair(pair, static_cast<short>(fg), static_cast<short>(bg));
            }
        }
    }
    screen_.setVideoMode(color_ ? COLOR_VIDEO_MODE : MONOCHROME_VIDEO_MODE);
}

NcursesTerminal::~NcursesTerminal() {
    restore();
}

void NcursesTerminal::restore() {
    if (!active_) return;
    active_ = false;
    signalRestore.armed = false;
    curs_set(1);
    endwin();
}

void NcursesTerminal::restoreAndLeave(std::string_view text) {
    const bool clearFirst = active_ && !ownScreen_;
    restore();
    std::fflush(stdout);
    // tputs, not the bare string: a terminal may ask for padding after a clear.
    if (clearFirst) tputs(terminalCapability("clear"), LINES, putToStandardOutput);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

short NcursesTerminal::pairOf(int foreground, int background) const {
    return static_cast<short>(background * BASE_COLORS + foreground + (pairAfterDefault_ ? 1 : 0));
}

bool NcursesTerminal::largeEnough() const {
    return LINES >= SCREEN_ROWS && COLS >= SCREEN_COLUMNS;
}

void NcursesTerminal::waitForLargerWindow() {
    // Light grey on black (pair 0 may be black on black).
    attr_t plain = color_ ? COLOR_PAIR(pairOf(COLOR_WHITE, COLOR_BLACK)) : A_NORMAL;
    while (!largeEnough()) {
        attrset(plain);
        bkgdset(' ' | plain);
        erase();
        mvaddstr(0, 0, SIZE_MESSAGE);
        refresh();
        int ch = readByte(BLOCKING);
        if (ch == KEY_RESIZE) continue;  // LINES and COLS now hold the new size
    }
    erase();
    clearok(stdscr, TRUE);
    shadow_.invalidate();
}

void NcursesTerminal::draw(const CellChange& change) {
    CellStyle style = styleOfAttribute(change.cell.attr, color_);
    attr_t attributes = A_NORMAL;
    if (style.bold) attributes |= A_BOLD;
    if (style.blink) attributes |= A_BLINK;
    if (style.reverse) attributes |= A_REVERSE;
    if (style.underline) attributes |= A_UNDERLINE;
    short pair = color_ ? pairOf(style.foreground, style.background) : short{0};
    wchar_t text[2] = {static_cast<wchar_t>(cp437Glyph(change.cell.ch)), L'\0'};
    cchar_t glyph;
    setcchar(&glyph, text, attributes, pair, nullptr);
    // The bottom-right cell reports an error (the cursor cannot move past it) but is drawn.
    mvadd_wch(change.row - 1, change.column - 1, &glyph);
}

void NcursesTerminal::present(const Screen& screen) {
    if (!active_) return;
    if (!largeEnough()) waitForLargerWindow();
    for (const CellChange& change : shadow_.changes(screen)) draw(change);
    move(screen.cursorRow() - 1, screen.cursorColumn() - 1);
    refresh();
}

int NcursesTerminal::readByte(int timeoutMs) {
    timeout(timeoutMs);
    int failures = 0;
    for (;;) {
        int ch = getch();
        if (ch != ERR) return ch;
        if (timeoutMs != BLOCKING) return ERR;
        if (++failures > MAX_READ_FAILURES) throw FatalError("read", "the keyboard");
    }
}

std::string NcursesTerminal::readKey() {
    present(screen_);
    for (;;) {
        if (!pending_.empty()) {
            DecodedKey key = decodeKey(pending_, false);
            if (key.used == 0) {
                int ch = readByte(SEQUENCE_WAIT_MS);
                if (ch >= 0 && ch <= 0xFF) {
                    pending_ += static_cast<char>(ch);
                    continue;
                }
                if (ch != ERR) heldKey_ = ch;  // a key curses knows: taken after these bytes
                key = decodeKey(pending_, true);
            }
            pending_.erase(0, key.used);
            if (!key.key.empty()) return key.key;
            continue;
        }
        int ch = heldKey_ ? std::exchange(heldKey_, std::nullopt).value() : readByte(BLOCKING);
        if (ch == KEY_RESIZE) {
            // What the terminal kept across the resize is not trusted: all is drawn again.
            clearok(stdscr, TRUE);
            shadow_.invalidate();
            present(screen_);
            continue;
        }
        if (ch >= 0 && ch <= 0xFF) {
            pending_ += static_cast<char>(ch);
            continue;
        }
        std::string key = pcKeyOf(ch);
        if (!key.empty()) return key;
    }
}

void NcursesTerminal::beep() {
    if (active_) ::beep();
}

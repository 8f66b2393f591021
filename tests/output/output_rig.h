#pragma once
// A program on test doubles whose keyboard notes what the screen showed at every key read,
// so a test can see each pager stop and prompt as the user saw it.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "output/output_files.h"
#include "tests/support/test_program.h"

// Rows 1..24 of the screen, trailing blanks removed (index 0 unused).
using ScreenRows = std::array<std::string, SCREEN_ROWS>;

class WatchingKeyboard : public Keyboard {
  public:
    explicit WatchingKeyboard(const Screen& screen) : screen_(screen) {}
    void push(std::string key) { keys_.push_back(std::move(key)); }
    void push(int times, const std::string& key) {
        for (int k = 0; k < times; ++k) push(key);
    }
    std::string readKey() override {
        ScreenRows rows;
        for (int r = 1; r < SCREEN_ROWS; ++r) {
            std::string text = screen_.rowText(r);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            rows[r] = text;
        }
        seen.push_back(rows);
        if (keys_.empty()) throw KeyScriptEnded();
        std::string key = std::move(keys_.front());
        keys_.pop_front();
        return key;
    }
    std::size_t remaining() const { return keys_.size(); }
    std::vector<ScreenRows> seen;  // the screen at each read, oldest first

  private:
    const Screen& screen_;
    std::deque<std::string> keys_;
};

struct OutputRig {
    explicit OutputRig(CalendarDate date = {2026, 12, 22}) : clock(date) {
        p.settings.outputPath = rig.dir.str() + "\\";
    }

    TestRig rig;
    WatchingKeyboard keys{rig.screen};
    FixedClock clock;
    Program p{Platform{rig.screen, keys, rig.bell, clock, rig.memory, rig.files, rig.printer}};

    Screen& screen() { return rig.screen; }
    const std::string& printed() const { return rig.printer.bytes(); }
    // The file as written so far: the lines held back in its buffer are written out first.
    std::string asciiFile() {
        flushReportFiles(p);
        return rig.dir.read(ASCII_FILE_NAME);
    }
    bool asciiFileExists() const { return rig.dir.exists(ASCII_FILE_NAME); }
};

// Lines joined with CR LF after each, as the printer and the files receive them.
inline std::string crlfLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// A program over the real spool printer, with its output folder "out" in the rig, writing its
// report files in the encoding given.
template <class Files = HostFileSystem>
struct SpoolRig {
    TestRig rig;
    Files files{rig.dir.str()};
    SpoolPrinter spool;
    Program p{Platform{rig.screen, rig.keyboard, rig.bell, rig.clock, rig.memory, files, spool}};
    explicit SpoolRig(ReportEncoding encoding = ReportEncoding::Cp437)
        : spool(
              files, [this] { return p.settings.outputPath; }, encoding) {
        rig.dir.write("out/.keep", "");
        p.settings.outputPath = rig.dir.str() + "/out/";
        p.options.utf8 = encoding == ReportEncoding::Utf8;
    }
    std::string status() const { return rig.row(25).substr(4); }
    // The status line while the program waits for the next key, as the user sees it then.
    std::string statusAtNextKey() {
        rig.keyboard.push("x");
        p.io.keyboard.readKey();
        return status();
    }
};

inline const std::string ENTER(1, KEY_ENTER);
inline const std::string ESC(1, KEY_ESC);

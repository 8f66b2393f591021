/*
 * Runs the program against a scripted keyboard and turns the way the run ended into a text that a
 * test can compare with "". RobustRig prepares the directory and hands the program its devices;
 * runFault starts it, and each key it asks for comes from readKey. Once the script is used up,
 * readKey looks at the screen the program has just drawn and picks an answer from a table of known
 * questions. The keyboard stops a run by throwing through the program, and runFault catches that.
 */
#include "tests/robustness/robust_run.h"

#include <fstream>
#include <sstream>

#include "core/configuration.h"
#include "frame/top_level.h"
#include "paf/database.h"
#include "platform/fatal.h"

namespace {

// Where a question's text stands: on the cursor row, on the row above it (a line entry
// below its question), or in the title of the top menu's box.
enum class Place { CursorRow, RowAbove, TopMenuBox };

// A question the program asks at a menu, told by its text, and the keys that leave it (a
// line entry is ended with Enter).
struct MenuAnswer {
    // Looked for anywhere in the row, blanks included, so it has to match the program's wording
    // exactly.
    const char* text;
    Place place;
    const char* key;
};

constexpr const char* TOP_MENU_TITLE = " KINSCOPE TOP MENU ";
constexpr int TOP_MENU_TITLE_ROW = 2;

// Searched from the top, and the first text found decides. A question that is not listed gets
// Enter.
constexpr MenuAnswer MENU_ANSWERS[] = {
    {TOP_MENU_TITLE, Place::TopMenuBox, "0"},
    {"Select your choice by Number or Letter: ", Place::CursorRow, "Q"},
    {" Enter number/letter choice: ", Place::CursorRow, "0"},
    {" Make your selection 1 2 3 4 5 6 7 8 9 or 0: ", Place::CursorRow, "0"},
    {"Make your selection 1 2 3 4 5 6 or 0: ", Place::CursorRow, "0"},
    {"Select 1  2  or 3  ", Place::CursorRow, "1"},
    {"Enter year or range: ", Place::CursorRow, "Q\r"},
    {"Input RIN (0 TO QUIT) ", Place::CursorRow, "0"},
    {"INPUT  0  1  2  or 3: ", Place::CursorRow, "0"},
    {"Enter the search string you want to use (Q to Quit): ", Place::RowAbove, "Q\r"},
    {"(C)ontinue search same string, (A)nother string, or (Q)uit? ", Place::CursorRow, "Q"},
    // Print each match found and go on searching, so damaged records reach every output.
    {"Select 1 2 3 or 0: ", Place::CursorRow, "2"},
};

const std::string ENTER(1, KEY_ENTER);
// Stands for a database file that is not there (an empty file differs from none).
const std::string ABSENT = "(absent)";

// A file that cannot be opened gives an empty string, not an error.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

void AnsweringKeyboard::pushText(const std::string& text) {
    for (char c : text) keys_.emplace_back(1, c);
    keys_.push_back(ENTER);
}

std::string AnsweringKeyboard::answer() const {
    auto shows = [&](int row, const char* text) {
        // With the cursor on row 1 the row above would be 0, and rows count from 1.
        return row >= 1 && screen_.rowText(row).find(text) != std::string::npos;
    };
    const int cursor = screen_.cursorRow();
    for (const MenuAnswer& menu : MENU_ANSWERS) {
        switch (menu.place) {
            case Place::CursorRow:
                if (shows(cursor, menu.text)) return menu.key;
                break;
            case Place::RowAbove:
                if (shows(cursor - 1, menu.text)) return menu.key;
                break;
            case Place::TopMenuBox:
                if (shows(TOP_MENU_TITLE_ROW, menu.text)) return menu.key;
                break;
        }
    }
    return ENTER;
}

bool AnsweringKeyboard::topMenuShown() const {
    return screen_.rowText(TOP_MENU_TITLE_ROW).find(TOP_MENU_TITLE) != std::string::npos;
}

std::string AnsweringKeyboard::readKey() {
    // Counted before anything else, so keys given by the top menu rule use up the budget too. A
    // budget of 3 gives three keys and throws at the fourth request.
    if (++used_ > budget_) throw KeyBudgetSpent{screenDump(screen_)};
    // Leaves next_ where it is: the script waits while the top menu shows and goes on at the next
    // screen.
    if (!topMenuKey_.empty() && topMenuShown()) return topMenuKey_;
    if (next_ == keys_.size()) {
        if (!answering_) throw KeyScriptEnded{};
        // An answer may be several keys: "Q\r" is appended as two, and the Enter is handed out by
        // a later call without looking the question up again.
        for (char c : answer()) keys_.emplace_back(1, c);
    }
    return keys_[next_++];
}

RobustRig::RobustRig(std::size_t keyBudget)
    : keyboard(screen, keyBudget),
      files(dir.str()),
      program(Platform{screen, keyboard, bell, clock, memory, files, printer}) {
    dir.write("out/.keep", "");
    std::string cfn = fileBytes(binaryPath("data/KINSCOPE.CFN"));
    const std::string settings = configurationRecord(dir.str() + "/") +
                                 configurationRecord(dir.str() + "/out/") +
                                 configurationRecord(" 14, 0, 2");
    // The three records replace as many bytes at the start; the rest of the supplied configuration
    // stays as it is.
    dir.write(CFN_FILE_NAME, cfn.replace(0, settings.size(), settings));
    dir.write("KINSCOPE.HLP", fileBytes(binaryPath("data/KINSCOPE.HLP")));
}

std::map<std::string, std::string> RobustRig::databaseBytes() const {
    std::map<std::string, std::string> bytes;
    for (const char* name : {NAME_FILE_NAME, INDIVIDUAL_FILE_NAME, MARRIAGE_FILE_NAME,
                             NOTES_FILE_NAME, SUBMITTER_FILE_NAME, TITLE_FILE_NAME}) {
        bytes[name] = dir.exists(name) ? dir.read(name) : ABSENT;
    }
    return bytes;
}

// A normal return and an ended script both reach the empty result at the bottom. KeyBudgetSpent is
// not a std::exception, so without its own handler it would escape to the test.
std::string RobustRig::runFault() {
    try {
        runProgram(program);
    } catch (const KeyScriptEnded&) {
    } catch (const KeyBudgetSpent& spent) {
        return "the run went on asking for keys:\n" + spent.screen;
    } catch (const FatalError& fatal) {
        return std::string("fatal error: ") + fatal.what() + "\n" + screenDump(screen);
    } catch (const std::exception& e) {
        return std::string("exception: ") + e.what() + "\n" + screenDump(screen);
    }
    return "";
}

std::string screenDump(const Screen& screen) {
    std::string text;
    for (int row = 1; row <= SCREEN_ROWS; ++row) text += screen.rowText(row) + "\n";
    return text;
}

void pushStartUp(AnsweringKeyboard& keyboard) {
    for (const char* key : {" ", " ", "Y"}) keyboard.push(key);
}

void pushEverythingOn(AnsweringKeyboard& keyboard) {
    // These keys count from the top menu, so pushStartUp has to come first. ALL is a typed line
    // that needs its Enter; the others are single keys.
    for (const char* key : {"8", "1", "2", "4"}) keyboard.push(key);
    keyboard.pushText("ALL");
    for (const char* key : {"6", "6", "Y", "L", "N", "Y", "Y", "Y", "Y", "Y", "Y", "Y"}) {
        keyboard.push(key);
    }
}

#include "output/notes_printer.h"

#include <array>
#include <string>

#include "core/configuration.h"
#include "core/control.h"
#include "core/line_input.h"
#include "output/output_context.h"
#include "output/output_files.h"
#include "output/router.h"
#include "paf/notes_reader.h"
#include "paf/text.h"

namespace {

constexpr int NOTES_OFF = 0;
constexpr int NOTES_SELECTED = 1;
constexpr int NOTES_ALL = 2;
constexpr char HIDDEN_MARK = '!';
constexpr const char* NOTE_INDENT = "  ";
constexpr const char* ALL_ANSWER = "ALL";
constexpr const char* ALL_NOTES_PROMPT = " To select all notes enter <ALL>, or";
constexpr const char* STRING_PROMPT_START = " INPUT ";
constexpr const char* STRING_PROMPT_END = " search string, or";
constexpr const char* NO_MORE_PROMPT = " Enter/Retrn for no more: ";
constexpr int EXPLANATION_FIRST_TEXT = 138;
constexpr int EXPLANATION_LAST_TEXT = 140;
constexpr std::array<const char*, NOTE_SEARCH_STRING_COUNT + 1> ordinalWords = {
    "", "First", "Second", "Third", "Fourth", "Fifth", "Sixth"};

bool containsSearchString(const OutputContext& p, const std::string& line) {
    for (int i = 1; i <= NOTE_SEARCH_STRING_COUNT; ++i) {
        const std::string& wanted = p.settings.noteSearchStrings[static_cast<std::size_t>(i)];
        // An entry never filled in by the dialog is as good as no string.
        if (wanted.empty() || wanted.rfind(NO_SEARCH_STRING, 0) == 0) continue;
        if (line.find(wanted) != std::string::npos) return true;
    }
    return false;
}

// The Select/Sort list shows and prints its note lines whatever the echo switches hold. Elsewhere
// note lines follow the switches as report lines do, so that Identify's "print" sends the notes
// to the printer and the file only, and a search that does not print them does not print them.
// Note lines never go to KINSCOPE.DTA.
void printNoteLine(OutputContext& p, std::string line, int& screenLine, int& printerLine) {
    if (!line.empty() && line.front() == HIDDEN_MARK) line.erase(0, 1);
    const std::string output = NOTE_INDENT + line;
    Settings& s = p.settings;
    OutputState& o = p.out;
    const bool listNotes = o.reportKind == ReportKind::SelectSort;
    if (listNotes || o.echoToScreen == 1) {
        showCountedLine(p, output, o.recordCount, screenLine, o.screenPage);
    }
    if (o.reply == Answer::Quit) throw ReturnToTopMenu{};
    if (s.printerMode > 0 && (listNotes || o.echoToPrinter != 0)) {
        countPrinterLine(p, printerLine, o.printerPage);
        printLine(p, output);
    }
    if (s.asciiFileMode > 0) writeAsciiLine(p, output);
    p.io.screen.setColors(s.textColor, s.backgroundColor, s.borderColor);
}

}  // namespace

void printNotes(OutputContext& p, int notesRef, int& screenLine, int& printerLine) {
    if (p.out.reportKind != ReportKind::SelectSort) notesRef = p.db.individual.notesRef;
    NoteLines text(notesChainText(p.db, notesRef));
    const int mode = p.settings.notesMode;

    std::string line = NOTE_INDENT;
    int paragraphs = 0;
    bool selected = false;
    bool paragraphStart = false;
    while (!line.empty()) {
        line = text.next(paragraphStart);
        if (paragraphStart) {
            if (mode == NOTES_SELECTED) selected = containsSearchString(p, text.peek());
            if (mode == NOTES_ALL || selected) {
                ++paragraphs;
                line = NOTE_INDENT;
                // The blank line between paragraphs; none before the first one printed.
                if (paragraphs > 1) printNoteLine(p, line, screenLine, printerLine);
            }
            paragraphStart = false;
        } else if (mode == NOTES_ALL || selected) {
            printNoteLine(p, line, screenLine, printerLine);
        }
    }
}

void chooseNotes(OutputContext& p) {
    Settings& s = p.settings;
    if (s.notesMode == NOTES_SELECTED || s.notesMode == NOTES_ALL) {
        s.notesMode = NOTES_OFF;
        return;
    }
    for (int i = 1; i <= NOTE_SEARCH_STRING_COUNT; ++i) {
        s.noteSearchStrings[static_cast<std::size_t>(i)] = NO_SEARCH_STRING;
    }
    Screen& screen = p.io.screen;
    screen.clear();
    screen.setForeground(s.textColor);
    showTextLines(p, EXPLANATION_FIRST_TEXT, EXPLANATION_LAST_TEXT);
    screen.newLine();
    screen.setForeground(s.inputColor);

    bool all = false;
    for (int i = 1; i <= NOTE_SEARCH_STRING_COUNT; ++i) {
        screen.print(ALL_NOTES_PROMPT);
        screen.newLine();
        screen.print(std::string(STRING_PROMPT_START) + ordinalWords[static_cast<std::size_t>(i)] +
                     STRING_PROMPT_END);
        screen.newLine();
        screen.print(NO_MORE_PROMPT);
        const std::string answer = readLine(p);
        if (answer.empty()) break;
        if (toUpperCase(answer) == ALL_ANSWER) {
            all = true;
            break;
        }
        s.noteSearchStrings[static_cast<std::size_t>(i)] = answer;
        screen.newLine();
    }
    s.notesMode = all ? NOTES_ALL : NOTES_SELECTED;
}

#include "output/format_dialog.h"

#include <array>

#include "core/configuration.h"
#include "core/control.h"
#include "core/status_line.h"
#include "output/help_viewer.h"
#include "output/output_context.h"
#include "output/prompts.h"

namespace {

constexpr int FORMAT_HELP_PAGE = 3;
constexpr int INTRO_FIRST = 141, INTRO_LAST = 142;
constexpr int EXPLANATION_FIRST = 143, EXPLANATION_LAST = 146;
constexpr int BIRTH_NOTE_FIRST = 147, BIRTH_NOTE_LAST = 148;
constexpr int DEATH_NOTE_FIRST = 149, DEATH_NOTE_LAST = 150;
constexpr int SUMMARY_FOREGROUND = 15;  // bright white
// Report kinds 1-5 are restarted through the top-menu action of the same number.

void print(OutputContext& p, const std::string& text) {
    p.io.screen.print(text);
}

void printLine(OutputContext& p, const std::string& text) {
    p.io.screen.print(text);
    p.io.screen.newLine();
}

void textColor(OutputContext& p) {
    p.io.screen.setForeground(p.settings.textColor);
}
void inputColor(OutputContext& p) {
    p.io.screen.setForeground(p.settings.inputColor);
}

bool isStop(Answer key) {
    return key == Answer::Quit || key == Answer::Escape;
}

std::string surnameOrderText(const Settings& s) {
    return s.surnameFirst ? "First." : "Last.";
}

// The opening question; returns when the user wants to set the formats.
void askToSetFormats(OutputContext& p) {
    for (;;) {
        p.io.screen.clear();
        textColor(p);
        printLine(p, " Format outputs lets you set SURNAME First or Last");
        inputColor(p);
        printLine(p, " AND, ");
        textColor(p);
        showTextLines(p, INTRO_FIRST, INTRO_LAST);
        p.io.screen.newLine();
        inputColor(p);
        print(p, "Do you want to set output Formats (Y or n)? ");
        readKey(p);
        const Answer key = p.out.reply;
        if (isStop(key) || key == Answer::No) throw ReturnToTopMenu{};
        if (key == Answer::Help) {
            showHelp(p, FORMAT_HELP_PAGE);
            continue;
        }
        if (key == Answer::Yes || key == Answer::Enter) return;
        p.io.bell.beep();
    }
}

// Asks one of the two either-or questions until it gets an answer; false on "Q" or Esc.
bool askChoice(OutputContext& p, const std::string& question, bool& field, Answer oneKey,
               Answer zeroKey, bool blankLineFirst) {
    for (;;) {
        if (blankLineFirst) p.io.screen.newLine();
        inputColor(p);
        print(p, question);
        readKey(p);
        const Answer key = p.out.reply;
        if (isStop(key)) {
            clearStatusLine(p);
            return false;
        }
        if (key == Answer::Enter) {
            printLine(p, keyText(field ? oneKey : zeroKey));
            return true;
        }
        printLine(p, keyText(key));
        if (key == oneKey || key == zeroKey) {
            field = key == oneKey;
            return true;
        }
        p.io.bell.beep();
    }
}

bool askSurnameQuestions(OutputContext& p) {
    Settings& s = p.settings;
    p.display.statusText = std::string("Surname will be printed ") + surnameOrderText(s);
    showStatus(p);
    if (!askChoice(p, "Do you want SURNAME (F)irst or (L)ast? ", s.surnameFirst, keyAnswer('F'),
                   keyAnswer('L'), true)) {
        return false;
    }
    p.display.statusText =
        std::string("Surnames will be ") + (s.surnameCaps ? "all caps." : "as in PAF data.");
    showStatus(p);
    return askChoice(p, "Do you want to force SURNAMES to all CAPS? (Yes or No) ", s.surnameCaps,
                     Answer::Yes, Answer::No, false);
}

void askIncludeQuestions(OutputContext& p) {
    Settings& s = p.settings;
    struct Item {
        bool Settings::*field;
        const char* label;
        int noteFirst, noteLast;  // CFN text records shown after "Y", 0 for none
    };
    const std::array<Item, 7> items = {{
        {&Settings::includeRin, "RINs ", 0, 0},
        {&Settings::includePlace, "Place ", 0, 0},
        {&Settings::includeBirthDate, "DOBs ", BIRTH_NOTE_FIRST, BIRTH_NOTE_LAST},
        {&Settings::includeDeathDate, "DODs ", DEATH_NOTE_FIRST, DEATH_NOTE_LAST},
        {&Settings::includeMrin, "MRINs ", 0, 0},
        {&Settings::includeMarriageDate, "DOMs ", 0, 0},
        {&Settings::includeIdNumber, "IDNs ", 0, 0},
    }};
    for (const Item& item : items) {
        bool& field = s.*item.field;
        switch (askInclude(p, item.label, field ? 1 : 0)) {
            case IncludeAnswer::Keep:
                break;
            case IncludeAnswer::Stop:
                return;
            case IncludeAnswer::Yes:
                field = true;
                if (item.noteFirst != 0) {
                    textColor(p);
                    showTextLines(p, item.noteFirst, item.noteLast);
                }
                break;
            case IncludeAnswer::No:
                field = false;
                break;
        }
    }
}

}  // namespace

ReportKind runFormatDialog(OutputContext& p) {
    askToSetFormats(p);
    printLine(p, "Y");
    p.io.screen.newLine();
    showTextLines(p, EXPLANATION_FIRST, EXPLANATION_LAST);
    if (askSurnameQuestions(p)) askIncludeQuestions(p);

    p.out.statusFlag = StatusFlag::None;
    const ReportKind kind = p.out.reportKind;
    if (kind >= ReportKind::Ahnentafel && kind <= ReportKind::Parents) return kind;
    throw ReturnToTopMenu{};
}

IncludeAnswer askInclude(OutputContext& p, const std::string& label, int current) {
    p.display.statusText = label + (current == 1 ? " will " : " will not ") + " be printed.";
    showStatusAlert(p);
    inputColor(p);
    print(p, "Do you want to include the PAF " + label + " (Y or N)? ");
    readKey(p);
    const Answer key = p.out.reply;
    if (key == Answer::Enter) {
        printLine(p, current == 1 ? "Y" : "N");
        return IncludeAnswer::Keep;
    }
    printLine(p, keyText(key));
    if (isStop(key)) return IncludeAnswer::Stop;
    return key == Answer::Yes ? IncludeAnswer::Yes : IncludeAnswer::No;
}

void showFormatSummary(OutputContext& p) {
    const Settings& s = p.settings;
    p.display.statusText = "You may change setting of output Formats by pressing F";
    printLine(p, "The output Formats are set for:");
    p.io.screen.setForeground(SUMMARY_FOREGROUND);
    printLine(p, std::string("    Surname will be printed ") + surnameOrderText(s));
    printLine(
        p, std::string("    Surname will be ") + (s.surnameCaps ? "all Caps." : "as in PAF data."));
    showStatus(p);
}

void showIncludeLine(OutputContext& p, int flag, const std::string& label) {
    printLine(p, "    " + label + (flag != 0 ? " will" : " will not") + " be printed.");
}

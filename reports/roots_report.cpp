#include <string>

#include "core/configuration.h"
#include "core/control.h"
#include "core/line_input.h"
#include "core/status_line.h"
#include "identify/rin_lookup.h"
#include "output/format_dialog.h"
#include "output/help_viewer.h"
#include "output/line_formats.h"
#include "output/pager.h"
#include "output/prompts.h"
#include "output/router.h"
#include "paf/loaders.h"
#include "paf/text.h"
#include "reports/ancestor_events.h"
#include "reports/family_reports.h"
#include "reports/link_trail.h"
#include "reports/report_restart.h"
#include "reports/report_steps.h"
#include "reports/reports_context.h"
#include "reports/roots_number.h"

namespace {

constexpr int INTRO_FIRST = 88, INTRO_MIDDLE = 92, INTRO_REST = 93, INTRO_LAST = 97;
constexpr int REPORT_HELP_PAGE = 6;
constexpr const char* CHOICE_PROMPT = "Select  F  M  H  P or  Q: ";
constexpr const char* NUMBERING_PROMPT = "(A)hnentafel, (S)equential or (N)o numbering? ";
constexpr const char* FIRST_NUMBER_HINT = "A <Retrn/Enter> without input number defaults to 1.";
constexpr const char* NOTES_SUFFIX = "   with NOTES";
constexpr const char* FINISHED_TEXT = "   FINISHED!";
constexpr const char* MARRIAGE_LINE_START = "      /m/";
constexpr const char* SPOUSE_INDENT = "     ";
constexpr std::size_t RULE_LENGTH = 40;

enum class RootsChoice { Father, Mother, Picture };  // Picture: a picture label
// Chooses how advanceNumbers moves the father's number on; when numbered, the mother of a couple
// gets his number plus 1.
enum class Numbering { None, Sequential, Ahnentafel };

struct NumberingKey {
    char key;
    Numbering numbering;
};
constexpr NumberingKey NUMBERING_KEYS[] = {
    {'N', Numbering::None},
    {'S', Numbering::Sequential},
    {'A', Numbering::Ahnentafel},
};

struct RootsRun {
    RootsChoice choice = RootsChoice::Father;  // rootsChoice
    Numbering numbering = Numbering::None;
    // Holds the subject's own number until printRoots moves it on to the first father.
    RootsNumber fatherNumber{1};
};

bool isQuit(Answer key) {
    return key == Answer::Quit || key == Answer::Escape;
}

struct Listing {
    char key;
    RootsChoice choice;
    const char* title;
};
constexpr Listing LISTINGS[] = {
    {'F', RootsChoice::Father, " Father Roots"},
    {'P', RootsChoice::Picture, " Picture label"},
    {'M', RootsChoice::Mother, " Mother Roots"},
};

constexpr Answer FORMATS_KEY = keyAnswer('F');
constexpr Answer BLANKS_KEY = keyAnswer('B');

// The first question: father roots, mother roots or a picture label.
RootsChoice askListing(ReportsContext& p) {
    for (;;) {
        p.io.screen.clear();
        useTextColor(p);
        showTextLines(p, INTRO_FIRST, INTRO_MIDDLE);
        writeLine(p);
        showTextLines(p, INTRO_REST, INTRO_LAST);
        writeLine(p);
        useInputColor(p);
        writeText(p, CHOICE_PROMPT);
        readKeyEcho(p);
        const Answer key = p.out.reply;
        if (isQuit(key)) throw ReturnToTopMenu{};
        if (key == Answer::Help) {
            showHelp(p, REPORT_HELP_PAGE);
            continue;
        }
        useTextColor(p);
        writeLine(p);
        p.out.echoToScreen = 1;
        p.out.echoToPrinter = 1;
        p.out.reportKind = ReportKind::Roots;
        for (const Listing& listing : LISTINGS) {
            if (key != keyAnswer(listing.key)) continue;
            p.out.reportTitle = listing.title;
            return listing.choice;
        }
        p.io.bell.beep();
    }
}

void showSettings(ReportsContext& p) {
    const Settings& s = p.settings;
    writeLine(p, p.out.reportTitle);
    showFormatSummary(p);
    showIncludeLine(p, s.includeRin, "RIN");
    showIncludeLine(p, s.includeMrin, "MRIN");
    showIncludeLine(p, s.includePlace, "Places");
    showIncludeLine(p, s.includeIdNumber, "ID NUM");
    showIncludeLine(p, s.notesMode, "NOTES");
    writeLine(p, std::string("    Blanks ") + (p.reports.printBlanks ? "will" : "will not") +
                     " be printed for missing /b/d/m/ data ... TO CHANGE PRESS B");
    writeLine(p);
}

// The settings screen and, for the roots, the numbering question; returns once they are set.
void askSettings(ReportsContext& p, RootsRun& run) {
    for (;;) {
        showSettings(p);
        useInputColor(p);
        p.out.reply = waitForKey(p);
        const Answer key = p.out.reply;
        if (key == Answer::Quit) throw ReturnToTopMenu{};
        if (key == FORMATS_KEY) requestRestartFromFormatDialog(p);
        if (key == BLANKS_KEY) {
            p.reports.printBlanks = !p.reports.printBlanks;
            continue;
        }
        if (run.choice == RootsChoice::Picture) {
            run.numbering = Numbering::None;
            clearStatusLine(p);
            return;
        }
        writeLine(p);
        writeLine(p, "Do you want the " + p.out.reportTitle + " output listing to include ");
        writeText(p, NUMBERING_PROMPT);
        readKeyEcho(p);
        clearStatusLine(p);
        const Answer answer = p.out.reply;
        if (isQuit(answer)) throw ReturnToTopMenu{};
        if (answer == Answer::Help) {
            showHelp(p, REPORT_HELP_PAGE);
            p.io.screen.clear();
            continue;
        }
        if (answer == FORMATS_KEY) requestRestartFromFormatDialog(p);
        for (const NumberingKey& n : NUMBERING_KEYS) {
            if (answer != keyAnswer(n.key)) continue;
            run.numbering = n.numbering;
            return;
        }
        p.io.bell.beep();
    }
}

// Tells runRootsReport how to go on: print the person, return to the first question, or show the
// settings again after help.
enum class Lookup { Found, Restart, Settings };

Lookup lookUpSubject(ReportsContext& p) {
    const StartLookup lookup = rinLookupMenu(p);
    const StartChoice choice = lookup.choice;
    if (choice == StartChoice::Quit) throw ReturnToTopMenu{};
    if (choice == StartChoice::Formats) requestRestartFromFormatDialog(p);
    if (choice == StartChoice::Help) {
        showHelp(p, REPORT_HELP_PAGE);
        p.io.screen.clear();
        return Lookup::Settings;
    }
    askStartRin(p);
    return lookup.listEnd == StatusFlag::None ? Lookup::Found : Lookup::Restart;
}

void askFirstNumber(ReportsContext& p, RootsRun& run) {
    if (run.numbering == Numbering::None) return;
    writeLine(p);
    useTextColor(p);
    writeLine(p, FIRST_NUMBER_HINT);
    useInputColor(p);
    writeText(p, std::string("What shall be the ") +
                     (run.numbering == Numbering::Ahnentafel ? "ahnentafel " : "sequential ") +
                     "number for the first name? ");
    const int first = numberAnswer(textAnswer(readLine(p)));
    useTextColor(p);
    run.fatherNumber = RootsNumber(first == 0 ? 1 : first);
}

// The number and its blank in front of a name, when the listing is numbered.
std::string numbered(const RootsRun& run, const RootsNumber& number, const std::string& name) {
    return run.numbering == Numbering::None ? name : numberField(number) + name;
}

void emitMarriageLine(ReportsContext& p, bool collapsePlace) {
    const CurrentFamily& f = p.family;
    std::string& line = p.out.outputLine;
    line = MARRIAGE_LINE_START + f.marriageText;
    if (p.settings.includeMrin) appendMrinTag(p);
    if (p.settings.includePlace) {
        std::string place = f.marriagePlace1;
        if (!f.marriagePlace2.empty()) place += ", " + f.marriagePlace2;
        line += "  " + (collapsePlace ? collapseBlanks(place) : place);
    }
    emitLine(p);
}

// The subject's name line, events and notes, then each family with its spouse.
void printSubjectBlock(ReportsContext& p, const RootsRun& run) {
    CurrentIndividual& c = p.person;
    p.out.outputLine = numbered(run, run.fatherNumber, c.currentName);
    ++p.out.recordCount;
    emitLineWithRinTag(p, RinTagOf::Current);
    printSubjectEvents(p);
    printNotesOfLoaded(p);

    const char subjectSex = c.currentSex;
    const Partner spouse = subjectSex == 'F' ? Partner::Father : Partner::Mother;
    LinkTrail families;
    for (int mrin = c.currentMrin; families.follow(mrin);) {
        CurrentFamily& f = p.family;
        f.familyMrin = mrin;
        loadFamily(p.paf());
        emitMarriageLine(p, true);
        p.out.outputLine =
            SPOUSE_INDENT + (spouse == Partner::Father ? f.fatherName : f.motherName);
        c.currentIdNumber = spouse == Partner::Father ? f.fatherIdNumber : f.motherIdNumber;
        c.currentRin = spouse == Partner::Father ? f.fatherRin : f.motherRin;
        emitLineWithRinTag(p, RinTagOf::Current);
        printAncestorEvents(p, spouse);
        mrin = subjectSex == 'F' ? f.motherNextMrin : f.fatherNextMrin;
    }
    emitBlankLine(p);
}

void advanceNumbers(RootsRun& run, int rootsStep) {
    if (run.numbering == Numbering::Sequential) run.fatherNumber.add(2);
    if (run.numbering != Numbering::Ahnentafel) return;
    // Up the mother line the next father is the father of the last mother (2n + 2).
    if (run.choice == RootsChoice::Mother && rootsStep > 0) run.fatherNumber.add(1);
    run.fatherNumber.doubled();
}

[[noreturn]] void finishRoots(ReportsContext& p, const std::string& startPersonName) {
    OutputState& o = p.out;
    showClosingTitle(p, startPersonName, FINISHED_TEXT);
    if (o.screenPage > 1) {
        pageScreen(p, o.recordCount, o.screenLine, o.screenPage);
    } else {
        o.reply = waitForKey(p);
    }
    clearStatusLine(p);
    ejectPrinterPage(p);
    throw ReturnToTopMenu{};
}

// Couple after couple up the father's or the mother's line, until a generation has no
// recorded parents or the line meets a person it has printed already (a damaged link).
[[noreturn]] void printRoots(ReportsContext& p, RootsRun& run, const std::string& startPersonName) {
    emitText(p, std::string(RULE_LENGTH, '-'));
    if (run.numbering == Numbering::Sequential) run.fatherNumber.add(-1);
    const CurrentFamily& f = p.family;
    LinkTrail line;
    line.follow(p.identify.startRin);
    p.person.currentRin = p.identify.startRin;
    for (int rootsStep = 0;; ++rootsStep) {
        if (!loadParents(p.paf())) p.out.statusFlag = StatusFlag::NotFound;
        const int next = run.choice == RootsChoice::Father ? f.fatherRin : f.motherRin;
        if (p.out.statusFlag != StatusFlag::None || (next > 0 && !line.follow(next))) {
            p.out.statusFlag = StatusFlag::NotFound;
            finishRoots(p, startPersonName);
        }
        advanceNumbers(run, rootsStep);
        RootsNumber motherNumber = run.fatherNumber;
        motherNumber.add(1);

        p.out.outputLine = numbered(run, run.fatherNumber, f.fatherName);
        p.person.currentIdNumber = f.fatherIdNumber;
        ++p.out.recordCount;
        emitLineWithRinTag(p, RinTagOf::Father);
        printAncestorEvents(p, Partner::Father);
        emitMarriageLine(p, false);
        if (run.choice == RootsChoice::Father) printNotesOf(p, f.fatherRin);

        p.out.outputLine = numbered(run, motherNumber, f.motherName);
        p.person.currentIdNumber = f.motherIdNumber;
        ++p.out.recordCount;
        emitLineWithRinTag(p, RinTagOf::Mother);
        printAncestorEvents(p, Partner::Mother);
        if (run.choice == RootsChoice::Mother) printNotesOf(p, f.motherRin);

        emitBlankLine(p);
        emitText(p, std::string(RULE_LENGTH, '-'));
        p.person.currentRin = next;
    }
}

}  // namespace

void runRootsReport(ReportsContext& p) {
    for (;;) {
        RootsRun run;
        run.choice = askListing(p);
        askSettings(p, run);
        for (;;) {
            const Lookup found = lookUpSubject(p);
            if (found == Lookup::Restart) break;
            if (found == Lookup::Settings) {
                askSettings(p, run);
                continue;
            }
            askFirstNumber(p, run);
            suppressScreenPaging(p);
            const std::string startPersonName = showRunningTitle(p, NOTES_SUFFIX);
            printSubjectBlock(p, run);
            if (run.choice != RootsChoice::Picture) printRoots(p, run, startPersonName);
            // One label after another: the next individual without the settings screen.
            p.out.reply = waitForKey(p);
            clearStatusLine(p);
        }
    }
}

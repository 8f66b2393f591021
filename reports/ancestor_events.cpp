#include "reports/ancestor_events.h"

#include <string>

#include "output/line_formats.h"
#include "output/router.h"
#include "reports/report_steps.h"
#include "reports/reports_context.h"

namespace {

// Tags with five leading blanks; appendEventOrAlternate puts one more before them.
constexpr const char* BIRTH_LINE_TAG = "     /b/";
constexpr const char* CHRISTENING_LINE_TAG = "     /c/";
constexpr const char* DEATH_LINE_TAG = "     /d/";
constexpr const char* BURIAL_LINE_TAG = "     /u/";
// The two empty tags are printed as they stand, so they carry six blanks themselves and line up
// with the dated tags, which get their sixth blank when appended.
constexpr const char* NO_BIRTH_LINE = "      /b/";
constexpr const char* NO_DEATH_LINE = "      /d/";
// Wide as a birth tag with a date of 14 characters, so a death tag after it stands where a
// dated death would stand.
constexpr const char* NO_BIRTH_FIELD = "      /b/                    ";

// Holds references, not copies: the strings belong to the person or family passed to eventsOf, and
// loading another one changes what is seen here. Use it only while that record is the current one.
struct PersonEvents {
    const std::string &birth, &christening, &death, &burial;
    const std::string &birthPlace1, &birthPlace2, &christeningPlace1, &christeningPlace2;
    const std::string &deathPlace1, &deathPlace2, &burialPlace1, &burialPlace2;
};

// The initializers are matched to the members by position. All of them are strings, so a swapped
// pair would compile and print, say, a burial place as a death place.
PersonEvents eventsOf(const CurrentFamily& f, Partner partner) {
    if (partner == Partner::Father) {
        return {f.fatherBirthText,         f.fatherChristeningText,   f.fatherDeathText,
                f.fatherBurialText,        f.fatherBirthPlace1,       f.fatherBirthPlace2,
                f.fatherChristeningPlace1, f.fatherChristeningPlace2, f.fatherDeathPlace1,
                f.fatherDeathPlace2,       f.fatherBurialPlace1,      f.fatherBurialPlace2};
    }
    return {f.motherBirthText,         f.motherChristeningText,   f.motherDeathText,
            f.motherBurialText,        f.motherBirthPlace1,       f.motherBirthPlace2,
            f.motherChristeningPlace1, f.motherChristeningPlace2, f.motherDeathPlace1,
            f.motherDeathPlace2,       f.motherBurialPlace1,      f.motherBurialPlace2};
}

PersonEvents eventsOf(const CurrentIndividual& c) {
    return {c.birthText,   c.christeningText, c.deathText,         c.burialText,
            c.birthPlace1, c.birthPlace2,     c.christeningPlace1, c.christeningPlace2,
            c.deathPlace1, c.deathPlace2,     c.burialPlace1,      c.burialPlace2};
}

void appendBirth(ReportsContext& p, const PersonEvents& e) {
    appendEventOrAlternate(p, e.birth, e.christening, BIRTH_LINE_TAG, CHRISTENING_LINE_TAG);
}

void appendDeath(ReportsContext& p, const PersonEvents& e) {
    appendEventOrAlternate(p, e.death, e.burial, DEATH_LINE_TAG, BURIAL_LINE_TAG);
}

void appendBirthPlace(ReportsContext& p, const PersonEvents& e) {
    appendEventPlace(p, e.birth, e.christening, e.birthPlace1, e.birthPlace2, e.christeningPlace1,
                     e.christeningPlace2);
}

void appendDeathPlace(ReportsContext& p, const PersonEvents& e) {
    appendEventPlace(p, e.death, e.burial, e.deathPlace1, e.deathPlace2, e.burialPlace1,
                     e.burialPlace2);
}

// A burial alone counts as a death, because appendDeath can print it in place of the missing death
// date.
bool hasDeath(const PersonEvents& e) {
    return !e.death.empty() || !e.burial.empty();
}

}  // namespace

void printSubjectEvents(ReportsContext& p) {
    const PersonEvents e = eventsOf(p.person);
    const bool blanks = p.reports.printBlanks;
    std::string& line = p.out.outputLine;
    // The subject's birth line is never left out, whatever printBlanks says.
    if (p.settings.includePlace) {
        appendBirth(p, e);
        appendBirthPlace(p, e);
        if (line.empty()) line = NO_BIRTH_LINE;
        emitLine(p);
        if (hasDeath(e)) {
            appendDeath(p, e);
            appendDeathPlace(p, e);
            emitLine(p);
        } else if (blanks) {
            emitText(p, NO_DEATH_LINE);
        }
        return;
    }
    appendBirth(p, e);
    if (line.empty()) line = NO_BIRTH_FIELD;
    if (hasDeath(e)) {
        appendDeath(p, e);
    } else if (blanks) {
        line += DEATH_TAG;
    }
    emitLine(p);
}

void printAncestorEvents(ReportsContext& p, Partner partner) {
    const PersonEvents e = eventsOf(p.family, partner);
    const bool blanks = p.reports.printBlanks;
    std::string& line = p.out.outputLine;
    if (p.settings.includePlace) {
        appendBirth(p, e);
        appendBirthPlace(p, e);
        if (!line.empty()) {
            emitLine(p);
        } else if (blanks) {
            emitText(p, NO_BIRTH_LINE);
        }
        appendDeath(p, e);
        appendDeathPlace(p, e);
        if (!line.empty()) {
            emitLine(p);
        } else if (blanks) {
            emitText(p, NO_DEATH_LINE);
        }
        return;
    }
    appendBirth(p, e);
    if (line.empty() && blanks) line = NO_BIRTH_FIELD;
    appendDeath(p, e);
    if (!hasDeath(e) && blanks) line += DEATH_TAG;
    // Also an empty line: it keeps the ancestor's name and marriage apart.
    emitLine(p);
}

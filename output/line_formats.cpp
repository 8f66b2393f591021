#include "output/line_formats.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "output/output_context.h"
#include "output/router.h"
#include "paf/database.h"
#include "paf/loaders.h"
#include "paf/text.h"

namespace {

constexpr std::size_t RIN_PREFIX_DIGITS = 4;
constexpr std::size_t IDENTIFY_TITLE_LENGTH = 8;
constexpr const char* IDENTIFY_TITLE = "Identify";
// Titles of the family reports whose name-search lines get a RIN prefix, so that the user
// sees the RINs to choose from.
constexpr std::size_t REPORT_TITLE_KEY_LENGTH = 4;
constexpr std::array<std::string_view, 6> FAMILY_REPORT_TITLE_KEYS = {" Ahn", " Chi", " Ped",
                                                                      " Fat", " Mot", " Par"};
constexpr std::size_t PAD_LENGTH = 60;
constexpr std::size_t IDENTIFY_ID_COLUMN_START = 69;  // the ID number starts in column 70
constexpr std::size_t ROOTS_ID_COLUMN_START = 66;     // the ID number starts in column 67
constexpr std::size_t CHILDREN_KEPT_LENGTH = 5;       // the children report keeps its indent

// Compares only the first eight characters, so a longer title that starts with the word also
// counts.
bool isIdentifyTitle(const std::string& title) {
    std::string head = title.substr(0, IDENTIFY_TITLE_LENGTH);
    head.resize(IDENTIFY_TITLE_LENGTH, ' ');
    return head == IDENTIFY_TITLE;
}

// The leading blank and the case are part of the key: " Pedigree" matches " Ped", but "Pedigree"
// does not.
bool isFamilyReportTitle(const std::string& title) {
    const std::string head = title.substr(0, REPORT_TITLE_KEY_LENGTH);
    return std::find(FAMILY_REPORT_TITLE_KEYS.begin(), FAMILY_REPORT_TITLE_KEYS.end(), head) !=
           FAMILY_REPORT_TITLE_KEYS.end();
}

std::string mrinTag(int mrin) {
    return " (MRIN " + std::to_string(mrin) + ")";
}

// The first `width` characters of the line padded with blanks, then the ID number.
std::string withIdColumn(const std::string& line, std::size_t width, const std::string& id) {
    const std::string padded = line + std::string(PAD_LENGTH, ' ');
    // A line longer than the width is cut, so text beyond it gives way to the ID number.
    return padded.substr(0, width) + id;
}

void appendBirthGroup(OutputContext& p) {
    appendEventOrAlternate(p, p.person.birthText, p.person.christeningText, BIRTH_TAG,
                           CHRISTENING_TAG);
}

void appendDeathGroup(OutputContext& p) {
    appendEventOrAlternate(p, p.person.deathText, p.person.burialText, DEATH_TAG, BURIAL_TAG);
}

}  // namespace

// The result is five characters long for any RIN from 0 up: 42 gives "  42 ", and 12345 keeps its
// last four digits as "2345 ".
std::string rinPrefix(int rin) {
    std::string digits = std::to_string(rin);
    if (digits.size() < RIN_PREFIX_DIGITS) {
        digits.insert(0, RIN_PREFIX_DIGITS - digits.size(), ' ');
    } else {
        digits = digits.substr(digits.size() - RIN_PREFIX_DIGITS);
    }
    return digits + " ";
}

void appendEventOrAlternate(OutputContext& p, const std::string& primary,
                            const std::string& alternate, const std::string& primaryTag,
                            const std::string& alternateTag) {
    if (!primary.empty()) {
        p.out.outputLine += " " + primaryTag + primary;
    } else if (!alternate.empty()) {
        p.out.outputLine += " " + alternateTag + alternate;
    }
}

void appendTextForEvent(OutputContext& p, const std::string& primary, const std::string& alternate,
                        const std::string& primaryAddition, const std::string& alternateAddition) {
    if (!primary.empty()) {
        p.out.outputLine += primaryAddition;
    } else if (!alternate.empty()) {
        p.out.outputLine += alternateAddition;
    }
}

int appendEventPlace(OutputContext& p, const std::string& primary, const std::string& alternate,
                     const std::string& place1, const std::string& place2,
                     const std::string& altPlace1, const std::string& altPlace2) {
    auto appendPlace = [&p](const std::string& first, const std::string& second) {
        p.out.outputLine += "  " + first;
        if (!second.empty()) p.out.outputLine += ", " + second;
    };
    if (!primary.empty()) {
        appendPlace(place1, place2);
        return 1;
    }
    if (!alternate.empty()) {
        appendPlace(altPlace1, altPlace2);
        return 2;
    }
    return 0;
}

ChosenEvent chooseEventText(const std::string& primary, const std::string& alternate) {
    const int source = chosenEventSource(primary, alternate);
    if (source == 0) return {};
    return {source == 1 ? primary : alternate, source};
}

int chosenEventSource(std::string_view primary, std::string_view alternate) {
    if (!primary.empty()) return 1;
    if (!alternate.empty()) return 2;
    return 0;
}

void appendMrinTag(OutputContext& p) {
    p.out.outputLine += mrinTag(p.family.familyMrin);
}

void buildPersonLine(OutputContext& p, int identifyDates) {
    const CurrentIndividual& person = p.person;
    if (p.settings.includeRin || isIdentifyTitle(p.out.reportTitle)) {
        p.out.outputLine = rinPrefix(person.currentRin) + person.currentName;
    } else {
        p.out.outputLine = person.currentName;
    }

    if (p.out.reportKind == ReportKind::Identify) {
        if (identifyDates != DATES_DEATH) appendBirthGroup(p);
        if (identifyDates != DATES_BIRTH) appendDeathGroup(p);
    } else if (p.out.reportKind == ReportKind::Children) {
        if (p.settings.includeBirthDate) appendBirthGroup(p);
        if (p.settings.includeDeathDate) appendDeathGroup(p);
    }

    std::string& line = p.out.outputLine;
    if (p.out.reportKind == ReportKind::Children) {
        if (line.size() > CHILDREN_KEPT_LENGTH) {
            line = line.substr(0, CHILDREN_KEPT_LENGTH) +
                   collapseBlanks(line.substr(CHILDREN_KEPT_LENGTH));
        }
    } else {
        line = collapseBlanks(line);
    }
}

void emitIdentifyLine(OutputContext& p, int identifyDates) {
    buildPersonLine(p, identifyDates);

    if (isIdentifyTitle(p.out.reportTitle)) {
        // The individual's own families in chain order; a chain that comes back to a family
        // already shown ends there.
        const char sex = p.db.individual.sex;
        std::set<int> seen;
        for (int mrin = p.db.individual.ownMrin; mrin != 0 && seen.insert(mrin).second;) {
            p.out.outputLine += mrinTag(mrin);
            readMarriage(p.db, mrin);
            mrin = nextMarriageOf(p.db, sex);
        }
    }
    p.out.statusFlag = StatusFlag::None;

    if (!p.settings.includeRin && isFamilyReportTitle(p.out.reportTitle)) {
        p.out.outputLine = rinPrefix(p.person.currentRin) + p.out.outputLine;
    }
    if (p.settings.includeIdNumber) {
        p.out.outputLine =
            withIdColumn(p.out.outputLine, IDENTIFY_ID_COLUMN_START, p.person.currentIdNumber);
    }
    emitLine(p);
}

void emitLineWithRinTag(OutputContext& p, RinTagOf which) {
    if (p.settings.includeRin) {
        const int rin = which == RinTagOf::Father   ? p.family.fatherRin
                        : which == RinTagOf::Mother ? p.family.motherRin
                                                    : p.person.currentRin;
        p.out.outputLine += " (RIN " + std::to_string(rin) + ")";
    }
    if (p.settings.includeIdNumber) {
        p.person.currentIdNumber = collapseBlanks(p.person.currentIdNumber);
        p.out.outputLine =
            withIdColumn(p.out.outputLine, ROOTS_ID_COLUMN_START, p.person.currentIdNumber);
    }
    emitLine(p);
}

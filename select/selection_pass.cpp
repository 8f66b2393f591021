#include "select/selection_pass.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/program.h"
#include "output/line_formats.h"
#include "output/prompts.h"
#include "paf/date.h"
#include "paf/loaders.h"
#include "paf/names.h"
#include "select/select_screen.h"
#include "select/selected_record.h"
#include "select/sort_store.h"

using namespace select_screen;

namespace {

constexpr int SCALE_STEP = 10;
constexpr int SCALE_END = 70;
constexpr int BLINKING = 16;

void showProgressScale(Program& p) {
    Screen& screen = p.io.screen;
    screen.clear();
    put(p, "SELECTING DATA ");
    // The scale stands on the two lines after the title: tens at 9-10, 19-20 ... and a bar
    // under the second digit of each.
    screen.newLine();
    for (int mark = SCALE_STEP; mark <= SCALE_END; mark += SCALE_STEP) {
        screen.locate(screen.cursorRow(), mark - 1);
        put(p, std::to_string(mark));
    }
    screen.newLine();
    for (int mark = SCALE_STEP; mark <= SCALE_END; mark += SCALE_STEP) {
        screen.locate(screen.cursorRow(), mark);
        put(p, "|");
    }
    screen.newLine();
}

PafDate decodedIfPresent(char eventCode, const StoredDate& stored) {
    return datePresent(stored) ? decodePafDate(eventCode, stored) : PafDate{};
}

// The record of one individual, or nothing when the criterion leaves the individual out.
bool selectIndividual(Program& p, int rin, std::string& record) {
    const Identity who = loadIdentity(p.paf(), rin);
    // The record buffer stays this individual's: only name pieces are read from here on.
    const IndividualRecord& individual = p.db.individual;
    const PafDate birth = decodedIfPresent('b', individual.birthDate);
    const PafDate christening = decodedIfPresent('c', individual.christeningDate);
    const PafDate death = decodedIfPresent('d', individual.deathDate);
    const PafDate burial = decodedIfPresent('u', individual.burialDate);
    const ChosenEvent born = chooseEventText(birth.text, christening.text);
    const ChosenEvent died = chooseEventText(death.text, burial.text);
    const PafDate& bornDate = born.source == ALTERNATE_EVENT ? christening : birth;

    std::string placeField;
    if (p.select.selectChoice == SELECT_BY_PLACE && born.source != NO_EVENT) {
        const PlaceRefs& refs = born.source == ALTERNATE_EVENT ? individual.christeningPlaceRefs
                                                               : individual.birthPlaceRefs;
        placeField = placeLines(p.db, refs).line2;
    }
    SelectionCandidate candidate{fitted(who.surnameFirst, NAME_WIDTH), who.sex, born.text,
                                 died.text, fitted(placeField, PLACE_WIDTH)};
    if (!meetsCriterion(p.select, candidate)) return false;
    record = makeSelectedRecord({std::move(candidate.nameField), rin,
                                 birthKey(bornDate, born.source != NO_EVENT), who.ownMrin,
                                 std::move(candidate.placeField), born.source, died.source});
    return true;
}

void showSummary(Program& p, int selected) {
    const SelectCriteria& s = p.select;
    const int firstRin = s.rinList.size() > 1 ? s.rinList[1] : 0;
    putLine(p);
    putLine(p, "This was the input data from RIN " + printedNumber(firstRin) + " to " +
                   printedNumber(s.rinListLast));
    put(p, "Total selected using " + s.selectDescription + " is ");
    useColor(p, p.settings.inputColor);
    putLine(p, printedNumber(selected) + ".");
    useColor(p, p.settings.textColor);
    put(p, "Now we sort by ");
    useColor(p, p.settings.inputColor);
    putLine(p, s.sortDescription + ".");
    std::string key;
    waitForKey(p, key);
}

void showWaitLine(Program& p) {
    p.io.screen.clear();
    put(p, "  Please ");
    useColor(p, p.settings.textColor + BLINKING);
    put(p, "WAIT");
    useColor(p, p.settings.textColor);
    putLine(p, " while I sort!");
}

}  // namespace

void selectionPass(Program& p, SortStore& store) {
    showProgressScale(p);
    const std::vector<int>& rins = p.select.rinList;
    const auto end = std::min(rins.size(), static_cast<std::size_t>(p.db.individualCount) + 1);
    int selected = 0;
    std::string record;
    for (std::size_t i = 1; i < end && rins[i] != 0; ++i) {
        if (selectIndividual(p, rins[i], record)) {
            put(p, "+");
            ++selected;
            store.addRecord(record);
        } else {
            put(p, ".");
        }
    }
    showSummary(p, selected);
    showWaitLine(p);
}

#include "select/selection_pass.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "output/line_formats.h"
#include "output/prompts.h"
#include "paf/date.h"
#include "paf/loaders.h"
#include "paf/names.h"
#include "select/select_context.h"
#include "select/select_screen.h"
#include "select/selected_record.h"
#include "select/sort_store.h"

using namespace select_screen;

namespace {

constexpr int SCALE_STEP = 10;
constexpr int SCALE_END = 70;
constexpr int BLINKING = 16;

void showProgressScale(SelectContext& p) {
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

// One decoded event date: its parts and its text, both empty when no date is stored.
struct EventDate {
    EventDateParts parts;
    std::string text;

    void decode(char eventCode, const StoredDate& stored) {
        if (datePresent(stored)) {
            decodePafDate(eventCode, stored, parts, text);
        } else {
            // The object is reused, so without this a person lacking the date would inherit the
            // previous person's.
            parts = EventDateParts{};
            text.clear();
        }
    }
};

// What the pass keeps from individual to individual, so their texts keep their room.
struct SelectionScratch {
    Identity who;
    EventDate birth, christening, death, burial;
    PlaceLines place;
    SelectionCandidate candidate;
    SelectedRecordFields fields;
    SelectedRecord record;
};

// Fills s.record for one individual; false when the criterion leaves the individual out.
bool selectIndividual(SelectContext& p, int rin, SelectionScratch& s) {
    loadIdentity(p.paf(), rin, s.who);
    // The record buffer stays this individual's: only name pieces are read from here on.
    const IndividualRecord& individual = p.db.individual;
    s.birth.decode('b', individual.birthDate);
    s.christening.decode('c', individual.christeningDate);
    s.death.decode('d', individual.deathDate);
    s.burial.decode('u', individual.burialDate);
    const int bornSource = chosenEventSource(s.birth.text, s.christening.text);
    const int diedSource = chosenEventSource(s.death.text, s.burial.text);
    const EventDate& born = bornSource == ALTERNATE_EVENT ? s.christening : s.birth;
    const EventDate& died = diedSource == ALTERNATE_EVENT ? s.burial : s.death;

    s.place.line2.clear();
    if (p.select.selectChoice == SELECT_BY_PLACE && bornSource != NO_EVENT) {
        const PlaceRefs& refs = bornSource == ALTERNATE_EVENT ? individual.christeningPlaceRefs
                                                              : individual.birthPlaceRefs;
        buildPlaceLines(p.db, refs, s.place.line1, s.place.line2);
    }
    SelectionCandidate& candidate = s.candidate;
    assignFitted(candidate.nameField, s.who.surnameFirst, NAME_WIDTH);
    candidate.sex = s.who.sex;
    candidate.birthText = born.text;
    candidate.deathText = died.text;
    assignFitted(candidate.placeField, s.place.line2, PLACE_WIDTH);
    if (!meetsCriterion(p.select, candidate)) return false;

    SelectedRecordFields& f = s.fields;
    f.nameField = candidate.nameField;
    f.rin = rin;
    assignBirthKey(f.birthKey, born.parts, bornSource != NO_EVENT);
    f.ownMrin = s.who.ownMrin;
    f.placeField = candidate.placeField;
    f.birthSource = bornSource;
    f.deathSource = diedSource;
    writeSelectedRecord(f, s.record);
    return true;
}

void showSummary(SelectContext& p, int selected) {
    const SelectCriteria& s = p.select;
    const int firstRin = s.rinList.size() > 1 ? s.rinList[1] : 0;
    putLine(p);
    putLine(p, "This was the input data from RIN " + printedNumber(firstRin) + " to " +
                   printedNumber(s.rinListLast));
    put(p, "Total selected using " + p.headings.selectDescription + " is ");
    useColor(p, p.settings.inputColor);
    putLine(p, printedNumber(selected) + ".");
    useColor(p, p.settings.textColor);
    put(p, "Now we sort by ");
    useColor(p, p.settings.inputColor);
    putLine(p, p.headings.sortDescription + ".");
    waitForKey(p);
}

void showWaitLine(SelectContext& p) {
    p.io.screen.clear();
    put(p, "  Please ");
    useColor(p, p.settings.textColor + BLINKING);
    put(p, "WAIT");
    useColor(p, p.settings.textColor);
    putLine(p, " while I sort!");
}

}  // namespace

void selectionPass(SelectContext& p, SortStore& store) {
    showProgressScale(p);
    const std::vector<int>& rins = p.select.rinList;
    const auto end = std::min(rins.size(), static_cast<std::size_t>(p.db.individualCount) + 1);
    int selected = 0;
    SelectionScratch scratch;
    for (std::size_t i = 1; i < end && rins[i] != 0; ++i) {
        if (selectIndividual(p, rins[i], scratch)) {
            put(p, "+");
            ++selected;
            store.addRecord(scratch.record);
        } else {
            put(p, ".");
        }
    }
    showSummary(p, selected);
    showWaitLine(p);
}

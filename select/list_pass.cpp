#include "select/list_pass.h"

#include <cstdint>
#include <vector>

#include "core/control.h"
#include "core/line_input.h"
#include "output/list_line.h"
#include "output/marriage_columns.h"
#include "output/notes_printer.h"
#include "output/report_headers.h"
#include "paf/date.h"
#include "paf/loaders.h"
#include "paf/names.h"
#include "paf/text.h"
#include "select/select_context.h"
#include "select/select_screen.h"
#include "select/selected_record.h"
#include "select/sort_store.h"

using namespace select_screen;

namespace {

// Rows of the heading item table, in the order of a list line.
enum ListItem {
    GIVEN_FIRST = 1,
    SURNAME_FIRST,
    RIN_ITEM,
    BIRTH_ITEM,
    DEATH_ITEM,
    PARENTS_MRIN_ITEM,
    OWN_MRIN_ITEM,
    MARRIAGE_DATE_ITEM,
    SPOUSE_ITEM,
    PLACE_ITEM,
    ID_NUMBER_ITEM
};

constexpr std::size_t DATE_ITEM_WIDTH = 14;
constexpr std::size_t PLACE_ITEM_WIDTH = 48;
constexpr std::size_t EMPTY_PLACE_LINE_WIDTH = 24;
constexpr std::size_t ID_ITEM_WIDTH = 10;
constexpr std::size_t MRIN_ITEM_WIDTH = 5;
constexpr char PRIMARY_SOURCE = '0' + PRIMARY_EVENT, ALTERNATE_SOURCE = '0' + ALTERNATE_EVENT;

// The marriages met in one individual's chain, marked by MRIN; only the marks made are
// cleared again, so a long chain costs no more than its length.
class MarriageMarks {
  public:
    // False when mrin (from 1) was marked already.
    bool markNew(int mrin) {
        const auto at = static_cast<std::size_t>(mrin);
        if (marked_[at]) return false;
        marked_[at] = true;
        made_.push_back(mrin);
        return true;
    }
    void clear() {
        for (const int mrin : made_) marked_[static_cast<std::size_t>(mrin)] = false;
        made_.clear();
    }

  private:
    // A link is a 16-bit number: every positive MRIN has its mark.
    std::vector<bool> marked_ = std::vector<bool>(INT16_MAX + 1, false);
    std::vector<int> made_;
};

// What the list keeps while it lists: the individual, the spouse and the marriage columns
// being loaded, the place lines and the items of a line. Their texts keep their room from
// line to line.
struct ListScratch {
    Identity who;
    IndividualRecord record;
    Identity spouse;
    MarriageColumns columns;
    PlaceLines place;
    EventDateParts dateParts;  // only the texts of the dates are listed
    ListItemValues items;
    ListLineTexts lines;
    MarriageMarks seenMarriages;
};

// The two lines joined with ", " and collapsed in one text, then cut or padded to the item.
void setPlaceItem(const PlaceLines& lines, std::string& place) {
    place.clear();
    appendCollapsed(place, lines.line1);
    if (!lines.line2.empty()) {
        // The comma is no blank, so the blank after it stays: the joint is appended whole.
        place += ", ";
        appendCollapsed(place, lines.line2);
    }
    place.resize(PLACE_ITEM_WIDTH, ' ');
}

// The date of the event the source digit names, cut or filled to the item.
void setEventItem(std::string& item, char source, char eventCode, const StoredDate& date,
                  char alternateCode, const StoredDate& alternate, EventDateParts& parts) {
    if (source == PRIMARY_SOURCE) {
        decodePafDate(eventCode, date, parts, item);
    } else if (source == ALTERNATE_SOURCE) {
        decodePafDate(alternateCode, alternate, parts, item);
    } else {
        item.clear();
    }
    item.resize(DATE_ITEM_WIDTH, ' ');
}

void setPersonalItems(SelectContext& p, ListScratch& l, std::string_view record) {
    const IndividualRecord& r = l.record;
    const char birthSource = record[BIRTH_SOURCE_FIELD];
    const char deathSource = record[DEATH_SOURCE_FIELD];
    ListItemValues& items = l.items;
    for (std::string& item : items) item.clear();
    items[GIVEN_FIRST] = l.who.givenFirst;
    items[SURNAME_FIRST] = l.who.surnameFirst;
    items[RIN_ITEM].assign(record.substr(RIN_FIELD, RIN_WIDTH));
    setEventItem(items[BIRTH_ITEM], birthSource, 'b', r.birthDate, 'c', r.christeningDate,
                 l.dateParts);
    setEventItem(items[DEATH_ITEM], deathSource, 'd', r.deathDate, 'u', r.burialDate, l.dateParts);
    assignRightAligned(items[PARENTS_MRIN_ITEM], l.who.parentsMrin, MRIN_ITEM_WIDTH);
    assignRightAligned(items[OWN_MRIN_ITEM], l.who.ownMrin, MRIN_ITEM_WIDTH);
    if (birthSource == PRIMARY_SOURCE || birthSource == ALTERNATE_SOURCE) {
        buildPlaceLines(p.db,
                        birthSource == PRIMARY_SOURCE ? r.birthPlaceRefs : r.christeningPlaceRefs,
                        l.place.line1, l.place.line2);
    } else {
        l.place.line1.assign(EMPTY_PLACE_LINE_WIDTH, ' ');
        l.place.line2.clear();
    }
    setPlaceItem(l.place, items[PLACE_ITEM]);
    items[ID_NUMBER_ITEM] = l.who.idNumber;
}

// The items of a further marriage's line: only the marriage columns are filled.
void setBlankPersonalItems(ListItemValues& items) {
    for (std::string& item : items) item.clear();
    items[RIN_ITEM].assign(RIN_WIDTH, ' ');
    items[BIRTH_ITEM].assign(DATE_ITEM_WIDTH, ' ');
    items[DEATH_ITEM].assign(DATE_ITEM_WIDTH, ' ');
    items[PARENTS_MRIN_ITEM].assign(MRIN_ITEM_WIDTH, ' ');
    items[PLACE_ITEM].assign(PLACE_ITEM_WIDTH, ' ');
    items[ID_NUMBER_ITEM].assign(ID_ITEM_WIDTH, ' ');
}

void putMarriageColumns(SelectContext& p, ListScratch& l, int mrin, char sex) {
    marriageColumns(p, mrin, sex, l.columns, l.spouse);
    ListItemValues& items = l.items;
    if (!l.columns.mrinColumn.empty()) items[OWN_MRIN_ITEM] = l.columns.mrinColumn;
    // An undated marriage has an empty date text; the column stays its full width.
    items[MARRIAGE_DATE_ITEM] = l.columns.marriageDate;
    items[MARRIAGE_DATE_ITEM].resize(DATE_ITEM_WIDTH, ' ');
    items[SPOUSE_ITEM] = l.columns.spouseColumn;
}

struct ListCounters {
    int screenLine = 0;
    int screenPage = 0;
    int printerLine = 0;
};

bool quitAtPager(const SelectContext& p) {
    return p.out.reply == Answer::Quit;
}

// Notes end the list like a "Q" at the list's own pager when the user quits at their stop.
void listNotes(SelectContext& p, int notesRef, ListCounters& c) {
    try {
        printNotes(p, notesRef, c.screenLine, c.printerLine);
    } catch (const ReturnToTopMenu&) {
        p.out.reply = Answer::Quit;  // as the list's own pager leaves it
    }
}

// Lists one individual; false when the user quit at a pager stop.
bool listIndividual(SelectContext& p, std::string_view record, int count, ListCounters& c,
                    ListScratch& l) {
    const int rin = numberAnswer(record.substr(RIN_FIELD, RIN_WIDTH));
    loadIdentity(p.paf(), rin, l.who);
    l.record = p.db.individual;
    const char sex = l.who.sex;
    const int ownMrin = l.who.ownMrin;
    setPersonalItems(p, l, record);
    putMarriageColumns(p, l, ownMrin, sex);
    emitListLine(p, l.items, count, c.screenLine, c.screenPage, c.printerLine, l.lines);
    if (quitAtPager(p)) return false;
    if (p.settings.notesMode > 0) {
        listNotes(p, l.record.notesRef, c);
        if (quitAtPager(p)) return false;
    }
    if (ownMrin == 0) return true;
    // The marriage buffer still holds the first own marriage; a chain that loops ends at the
    // first marriage seen again.
    MarriageMarks& seen = l.seenMarriages;
    seen.clear();
    if (ownMrin > 0) seen.markNew(ownMrin);
    for (int m = nextMarriageOf(p.db, sex); m > 0 && seen.markNew(m);
         m = nextMarriageOf(p.db, sex)) {
        setBlankPersonalItems(l.items);
        putMarriageColumns(p, l, m, sex);
        emitListLine(p, l.items, count, c.screenLine, c.screenPage, c.printerLine, l.lines);
        if (quitAtPager(p)) return false;
    }
    return true;
}

}  // namespace

void listPass(SelectContext& p, SortStore& store, int& count, StatusFlag& flag) {
    ListCounters counters;
    p.out.reply = Answer::None;  // only a Quit at this list's own pager ends it
    showListHeading(p, counters.screenLine);
    if (p.settings.printerMode > 0) printPageHeader(p, counters.printerLine, p.out.printerPage);
    if (p.settings.asciiFileMode > 0) writeListFileHeader(p);
    ListScratch scratch;
    std::string record;
    flag = store.readNextRecord(record) ? StatusFlag::None : StatusFlag::NoMore;
    count = 0;
    while (flag != StatusFlag::NoMore) {
        ++count;
        if (!listIndividual(p, record, count, counters, scratch)) return;
        flag = store.readNextRecord(record) ? StatusFlag::None : StatusFlag::NoMore;
    }
}

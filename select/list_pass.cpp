#include "select/list_pass.h"

#include <set>

#include "core/control.h"
#include "core/line_input.h"
#include "core/program.h"
#include "output/list_line.h"
#include "output/marriage_columns.h"
#include "output/notes_printer.h"
#include "output/report_headers.h"
#include "paf/date.h"
#include "paf/loaders.h"
#include "paf/names.h"
#include "paf/text.h"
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

// What the list keeps of one individual while other records are read.
struct ListedIndividual {
    Identity who;
    IndividualRecord record;
};

std::string placeItem(const PlaceLines& lines) {
    std::string place = lines.line1;
    if (!lines.line2.empty()) place += ", " + lines.line2;
    return fitted(collapseBlanks(place), PLACE_ITEM_WIDTH);
}

std::string eventText(char source, char eventCode, const StoredDate& date, char alternateCode,
                      const StoredDate& alternate) {
    if (source == PRIMARY_SOURCE)
        return fitted(decodePafDate(eventCode, date).text, DATE_ITEM_WIDTH);
    if (source == ALTERNATE_SOURCE) {
        return fitted(decodePafDate(alternateCode, alternate).text, DATE_ITEM_WIDTH);
    }
    return std::string(DATE_ITEM_WIDTH, ' ');
}

// The names move into the items: the list needs them nowhere else.
ListItemValues personalItems(Program& p, ListedIndividual& person, std::string_view record) {
    const IndividualRecord& r = person.record;
    const char birthSource = record[BIRTH_SOURCE_FIELD];
    const char deathSource = record[DEATH_SOURCE_FIELD];
    ListItemValues items{};
    items[GIVEN_FIRST] = std::move(person.who.givenFirst);
    items[SURNAME_FIRST] = std::move(person.who.surnameFirst);
    items[RIN_ITEM] = std::string(record.substr(RIN_FIELD, RIN_WIDTH));
    items[BIRTH_ITEM] = eventText(birthSource, 'b', r.birthDate, 'c', r.christeningDate);
    items[DEATH_ITEM] = eventText(deathSource, 'd', r.deathDate, 'u', r.burialDate);
    items[PARENTS_MRIN_ITEM] = rightAligned(person.who.parentsMrin, MRIN_ITEM_WIDTH);
    items[OWN_MRIN_ITEM] = rightAligned(person.who.ownMrin, MRIN_ITEM_WIDTH);
    if (birthSource == PRIMARY_SOURCE) {
        items[PLACE_ITEM] = placeItem(placeLines(p.db, r.birthPlaceRefs));
    } else if (birthSource == ALTERNATE_SOURCE) {
        items[PLACE_ITEM] = placeItem(placeLines(p.db, r.christeningPlaceRefs));
    } else {
        items[PLACE_ITEM] = placeItem({std::string(EMPTY_PLACE_LINE_WIDTH, ' '), ""});
    }
    items[ID_NUMBER_ITEM] = person.who.idNumber;
    return items;
}

// The items of a further marriage's line: only the marriage columns are filled.
ListItemValues blankPersonalItems() {
    ListItemValues items{};
    items[RIN_ITEM] = std::string(RIN_WIDTH, ' ');
    items[BIRTH_ITEM] = std::string(DATE_ITEM_WIDTH, ' ');
    items[DEATH_ITEM] = std::string(DATE_ITEM_WIDTH, ' ');
    items[PARENTS_MRIN_ITEM] = std::string(MRIN_ITEM_WIDTH, ' ');
    items[PLACE_ITEM] = std::string(PLACE_ITEM_WIDTH, ' ');
    items[ID_NUMBER_ITEM] = std::string(ID_ITEM_WIDTH, ' ');
    return items;
}

void putMarriageColumns(ListItemValues& items, const MarriageColumns& columns) {
    if (!columns.mrinColumn.empty()) items[OWN_MRIN_ITEM] = columns.mrinColumn;
    // An undated marriage has an empty date text; the column stays its full width.
    items[MARRIAGE_DATE_ITEM] = fitted(columns.marriageDate, DATE_ITEM_WIDTH);
    items[SPOUSE_ITEM] = columns.spouseColumn;
}

struct ListCounters {
    int screenLine = 0;
    int screenPage = 0;
    int printerLine = 0;
};

bool quitAtPager(const Program& p) {
    return p.out.reply == "Q";
}

// Notes end the list like a "Q" at the list's own pager when the user quits at their stop.
void listNotes(Program& p, int notesRef, ListCounters& c) {
    try {
        printNotes(p, notesRef, c.screenLine, c.printerLine);
    } catch (const ReturnToTopMenu&) {
        p.out.reply.assign(1, 'Q');  // as the list's own pager leaves it
    }
}

// Lists one individual; false when the user quit at a pager stop.
bool listIndividual(Program& p, std::string_view record, int count, ListCounters& c) {
    const int rin = numberAnswer(record.substr(RIN_FIELD, RIN_WIDTH));
    ListedIndividual person{loadIdentity(p.paf(), rin), {}};
    person.record = p.db.individual;
    const char sex = person.who.sex;
    ListItemValues items = personalItems(p, person, record);
    putMarriageColumns(items, marriageColumns(p, person.who.ownMrin, sex));
    emitListLine(p, items, count, c.screenLine, c.screenPage, c.printerLine);
    if (quitAtPager(p)) return false;
    if (p.settings.notesMode > 0) {
        listNotes(p, person.record.notesRef, c);
        if (quitAtPager(p)) return false;
    }
    if (person.who.ownMrin == 0) return true;
    // The marriage buffer still holds the first own marriage; a chain that loops ends at the
    // first marriage seen again.
    std::set<int> seen{person.who.ownMrin};
    for (int m = nextMarriageOf(p.db, sex); m > 0 && seen.insert(m).second;
         m = nextMarriageOf(p.db, sex)) {
        ListItemValues further = blankPersonalItems();
        putMarriageColumns(further, marriageColumns(p, m, sex));
        emitListLine(p, further, count, c.screenLine, c.screenPage, c.printerLine);
        if (quitAtPager(p)) return false;
    }
    return true;
}

}  // namespace

void listPass(Program& p, SortStore& store, int& count, int& flag) {
    ListCounters counters;
    p.out.reply.clear();  // only a "Q" at this list's own pager ends it
    showListHeading(p, counters.screenLine);
    if (p.settings.printerMode > 0) printPageHeader(p, counters.printerLine, p.out.printerPage);
    if (p.settings.asciiFileMode > 0) writeListFileHeader(p);
    std::string record;
    flag = store.readNextRecord(record) ? 0 : -1;
    count = 0;
    while (flag != -1) {
        ++count;
        if (!listIndividual(p, record, count, counters)) return;
        flag = store.readNextRecord(record) ? 0 : -1;
    }
}

#include "tools/gedcom2paf/database_image.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "tools/gedcom2paf/event_date.h"
#include "tools/gedcom2paf/name_pieces.h"
#include "tools/gedcom2paf/paf_encoder.h"
#include "tools/gedcom2paf/record_encoder.h"

namespace {
constexpr int MAX_REFERENCE = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t SUBMITTER_ADDRESS_LINES = 4;
constexpr char UNKNOWN_SEX = 'U';
constexpr const char* ADDRESS_JOINER = ", ";
constexpr const char* JULIAN_NOTICE = "Julian date kept as written";

// What an event is called when the file gives it without a date or a place; a marriage has
// none, as its family record stands for it. Only a death or a burial is "dated" by a word that
// says no more than that it happened.
struct Fact {
    const char* name = nullptr;
    bool datedByWord = false;
};
constexpr Fact BIRTH{"birth", false};
constexpr Fact CHRISTENING{"christening", false};
constexpr Fact DEATH{"death", true};
constexpr Fact BURIAL{"burial", true};
constexpr Fact MARRIAGE{};

// The values index PafImage, so the order here decides which slot each file's bytes go to.
enum FileIndex { NAME_FILE, INDIVIDUAL_FILE, MARRIAGE_FILE, NOTES_FILE, NAMADD_FILE, REPTITL_FILE };

class ImageBuilder {
  public:
    ImageBuilder(const FamilyTree& tree, std::vector<Notice>& notices)
        : tree_(tree), notices_(notices) {}

    PafImage build(ImageCounts& counts);

  private:
    int piece(const std::string& text, int line, const char* what);
    PlaceRefs place(const EventText& event);
    bool date(const EventText& event, const Fact& fact, StoredDate& stored);
    void event(const EventText& event, const Fact& fact, StoredDate& storedDate,
               PlaceRefs& placeRefs);
    int notes(const Person& person);
    IndividualRecord individual(std::size_t p, const std::vector<int>& nextSibling);
    MarriageRecord marriage(std::size_t f);
    std::string cut(const std::string& text, std::size_t width, int line, const char* what);

    const FamilyTree& tree_;
    std::vector<Notice>& notices_;
    NamePieces pieces_;
    std::string notesFile_;
    int notesRecords_ = 0;
    int julianDates_ = 0;
    int firstJulianLine_ = 0;
};

void checkLimit(std::size_t count, const char* what) {
    if (count > static_cast<std::size_t>(MAX_REFERENCE)) {
        throw std::runtime_error("more than " + std::to_string(MAX_REFERENCE) + " " + what +
                                 ": the PAF files cannot refer to them");
    }
}

// Stores a name or place text and returns its reference. The notice quotes the text both before
// and after the cut, so the user sees what was kept.
int ImageBuilder::piece(const std::string& text, int line, const char* what) {
    bool wasCut = false;
    std::string stored = pieceText(text, wasCut);
    if (wasCut) {
        notices_.push_back(
            lineNotice(line, std::string(what) + " \"" + text + "\" cut to \"" + stored + "\""));
    }
    return pieces_.reference(stored);
}

PlaceRefs ImageBuilder::place(const EventText& event) {
    PlaceRefs refs{};
    if (event.place.empty()) return refs;
    auto levels = splitPlace(event.place, tree_.placeFormLevels);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        refs[i] = piece(levels[i], event.placeLine, "place level");
    }
    return refs;
}

// Whether the event's date is stored or listed as it stands.
bool ImageBuilder::date(const EventText& event, const Fact& fact, StoredDate& stored) {
    stored = {};
    if (event.date.empty()) return false;
    EventDate read = readEventDate(event.date);
    if (read.eventOnly && fact.datedByWord) return false;
    if (!read.stored) {
        notices_.push_back(
            lineNotice(event.dateLine, "date \"" + event.date + "\" not understood: left out"));
        return true;
    }
    if (read.approximated) {
        notices_.push_back(lineNotice(
            event.dateLine, "date \"" + event.date + "\" approximated as " + read.keptAs));
    }
    if (read.julian && julianDates_++ == 0) firstJulianLine_ = event.dateLine;
    stored = *read.stored;
    return true;
}

// The date and place of an event; an event with neither is listed, as the database has no
// place for the bare fact.
void ImageBuilder::event(const EventText& event, const Fact& fact, StoredDate& storedDate,
                         PlaceRefs& placeRefs) {
    const bool dated = date(event, fact, storedDate);
    placeRefs = place(event);
    const bool placed =
        std::any_of(placeRefs.begin(), placeRefs.end(), [](int ref) { return ref != 0; });
    if (fact.name && event.eventLine > 0 && !dated && !placed) {
        notices_.push_back(
            lineNotice(event.eventLine,
                       std::string(fact.name) + " known, no date or place: not carried over"));
    }
}

// The text of a fixed field: control characters as blanks, no blanks at its end (they show
// nothing), cut to the width.
std::string ImageBuilder::cut(const std::string& text, std::size_t width, int line,
                              const char* what) {
    const std::string whole = withoutControls(text);
    std::string kept = cutText(whole, whole.size());
    if (kept.size() <= width) return kept;
    notices_.push_back(lineNotice(line, std::string(what) + " \"" + text + "\" cut to " +
                                            std::to_string(width) + " characters"));
    return cutText(kept, width);
}

// Appends the person's notes to the shared file as a chain of records and returns the number of
// the first, or 0 when nothing is stored. Each call appends again, so it must run once per person.
int ImageBuilder::notes(const Person& person) {
    if (person.notes.empty()) return 0;
    std::vector<std::vector<std::string>> paragraphs;
    for (const NoteText& note : person.notes) paragraphs.push_back(note.lines);
    std::string text = encodeNotesText(paragraphs);
    // The bytes left in the records that can still be numbered; it reaches 0 once MAX_REFERENCE
    // records are used.
    const std::size_t room =
        static_cast<std::size_t>(MAX_REFERENCE - notesRecords_) * NOTES_TEXT_LENGTH;
    if (text.size() > room) {
        // The notes file is full: keep the whole lines that fit.
        std::size_t lastEnd = room == 0 ? std::string::npos : text.rfind('\0', room - 1);
        // The cut falls just after the last zero byte within the room, which keeps that
        // terminator. With no zero byte there, or no room at all, nothing is kept; the test for
        // room == 0 also stops room - 1 from wrapping round.
        text.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
        notices_.push_back(lineNotice(person.notes.front().lineNumber,
                                      "notes cut: the notes file can hold no more"));
        if (text.empty()) return 0;
    }
    int first = notesRecords_ + 1;
    // Each record names the next one and the last names 0. With 4 records already written and text
    // for two and a half more, records 5, 6 and 7 point to 6, 7 and 0, and 5 is returned.
    for (std::size_t at = 0; at < text.size(); at += NOTES_TEXT_LENGTH) {
        ++notesRecords_;
        bool last = at + NOTES_TEXT_LENGTH >= text.size();
        notesFile_ +=
            notesRecordBytes(last ? 0 : notesRecords_ + 1, text.substr(at, NOTES_TEXT_LENGTH));
    }
    return first;
}

IndividualRecord ImageBuilder::individual(std::size_t p, const std::vector<int>& nextSibling) {
    const Person& person = tree_.people[p];
    IndividualRecord r;
    NameParts name = splitName(person.name);
    if (!name.suffix.empty()) {
        notices_.push_back(
            lineNotice(person.nameLine, "name suffix \"" + name.suffix + "\" not carried over"));
    }
    for (Notice& lost : lostNameSubtags(name, person.nameSubtags)) {
        notices_.push_back(std::move(lost));
    }
    r.surnameRef = piece(name.surname, person.nameLine, "surname");
    r.givenRef1 = piece(name.given[0], person.nameLine, "given name");
    r.givenRef2 = piece(name.given[1], person.nameLine, "given name");
    r.givenRef3 = piece(name.given[2], person.nameLine, "given name");
    r.sex = person.sex ? person.sex : UNKNOWN_SEX;
    event(person.birth, BIRTH, r.birthDate, r.birthPlaceRefs);
    event(person.christening, CHRISTENING, r.christeningDate, r.christeningPlaceRefs);
    event(person.death, DEATH, r.deathDate, r.deathPlaceRefs);
    event(person.burial, BURIAL, r.burialDate, r.burialPlaceRefs);
    r.nextSiblingRin = nextSibling[p];
    r.ownMrin = person.marriages.empty() ? 0 : person.marriages.front() + 1;
    r.parentsMrin = person.parentFamily + 1;
    r.idNumber = cut(person.idNumber, ID_NUMBER_LENGTH, person.idLine, "REFN");
    r.notesRef = notes(person);
    return r;
}

// The MRIN of the partner's marriage after this one, in the partner's own order.
int nextMarriage(const FamilyTree& tree, int partner, std::size_t f) {
    // A missing partner has index -1 and must not be used to index the people.
    if (partner < 0) return 0;
    const std::vector<int>& list = tree.people[partner].marriages;
    // Stops before the last marriage, which has no successor. For a list of 2 and 5, family 2
    // gives 6 and family 5 gives 0. Writing i + 1 on the left keeps an empty list from wrapping
    // below zero.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        if (list[i] == static_cast<int>(f)) return list[i + 1] + 1;
    }
    return 0;
}

MarriageRecord ImageBuilder::marriage(std::size_t f) {
    const Family& family = tree_.families[f];
    MarriageRecord r;
    r.husbandRin = family.husband + 1;
    r.wifeRin = family.wife + 1;
    r.firstChildRin = family.children.empty() ? 0 : family.children.front() + 1;
    event(family.marriage, MARRIAGE, r.marriageDate, r.marriagePlaceRefs);
    r.husbandNextMrin = nextMarriage(tree_, family.husband, f);
    r.wifeNextMrin = nextMarriage(tree_, family.wife, f);
    return r;
}

PafImage ImageBuilder::build(ImageCounts& counts) {
    checkLimit(tree_.people.size(), "individuals");
    checkLimit(tree_.families.size(), "families");
    std::vector<int> nextSibling(tree_.people.size(), 0);
    for (const Family& family : tree_.families) {
        for (std::size_t i = 0; i + 1 < family.children.size(); ++i) {
            nextSibling[family.children[i]] = family.children[i + 1] + 1;
        }
    }
    PafImage image;
    image[INDIVIDUAL_FILE] =
        headerRecord(static_cast<int>(tree_.people.size()), INDIVIDUAL_RECORD_LENGTH);
    for (std::size_t p = 0; p < tree_.people.size(); ++p) {
        image[INDIVIDUAL_FILE] += individualRecordBytes(individual(p, nextSibling));
    }
    image[MARRIAGE_FILE] =
        headerRecord(static_cast<int>(tree_.families.size()), MARRIAGE_RECORD_LENGTH);
    for (std::size_t f = 0; f < tree_.families.size(); ++f) {
        image[MARRIAGE_FILE] += marriageRecordBytes(marriage(f));
    }
    checkLimit(pieces_.pieces().size(), "name and place pieces");
    checkLimit(static_cast<std::size_t>(notesRecords_), "notes records");
    image[NAME_FILE] = headerRecord(static_cast<int>(pieces_.pieces().size()), NAME_RECORD_LENGTH);
    for (const std::string& text : pieces_.pieces()) image[NAME_FILE] += nameRecordBytes(text);
    image[NOTES_FILE] = headerRecord(notesRecords_, NOTES_RECORD_LENGTH) + notesFile_;

    SubmitterLines s;
    const Submitter& from = tree_.submitter;
    s.name = cut(from.name, SUBMITTER_LINE_WIDTH, 0, "submitter name");
    std::vector<std::string> lines = from.addressLines;
    while (lines.size() > SUBMITTER_ADDRESS_LINES) {
        lines[SUBMITTER_ADDRESS_LINES - 1] += ADDRESS_JOINER + lines[SUBMITTER_ADDRESS_LINES];
        lines.erase(lines.begin() + SUBMITTER_ADDRESS_LINES);
    }
    lines.resize(SUBMITTER_ADDRESS_LINES);
    s.address1 = cut(lines[0], SUBMITTER_LINE_WIDTH, 0, "submitter address line");
    s.address2 = cut(lines[1], SUBMITTER_LINE_WIDTH, 0, "submitter address line");
    s.address3 = cut(lines[2], SUBMITTER_LINE_WIDTH, 0, "submitter address line");
    s.address4 = cut(lines[3], SUBMITTER_LAST_LINE_WIDTH, 0, "submitter address line");
    image[NAMADD_FILE] = std::string(NAMADD_RECORD_LENGTH, '\0') + submitterRecordBytes(s);
    image[REPTITL_FILE] = std::string(REPTITL_RECORD_LENGTH, '\0') +
                          titleRecordBytes(cut(tree_.title, TITLE_WIDTH, 0, "title"));

    if (julianDates_ > 0) {
        Notice julian;
        julian.text = std::string(JULIAN_NOTICE) + ": " + std::to_string(julianDates_) +
                      (julianDates_ == 1 ? " date" : " dates") + " (first at line " +
                      std::to_string(firstJulianLine_) + ")";
        notices_.push_back(julian);
    }

    counts.individuals = static_cast<int>(tree_.people.size());
    counts.families = static_cast<int>(tree_.families.size());
    counts.notesRecords = notesRecords_;
    counts.namePieces = static_cast<int>(pieces_.pieces().size());
    return image;
}
}  // namespace

PafImage databaseImage(const FamilyTree& tree, ImageCounts& counts, std::vector<Notice>& notices) {
    // A new builder for each call, so piece and notes numbering starts afresh.
    ImageBuilder builder(tree, notices);
    return builder.build(counts);
}

PafImage databaseImage(const FamilyTree& tree, ImageCounts& counts,
                       std::vector<std::string>& notices) {
    // Collected apart and appended as messages once the image is done, so the caller's list is
    // unchanged if encoding throws.
    std::vector<Notice> found;
    PafImage image = databaseImage(tree, counts, found);
    for (const Notice& notice : found) notices.push_back(notice.message());
    return image;
}

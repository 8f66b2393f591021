/*
 * Encodes a family tree as the bytes of the six database files, held in memory. One builder walks
 * the people and then the families, and on the way collects the shared name and place pieces, the
 * notes records and a notice for each text it cuts, approximates or drops. The name and notes
 * files are put together after that walk, because their headers need the final counts. Tree
 * indexes start at 0 and record numbers at 1, so links are stored as index + 1 and 0 means no
 * link.
 */
#include "tools/gedcom2paf/database_image.h"

#include <limits>
#include <stdexcept>

#include "tools/gedcom2paf/event_date.h"
#include "tools/gedcom2paf/name_pieces.h"
#include "tools/gedcom2paf/paf_encoder.h"
#include "tools/gedcom2paf/record_encoder.h"

namespace {
// 32767, the largest signed 16-bit value; a count equal to it still passes the checks.
constexpr int MAX_REFERENCE = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t SUBMITTER_ADDRESS_LINES = 4;
constexpr char UNKNOWN_SEX = 'U';
constexpr const char* ADDRESS_JOINER = ", ";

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
    StoredDate date(const EventText& event);
    int notes(const Person& person);
    IndividualRecord individual(std::size_t p, const std::vector<int>& nextSibling);
    MarriageRecord marriage(std::size_t f);
    std::string cut(const std::string& text, std::size_t width, int line, const char* what);

    // Held by reference: the tree and the notices must outlive the builder.
    const FamilyTree& tree_;
    std::vector<Notice>& notices_;
    NamePieces pieces_;
    // Notes records without their header, which is added in build() when their number is known.
    std::string notesFile_;
    int notesRecords_ = 0;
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
    // Zeroed first, so levels the place does not give, or a missing place, stay at 0.
    PlaceRefs refs{};
    if (event.place.empty()) return refs;
    auto levels = splitPlace(event.place);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        refs[i] = piece(levels[i], event.placeLine, "place level");
    }
    return refs;
}

// An absent date is stored as the default without a notice, while one that cannot be read gives
// the same default with a notice. An approximated date is stored and also reported: "BET 1670 AND
// 1675" is kept as ABT 1670.
StoredDate ImageBuilder::date(const EventText& event) {
    if (event.date.empty()) return {};
    EventDate read = readEventDate(event.date);
    if (!read.stored) {
        notices_.push_back(
            lineNotice(event.dateLine, "date \"" + event.date + "\" not understood: left out"));
        return {};
    }
    if (read.approximated) {
        notices_.push_back(lineNotice(
            event.dateLine, "date \"" + event.date + "\" approximated as " + read.keptAs));
    }
    return *read.stored;
}

std::string ImageBuilder::cut(const std::string& text, std::size_t width, int line,
                              const char* what) {
    // The width is counted in bytes, and a text that just fits is returned without a notice.
    if (text.size() <= width) return text;
    notices_.push_back(lineNotice(line, std::string(what) + " \"" + text + "\" cut to " +
                                            std::to_string(width) + " characters"));
    return text.substr(0, width);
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
    r.surnameRef = piece(name.surname, person.nameLine, "surname");
    r.givenRef1 = piece(name.given[0], person.nameLine, "given name");
    r.givenRef2 = piece(name.given[1], person.nameLine, "given name");
    r.givenRef3 = piece(name.given[2], person.nameLine, "given name");
    // A sex of zero means none was read, and is stored as 'U'.
    r.sex = person.sex ? person.sex : UNKNOWN_SEX;
    r.birthDate = date(person.birth);
    r.birthPlaceRefs = place(person.birth);
    r.christeningDate = date(person.christening);
    r.christeningPlaceRefs = place(person.christening);
    r.deathDate = date(person.death);
    r.deathPlaceRefs = place(person.death);
    r.burialDate = date(person.burial);
    r.burialPlaceRefs = place(person.burial);
    r.nextSiblingRin = nextSibling[p];
    // Links the person's first marriage; the later ones are reached through the next-marriage
    // fields of the marriage records.
    r.ownMrin = person.marriages.empty() ? 0 : person.marriages.front() + 1;
    // An index of -1, for no parents, becomes 0 without a separate test.
    r.parentsMrin = person.parentFamily + 1;
    // Control characters go first, so they do not use up any of the field's width.
    r.idNumber = cut(withoutControls(person.idNumber), ID_NUMBER_LENGTH, person.idLine, "REFN");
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
    // Names the first child only; the others follow through nextSiblingRin in the individual
    // records.
    r.firstChildRin = family.children.empty() ? 0 : family.children.front() + 1;
    r.marriageDate = date(family.marriage);
    r.marriagePlaceRefs = place(family.marriage);
    r.husbandNextMrin = nextMarriage(tree_, family.husband, f);
    r.wifeNextMrin = nextMarriage(tree_, family.wife, f);
    return r;
}

// People and families must be encoded before the name and notes files are assembled, since
// encoding them fills pieces_ and notesFile_. The counts are set at the very end, so they stay as
// they were if a limit is exceeded.
PafImage ImageBuilder::build(ImageCounts& counts) {
    checkLimit(tree_.people.size(), "individuals");
    checkLimit(tree_.families.size(), "families");
    // One link per person, so a person must be a child in no more than one family. Children 0, 3
    // and 4 give person 0 the link 4, person 3 the link 5, and person 4 keeps 0 as the last.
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
    // These totals are known only after the walk; going over the limit throws before any image is
    // returned.
    checkLimit(pieces_.pieces().size(), "name and place pieces");
    checkLimit(static_cast<std::size_t>(notesRecords_), "notes records");
    image[NAME_FILE] = headerRecord(static_cast<int>(pieces_.pieces().size()), NAME_RECORD_LENGTH);
    for (const std::string& text : pieces_.pieces()) image[NAME_FILE] += nameRecordBytes(text);
    image[NOTES_FILE] = headerRecord(notesRecords_, NOTES_RECORD_LENGTH) + notesFile_;

    SubmitterLines s;
    const Submitter& from = tree_.submitter;
    s.name = cut(from.name, SUBMITTER_LINE_WIDTH, 0, "submitter name");
    std::vector<std::string> lines = from.addressLines;
    // Extra address lines are folded into the fourth: with six lines the fourth becomes "d, e" and
    // then "d, e, f". The joined line may then be cut to its width below.
    while (lines.size() > SUBMITTER_ADDRESS_LINES) {
        lines[SUBMITTER_ADDRESS_LINES - 1] += ADDRESS_JOINER + lines[SUBMITTER_ADDRESS_LINES];
        lines.erase(lines.begin() + SUBMITTER_ADDRESS_LINES);
    }
    // Pads a short address with empty lines, so the four indexes below exist.
    lines.resize(SUBMITTER_ADDRESS_LINES);
    s.address1 = cut(lines[0], SUBMITTER_LINE_WIDTH, 0, "submitter address line");
    s.address2 = cut(lines[1], SUBMITTER_LINE_WIDTH, 0, "submitter address line");
    s.address3 = cut(lines[2], SUBMITTER_LINE_WIDTH, 0, "submitter address line");
    s.address4 = cut(lines[3], SUBMITTER_LAST_LINE_WIDTH, 0, "submitter address line");
    // This file and the title file begin with a zero-filled record in place of a counted header.
    image[NAMADD_FILE] = std::string(NAMADD_RECORD_LENGTH, '\0') + submitterRecordBytes(s);
    image[REPTITL_FILE] = std::string(REPTITL_RECORD_LENGTH, '\0') +
                          titleRecordBytes(cut(tree_.title, TITLE_WIDTH, 0, "title"));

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

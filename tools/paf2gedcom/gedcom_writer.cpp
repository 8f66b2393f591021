/*
 * Builds the whole GEDCOM file as one string, which gedcomText fills by passing a single
 * GedcomLines through the head, the people, the families and the trailer. Values take one of two
 * ways: pointers and fixed words go out unchanged through line(), while database texts go through
 * text(), which converts, escapes and splits them. Records refer to each other by identifiers made
 * from RIN and MRIN, and the same helpers build both the definition and the pointers to it, so the
 * two match.
 */
#include "tools/paf2gedcom/gedcom_writer.h"

#include <string_view>
#include <vector>

#include "paf/text.h"
#include "platform/cp437.h"
#include "tools/paf2gedcom/gedcom_date.h"

namespace {
constexpr const char* SUBMITTER_XREF = "@U1@";
constexpr const char* PLACE_SEPARATOR = ", ";
constexpr char CONTROL_LIMIT = ' ';
constexpr char DELETE_CHARACTER = '\x7F';
constexpr char POINTER_MARK = '@';

// RIN 12 becomes "@I12@". The letter keeps it apart from family 12, which is "@F12@".
std::string individualXref(int rin) {
    return "@I" + std::to_string(rin) + "@";
}

std::string familyXref(int mrin) {
    return "@F" + std::to_string(mrin) + "@";
}

std::string withoutTrailingBlanks(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view()
                                                     : text.substr(0, end + 1));
}

std::string trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return withoutTrailingBlanks(text.substr(start));
}

// The GEDCOM form of a code-page-437 text as the units a line may be split between: one
// character each, an escaped "@@" kept whole. Blanks at the end are dropped.
std::vector<std::string> valueUnits(std::string_view cp437) {
    std::vector<std::string> units;
    units.reserve(cp437.size());
    for (char c : cp437) {
        // The cast matters where char is signed: code page 437 characters from 0x80 up would be
        // negative there and be taken for control characters.
        const bool control = static_cast<unsigned char>(c) < CONTROL_LIMIT || c == DELETE_CHARACTER;
        if (control) {
            units.emplace_back(" ");
        } else if (c == POINTER_MARK) {
            units.emplace_back("@@");
        } else {
            // One character can become several bytes in UTF-8. Keeping it as one unit means a line
            // split cannot cut it in half.
            units.push_back(cp437ToUtf8(std::string_view(&c, 1)));
        }
    }
    while (!units.empty() && units.back() == " ") units.pop_back();
    return units;
}

// Where a line that can hold `room` bytes ends: as many units as fit, moved back so that
// neither side of the split is a blank (readers may drop blanks at the end of a line).
std::size_t splitPoint(const std::vector<std::string>& units, std::size_t from, std::size_t room) {
    // For "ab cd ef" and room for 6 bytes, the first 6 units fit but end in a blank. Going back
    // past the blank on either side gives 4, so the pieces are "ab c" and "d ef".
    std::size_t end = from;
    std::size_t used = 0;
    while (end < units.size() && used + units[end].size() <= room) used += units[end++].size();
    if (end == units.size()) return end;
    for (std::size_t at = end; at > from + 1; --at) {
        if (units[at - 1] != " " && units[at] != " ") return at;
    }
    // No split between two nonblank characters was found, as in a long run of blanks. The full
    // line is used then, so the caller still moves forward.
    return end;
}

class GedcomLines {
  public:
    void record(const std::string& xref, std::string_view tag) {
        out_ += "0 " + xref + " " + std::string(tag) + GEDCOM_LINE_END;
    }

    // A line whose value is GEDCOM text already: a pointer or a fixed word.
    void line(int level, std::string_view tag, std::string_view value = {}) {
        out_ += std::to_string(level) + " " + std::string(tag);
        if (!value.empty()) out_ += " " + std::string(value);
        out_ += GEDCOM_LINE_END;
    }

    // A text of one or more lines: the first after the tag, the others in CONT lines, each
    // continued in CONC lines where it does not fit.
    void text(int level, std::string_view tag, const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            textLine(i == 0 ? level : level + 1, i == 0 ? tag : "CONT", level + 1, lines[i]);
        }
    }

    void text(int level, std::string_view tag, std::string_view value) {
        text(level, tag, std::vector<std::string>{std::string(value)});
    }

    // Moves the text out, so this must be the last call on the object.
    std::string take() { return std::move(out_); }

  private:
    void textLine(int level, std::string_view tag, int continuationLevel, std::string_view cp437) {
        const std::vector<std::string> units = valueUnits(cp437);
        std::size_t from = 0;
        // The body runs at least once, so an empty text still gets its line. That keeps empty
        // lines within an address in place.
        do {
            const std::string head = std::to_string(level) + " " + std::string(tag);
            // What is left after the head, one blank and the line end: for "1 NOTE" it is 255 - 6
            // - 1 - 2 = 246 bytes.
            const std::size_t room =
                MAX_GEDCOM_LINE - head.size() - 1 - std::string_view(GEDCOM_LINE_END).size();
            const std::size_t to = splitPoint(units, from, room);
            out_ += head;
            if (to > from) out_ += " ";
            for (std::size_t k = from; k < to; ++k) out_ += units[k];
            out_ += GEDCOM_LINE_END;
            from = to;
            // From the second piece on, the line is a CONC one level below the original tag. A
            // CONT line is already at that level, so its CONC lines stand beside it and not under
            // it.
            level = continuationLevel;
            tag = "CONC";
        } while (from < units.size());
    }

    std::string out_;
};

std::string placeText(const PlaceLevels& levels) {
    // Ends up one past the last level that holds text. Empty levels after it are dropped, but
    // those before it keep their separator, so each name stays in its position: "Provo", "",
    // "Utah" gives "Provo, , Utah".
    std::size_t used = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!trimmed(levels[i]).empty()) used = i + 1;
    }
    std::string text;
    for (std::size_t i = 0; i < used; ++i) {
        if (i > 0) text += PLACE_SEPARATOR;
        text += trimmed(levels[i]);
    }
    return text;
}

void writeEvent(GedcomLines& out, std::string_view tag, const ExportEvent& event) {
    const std::string date = gedcomDate(event.date);
    const std::string place = placeText(event.place);
    // An event with neither date nor place gets no line at all, not even its tag.
    if (date.empty() && place.empty()) return;
    out.line(1, tag);
    if (!date.empty()) out.line(2, "DATE", date);
    if (!place.empty()) out.text(2, "PLAC", place);
}

// "Given /Surname/"; nothing when the person has no name at all.
std::string nameText(const ExportPerson& person) {
    // The join adds a blank for empty pieces too; collapseBlanks and trimmed deal with the extra
    // ones.
    const std::string given =
        trimmed(collapseBlanks(person.given[0] + " " + person.given[1] + " " + person.given[2]));
    const std::string surname = trimmed(person.surname);
    if (given.empty() && surname.empty()) return {};
    // The slashes are written even without a surname: "Mary" alone gives "Mary //", and a surname
    // alone gives "/Smith/".
    return (given.empty() ? "" : given + " ") + "/" + surname + "/";
}

const char* sexCode(char sex) {
    if (sex == 'M') return "M";
    if (sex == 'F') return "F";
    return "U";
}

void writeHead(GedcomLines& out, const ExportDatabase& db) {
    out.line(0, "HEAD");
    out.line(1, "SOUR", "KINSCOPE");
    out.line(1, "GEDC");
    out.line(2, "VERS", "5.5.1");
    out.line(2, "FORM", "LINEAGE-LINKED");
    out.line(1, "CHAR", "UTF-8");
    // Points to the submitter record that is written just below, so both must use the same
    // identifier.
    out.line(1, "SUBM", SUBMITTER_XREF);
    if (!trimmed(db.title).empty()) out.text(1, "NOTE", db.title);

    out.record(SUBMITTER_XREF, "SUBM");
    out.text(1, "NAME", db.submitterName);
    // Only empty lines at the end are dropped. One in the middle stays as an empty CONT line, and
    // an address with no text gives no ADDR.
    std::vector<std::string> address(db.submitterAddress.begin(), db.submitterAddress.end());
    while (!address.empty() && trimmed(address.back()).empty()) address.pop_back();
    if (!address.empty()) out.text(1, "ADDR", address);
}

void writePerson(GedcomLines& out, const ExportPerson& person) {
    out.record(individualXref(person.rin), "INDI");
    const std::string name = nameText(person);
    if (!name.empty()) out.text(1, "NAME", name);
    out.line(1, "SEX", sexCode(person.sex));
    writeEvent(out, "BIRT", person.birth);
    writeEvent(out, "CHR", person.christening);
    writeEvent(out, "DEAT", person.death);
    writeEvent(out, "BURI", person.burial);
    if (!trimmed(person.idNumber).empty()) out.text(1, "REFN", person.idNumber);
    // Each paragraph becomes a NOTE of its own, with its further lines as CONT.
    for (const NoteParagraph& paragraph : person.notes) out.text(1, "NOTE", paragraph);
    // Only a number above 0 is a link here; the reader sets parentsMrin only when the family is
    // within the marriage file.
    if (person.parentsMrin > 0) out.line(1, "FAMC", familyXref(person.parentsMrin));
    for (int mrin : person.marriages) out.line(1, "FAMS", familyXref(mrin));
}

void writeFamily(GedcomLines& out, const ExportFamily& family) {
    out.record(familyXref(family.mrin), "FAM");
    // A partner whose link named no person was not set by the reader, and a number of 0 gives no
    // line.
    if (family.husbandRin > 0) out.line(1, "HUSB", individualXref(family.husbandRin));
    if (family.wifeRin > 0) out.line(1, "WIFE", individualXref(family.wifeRin));
    for (int rin : family.children) out.line(1, "CHIL", individualXref(rin));
    writeEvent(out, "MARR", family.marriage);
}
}  // namespace

std::string gedcomText(const ExportDatabase& db) {
    GedcomLines out;
    writeHead(out, db);
    for (const ExportPerson& person : db.people) writePerson(out, person);
    for (const ExportFamily& family : db.families) writeFamily(out, family);
    out.line(0, "TRLR");
    return out.take();
}

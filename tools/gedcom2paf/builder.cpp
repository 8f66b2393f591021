#include "tools/gedcom2paf/builder.h"

#include <algorithm>
#include <stdexcept>

#include "paf/database.h"
#include "tools/gedcom2paf/database_image.h"
#include "tools/gedcom2paf/family_tree.h"
#include "tools/gedcom2paf/gedcom_outline.h"
#include "tools/gedcom2paf/gedcom_reader.h"
#include "tools/gedcom2paf/letter_folding.h"
#include "tools/gedcom2paf/notice_owners.h"
#include "tools/gedcom2paf/paf_writer.h"
#include "tools/gedcom2paf/person_search.h"
#include "tools/gedcom2paf/subset.h"

namespace fs = std::filesystem;

namespace {
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// What --around takes for a person: the xref, or the name of a record without one.
std::string aroundWord(const GedcomOutline& outline, int person) {
    const std::uint32_t xref = outline.links.personXref(person);
    return xref == NO_XREF ? std::string(outline.name(person))
                           : std::string(outline.links.xrefs.text(xref));
}

// Everything that keeps the database from being built, checked before anything is written.
std::string refusal(const GedcomOutline& outline, const fs::path& dir,
                    const BuildOptions& options) {
    const std::string limit = std::to_string(MAX_INDIVIDUALS);
    const std::size_t people = outline.links.people();
    if (people == 0) return "the file holds no individuals";
    if (options.keep > 0 || !options.around.empty()) {
        if (options.keep < 1 || options.keep > MAX_INDIVIDUALS || options.around.empty()) {
            return "--keep needs a count of 1 to " + limit +
                   " and --around a person's xref or name";
        }
        return {};
    }
    if (people > static_cast<std::size_t>(MAX_INDIVIDUALS)) {
        return "the file holds " + std::to_string(people) + " individuals, more than the " + limit +
               " a PAF database can hold;\nkeep a part of it, the people around one " +
               "person, such as its first, " + personNamed(outline, 0) + ":\n  gedcom2paf --keep " +
               limit + " --around " + shellWord(aroundWord(outline, 0)) + " " +
               shellWord(options.gedcomName) + " " + shellWord(dir.string()) +
               "\ngedcom2paf --list " + shellWord(options.gedcomName) +
               " NAME lists the people whose name holds NAME";
    }
    return {};
}

// The records a kept part is read from: the HEAD, the submitters, the kept people and
// families and the notes those people point to, in file order.
std::vector<RecordPlace> keptPlaces(const GedcomOutline& outline, const KeptPart& part) {
    std::vector<std::uint32_t> records;
    for (std::size_t r = 0; r < outline.records.size(); ++r) {
        if (outline.kinds[r] == RecordKind::Submitter || r == 0) {
            records.push_back(static_cast<std::uint32_t>(r));
        }
    }
    for (int p : part.people) {
        records.push_back(outline.personRecords[p]);
        for (const LinkRef& note : outline.notePointers[p]) {
            if (int r = outline.noteRecord(note.xref); r >= 0) records.push_back(r);
        }
    }
    for (int f : part.families) records.push_back(outline.familyRecords[f]);
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    std::vector<RecordPlace> places;
    places.reserve(records.size());
    for (std::uint32_t r : records) places.push_back(outline.records[r]);
    return places;
}

// The link notices of the kept people and families, by the record each line stands in.
void addKeptLinkNotices(std::vector<Notice>& notices, const std::vector<Notice>& linkNotices,
                        const GedcomOutline& outline, const KeptPart& part) {
    if (linkNotices.empty()) return;
    std::vector<int> recordLines;
    std::vector<bool> kept(outline.records.size(), false);
    for (const RecordPlace& record : outline.records) recordLines.push_back(record.lineNumber);
    for (int p : part.people) kept[outline.personRecords[p]] = true;
    for (int f : part.families) kept[outline.familyRecords[f]] = true;
    for (const Notice& notice : linkNotices) {
        auto after = std::upper_bound(recordLines.begin(), recordLines.end(), notice.line);
        if (after != recordLines.begin() && kept[after - recordLines.begin() - 1]) {
            notices.push_back(notice);
        }
    }
}

// The part of a large family around one person, reading only the records it keeps.
FamilyTree keptTree(const GedcomOutline& outline, const GedcomLines& lines,
                    const BuildOptions& options, GedcomFile& file) {
    const int start = aroundPerson(outline, lines, options.around, options.gedcomName);
    std::vector<Notice> linkNotices;
    const JoinedLinks links = joinLinks(outline.links, linkNotices);
    const KeptPart part = keptAround(links, start, options.keep);
    file = readGedcomRecords(lines, keptPlaces(outline, part));
    LinkTable ownLinks;
    FamilyTree tree = readFamilyRecords(file, ownLinks);
    if (tree.people.size() != part.people.size() || tree.families.size() != part.families.size()) {
        throw std::runtime_error("the file changed while it was read");
    }
    tree.notices.insert(tree.notices.end(), outline.notices.begin(), outline.notices.end());
    addKeptLinkNotices(tree.notices, linkNotices, outline, part);
    setKeptLinks(tree, links, part);
    const std::uint32_t xref = outline.links.personXref(start);
    tree.notices.push_back(
        keptNotice(part, links,
                   xref == NO_XREF ? std::string() : std::string(outline.links.xrefs.text(xref))));
    return tree;
}
}  // namespace

BuildReport buildPafDatabase(GedcomSource& gedcom, const fs::path& dir,
                             const BuildOptions& options) {
    BuildReport report;
    report.directory = dir;
    std::vector<std::string> existing = existingPafFiles(dir);
    if (!existing.empty() && !options.force) {
        report.error =
            dir.string() + " already holds " + joined(existing) + "; use --force to replace them";
        return report;
    }
    try {
        GedcomLines lines(gedcom);
        const GedcomOutline outline = readOutline(lines);
        report.error = refusal(outline, dir, options);
        if (!report.error.empty()) return report;
        GedcomFile file;
        FamilyTree tree;
        if (options.keep > 0) {
            tree = keptTree(outline, lines, options, file);
        } else {
            file = readGedcom(lines);
            tree = readFamilyTree(file);
        }
        if (!options.title.empty()) tree.title = foldToCp437(options.title).cp437;
        std::vector<Notice> notices = tree.notices;
        ImageCounts counts;
        PafImage image = databaseImage(tree, counts, notices);
        writePafImage(image, dir);
        nameOwners(notices, file);
        sortByLine(notices);
        for (const Notice& notice : notices) report.notCarriedOver.push_back(notice.message());
        report.notices = std::move(notices);
        report.individuals = counts.individuals;
        report.families = counts.families;
        report.notesRecords = counts.notesRecords;
        report.namePieces = counts.namePieces;
        report.lettersWithoutMark = file.lettersWithoutMark;
        report.lettersAsAscii = file.lettersAsAscii;
        report.lettersInLatin = file.lettersInLatin;
        report.lettersUnmapped = file.lettersUnmapped;
        report.built = true;
    } catch (const PafWriteError& failure) {
        report.error = failure.what();
        report.directoryUnchanged = failure.restored();
    } catch (const SourceError& failure) {
        report.error = failure.what();
        report.unreadable = true;
    } catch (const std::exception& failure) {
        report.error = failure.what();
    }
    return report;
}

BuildReport buildPafDatabase(std::string_view gedcomText, const fs::path& dir,
                             const BuildOptions& options) {
    TextSource source(gedcomText);
    return buildPafDatabase(source, dir, options);
}

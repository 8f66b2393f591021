#include "tools/gedcom2paf/builder.h"

#include <stdexcept>

#include "paf/database.h"
#include "tools/gedcom2paf/database_image.h"
#include "tools/gedcom2paf/family_tree.h"
#include "tools/gedcom2paf/gedcom_reader.h"
#include "tools/gedcom2paf/notice_owners.h"
#include "tools/gedcom2paf/paf_writer.h"
#include "tools/gedcom2paf/subset.h"

namespace {
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Everything that keeps the database from being built, checked before anything is written.
std::string refusal(const FamilyTree& tree, const BuildOptions& options) {
    const std::string limit = std::to_string(MAX_INDIVIDUALS);
    if (tree.people.empty()) return "the file holds no individuals";
    if (options.keep > 0 || !options.around.empty()) {
        if (options.keep < 1 || options.keep > MAX_INDIVIDUALS || options.around.empty()) {
            return "--keep needs a count of 1 to " + limit + " and --around a person's xref";
        }
        return {};
    }
    if (tree.people.size() > static_cast<std::size_t>(MAX_INDIVIDUALS)) {
        return "the file holds " + std::to_string(tree.people.size()) +
               " individuals, more than the " + limit +
               " a PAF database can hold; keep a part of it with --keep N --around XREF";
    }
    return {};
}
}  // namespace

BuildReport buildPafDatabase(std::string_view gedcomText, const std::filesystem::path& dir,
                             const BuildOptions& options) {
    BuildReport report;
    std::vector<std::string> existing = existingPafFiles(dir);
    if (!existing.empty() && !options.force) {
        report.error =
            dir.string() + " already holds " + joined(existing) + "; use --force to replace them";
        return report;
    }
    try {
        GedcomFile file = readGedcom(gedcomText);
        FamilyTree tree = readFamilyTree(file);
        report.error = refusal(tree, options);
        if (!report.error.empty()) return report;
        if (options.keep > 0) tree = keepAround(tree, options.around, options.keep);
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
    } catch (const std::exception& failure) {
        report.error = failure.what();
    }
    return report;
}

// GEDCOM -> PAF -> GEDCOM -> PAF: the second database equals the first byte for byte, so every
// record, name, date, place, chain and note survives the way out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "paf/records.h"
#include "tests/support/test_program.h"
#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/large_family.h"
#include "tools/gedcom2paf/paf_writer.h"
#include "tools/paf2gedcom/exporter.h"

namespace {

std::string fileText(const std::string& relative) {
    std::ifstream in(sourcePath(relative), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The record of a file where two images first differ, for the failure message.
std::string firstDifference(const std::string& a, const std::string& b, int recordLength) {
    const auto length = static_cast<std::size_t>(recordLength);
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    // Records count from 1: with a length of 100, a difference at byte 250 is in record 3. If one
    // image is the start of the other, this names the record where the shorter one ends.
    return "first difference in record " + std::to_string(at / length + 1) + " of " +
           std::to_string(a.size() / length) + " and " + std::to_string(b.size() / length);
}

void expectRoundTrip(const std::string& gedcom) {
    TempDir dir;
    const BuildReport first = buildPafDatabase(gedcom, dir.path() / "first", {});
    ASSERT_TRUE(first.built) << first.error;
    ASSERT_GT(first.individuals, 1);

    const ExportCounts counts = exportGedcom(dir.str() + "/first", dir.path() / "out.ged", false);
    EXPECT_EQ(counts.individuals, first.individuals);
    EXPECT_EQ(counts.families, first.families);
    const BuildReport second = buildPafDatabase(dir.read("out.ged"), dir.path() / "second", {});
    ASSERT_TRUE(second.built) << second.error;
    // The message is evaluated only when the check fails, that is when the list has a front() to
    // show.
    EXPECT_TRUE(second.notCarriedOver.empty()) << second.notCarriedOver.front();

    // Paired by index with PAF_FILE_NAMES, so both must keep the same order and count.
    const int lengths[] = {NAME_RECORD_LENGTH,  INDIVIDUAL_RECORD_LENGTH, MARRIAGE_RECORD_LENGTH,
                           NOTES_RECORD_LENGTH, NAMADD_RECORD_LENGTH,     REPTITL_RECORD_LENGTH};
    for (std::size_t k = 0; k < PAF_FILE_NAMES.size(); ++k) {
        const std::string name = PAF_FILE_NAMES[k];
        const std::string a = dir.read("first/" + name), b = dir.read("second/" + name);
        // A plain comparison keeps a failure down to a record number, where EXPECT_EQ would print
        // both binary files.
        EXPECT_TRUE(a == b) << name << ": " << firstDifference(a, b, lengths[k]);
    }
}

TEST(Paf2gedcomRoundTrip, SampleFamilyComesBackUnchanged) {
    expectRoundTrip(fileText("data/sample/family.ged"));
}

// Names, places, notes, address and title lines cut where a blank or a comma stands, empty and
// right-placed place levels, Julian dates, dash dual years and letters of other scripts.
TEST(Paf2gedcomRoundTrip, TextsCutAtABlankComeBackUnchanged) {
    expectRoundTrip(fileText("tests/tools/cut_texts.ged"));
}

// The first build reads each "@@" as one "@". The export must write it so that the second build
// reads the same single sign again, in a name as well as in a note.
TEST(Paf2gedcomRoundTrip, AtSignsInNamesAndNotesComeBackAsOne) {
    expectRoundTrip(
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Ann@@Home /Lee/\n1 NOTE @@ home @@\n2 CONT mail ann@@example.org\n"
        "1 FAMS @F1@\n"
        "0 @I2@ INDI\n1 NAME Tom /Lee/\n1 FAMS @F1@\n"
        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n"
        "0 TRLR\n");
}

TEST(Paf2gedcomRoundTrip, GeneratedFamilyOf1600ComesBackUnchanged) {
    expectRoundTrip(largeFamilyGedcom(LARGE_FAMILY_SIZE));
}
}  // namespace

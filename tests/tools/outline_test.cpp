// The build reads a file twice, first its outline and then the records it keeps; it gives the
// same database as the family read whole, whether it keeps all of it or a part.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/test_program.h"
#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/database_image.h"
#include "tools/gedcom2paf/gedcom_outline.h"
#include "tools/gedcom2paf/large_family.h"
#include "tools/gedcom2paf/subset.h"

namespace {

std::string sourceText(const std::string& relative) {
    std::ifstream in(sourcePath(relative), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Folding could change what a line says at its xrefs and tags (ANSEL marks, a non-breaking
// space before a level); a second record of an xref; a record line left out with the lines
// under it; notes by pointer; text after the TRLR.
const std::string AWKWARD =
    "0 HEAD\n1 CHAR ANSEL\n1 NOTE T\xE2itle\n"
    "0 @I1@ INDI\n1 NAME Jo\xE2hn /Smith/\n1 FAMS @F\xE2"
    "1@\n1 FAMS @F1@\n1 NOTE @N1@\n"
    "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 FAMS @F1@\n1 NOTE @N9@\n"
    "0 @I3@ INDI\n1 NAME Child /Smith/\n1 FAMC @F1@\n1  FAMC @F2@\n"
    "0 @I2@ INDI\n1 NAME Other /Jones/\n1 FAMS @F2@\n"
    "0 @I4 INDI\n1 NAME Lost /Soul/\n1 FAMC @F1@\n"
    "0 @I5@ INDI\n1 NAME Fifth /Smith/\n1 FAMC @F2@\n\xC2\xA0"
    "1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n"
    "0 @F\xE2"
    "1@ FAM\n1 HUSB @I1@\n"
    "0 @F2@ FAM\n1 HUSB @I3@\n1 CHIL @I5@\n"
    "0 @N1@ NOTE A note\n1 CONT on two lines\n0 @N2@ NOTE Unused\n0 @N1@ NOTE Again\n"
    "0 @S1@ SOUR\n1 TITL Register\n"
    "0 TRLR\n0 Text after the end\n";

// The six files as the family read whole gives them, the part around a person when one is
// named.
PafImage wholeFamilyImage(const std::string& text, const BuildOptions& options) {
    FamilyTree tree = readFamilyTree(readGedcom(text));
    if (options.keep > 0) tree = keepAround(tree, options.around, options.keep);
    ImageCounts counts;
    std::vector<std::string> notices;
    return databaseImage(tree, counts, notices);
}

TEST(BuildFromOutline, GivesTheDatabaseOfTheFamilyReadWhole) {
    struct Case {
        const char* name;
        std::string text;
        int keep;
        const char* around;
    };
    const std::string large = largeFamilyGedcom(5000);
    const Case cases[] = {
        {"round trip", sourceText("tests/tools/round_trip.ged"), 0, ""},
        {"exported", sourceText("tests/tools/exported.ged"), 0, ""},
        {"sample", sourceText("data/sample/family.ged"), 0, ""},
        {"sample, part", sourceText("data/sample/family.ged"), 40, "@I100@"},
        {"awkward", AWKWARD, 0, ""},
        {"awkward, part", AWKWARD, 3, "I3"},
        {"generated", large, 1600, "I1"},
        {"generated, later", large, 700, "@I4321@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        BuildOptions options;
        options.keep = c.keep;
        options.around = c.around;
        const BuildReport report = buildPafDatabase(c.text, dir.path() / "PAF", options);
        ASSERT_TRUE(report.built) << report.error;
        const PafImage whole = wholeFamilyImage(c.text, options);
        for (std::size_t f = 0; f < PAF_FILE_NAMES.size(); ++f) {
            EXPECT_TRUE(dir.read(std::string("PAF/") + PAF_FILE_NAMES[f]) == whole[f])
                << PAF_FILE_NAMES[f];
        }
    }
}

// A part lists what was not carried over of the records it keeps, and of the file as a whole.
TEST(BuildFromOutline, ListsWhatThePartLosesWithItsPeople) {
    TempDir dir;
    BuildOptions options;
    options.keep = 3;
    options.around = "I3";
    const BuildReport report = buildPafDatabase(AWKWARD, dir.path() / "PAF", options);
    ASSERT_TRUE(report.built) << report.error;
    EXPECT_EQ(report.individuals, 3);
    std::string all;
    for (const std::string& message : report.notCarriedOver) all += message + "\n";
    for (const char* expected : {
             "line 5: letters changed: h\xCC\x81 as h (John Smith)\n",
             "line 7: FAMS @F1@ given twice: left out (John Smith)\n",
             "line 12: note @N9@ is not in the file (Mary Jones)\n",
             "line 16: @I3@ cannot be a child in own family @F2@: left out (Child Smith)\n",
             "line 17: @I2@ is defined twice: this record left out, its links go to the one at "
             "line 9 (Other Jones)\n",
             "line 20: unclosed @xref@: left out with the 2 lines under it\n",
             "line 31: @I4@ is not in the file: link dropped (John Smith and Mary Jones)\n",
             "line 32: @F1@ is defined twice: this record left out, its links go to the one at "
             "line 27\n",
             "line 40: @N1@ is defined twice: this record left out, its links go to the one at "
             "line 37\n",
             "line 41: SOUR record not carried over\n",
             "line 44: text after TRLR ignored\n",
             "kept 3 of 4 people around @I3@, 2 of 2 families\n",
         }) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << all;
    }
    // The fifth person is not kept: nothing of that record is listed.
    EXPECT_EQ(all.find("(Fifth Smith)"), std::string::npos) << all;
}

TEST(GedcomOutline, FindsRecordsPeopleAndTheirNames) {
    TextSource source(AWKWARD);
    GedcomLines lines(source);
    const GedcomOutline outline = readOutline(lines);
    EXPECT_EQ(lines.encoding(), TextEncoding::ANSEL);
    ASSERT_EQ(outline.links.people(), 4u);
    EXPECT_EQ(outline.name(0), "Joh\xCC\x81n /Smith/");  // the mark after its letter
    EXPECT_EQ(outline.name(3), "Fifth /Smith/");
    ASSERT_EQ(outline.links.families(), 2u);  // @F\xE21@ folds into @F1@
    for (std::size_t r = 0; r < outline.records.size(); ++r) {
        const RecordPlace& place = outline.records[r];
        const std::string bytes = AWKWARD.substr(place.offset, place.length);
        EXPECT_EQ(bytes.substr(0, 2), "0 ") << r;
        EXPECT_EQ(bytes.find("\n0 "), std::string::npos) << r;
    }
}

}  // namespace

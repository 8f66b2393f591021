// Identify by name, run end to end by the headless runner on the sample family: the printer
// spool and KINSCOPE.OUT must match the reviewed files beside this test byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/configuration.h"
#include "tests/support/test_program.h"
#include "tools/gedcom2paf/database_image.h"
#include "tools/gedcom2paf/family_tree.h"
#include "tools/gedcom2paf/gedcom_reader.h"

namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// KINSCOPE.CFN with the two paths and the default colours in records 1-3.
std::string configurationWithPaths(const std::string& dataPath, const std::string& outputPath) {
    std::string cfn = fileBytes(binaryPath("data/KINSCOPE.CFN"));
    const std::string records = configurationRecord(dataPath) + configurationRecord(outputPath) +
                                configurationRecord(" 14, 0, 2");
    return cfn.replace(0, records.size(), records);
}

// The sample family, KINSCOPE.CFN with its paths, and one run of the name-search script.
void runNameSearch(const TempDir& dir, const std::string& options) {
    const std::string data = dir.str() + "/paf/";
    const std::string out = dir.str() + "/out/";
    FamilyTree tree = readFamilyTree(readGedcom(fileBytes(sourcePath("data/sample/family.ged"))));
    ImageCounts counts;
    std::vector<std::string> notices;
    writePafImage(databaseImage(tree, counts, notices), data);
    dir.write("out/.keep", "");
    dir.write(CFN_FILE_NAME, configurationWithPaths(data, out));
    dir.write("KINSCOPE.HLP", fileBytes(binaryPath("data/KINSCOPE.HLP")));

    const std::string command = "cd '" + dir.str() + "' && '" + binaryPath("kinscope-replay") +
                                "' --date=2026-12-22 " + options + " '" +
                                sourcePath("tests/identify/expected/identify_by_name.keys") +
                                "' > screen.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << dir.read("screen.txt");
}

TEST(IdentifyReplay, NameSearchPrintsAndFilesTheChosenPeople) {
    TempDir dir;
    runNameSearch(dir, "");
    EXPECT_EQ(dir.read("out/KINSCOPE.OUT"),
              fileBytes(sourcePath("tests/identify/expected/identify_by_name.OUT")));
    EXPECT_EQ(dir.read("out/LPT1.PRN"),
              fileBytes(sourcePath("tests/identify/expected/identify_by_name.PRN")));
}

// The same run with --utf8: FRÉDÉRIC, MÜLLER and LINDQVÅST in UTF-8, LF line ends, and the
// printer's line width still counted in characters.
TEST(IdentifyReplay, Utf8FilesHoldTheSameTextInUtf8) {
    TempDir dir;
    runNameSearch(dir, "--utf8");
    EXPECT_EQ(dir.read("out/KINSCOPE.OUT"),
              fileBytes(sourcePath("tests/identify/expected/identify_by_name_utf8.OUT")));
    EXPECT_EQ(dir.read("out/LPT1.PRN"),
              fileBytes(sourcePath("tests/identify/expected/identify_by_name_utf8.PRN")));
}

}  // namespace

// Every action of the program run over damaged databases: cut files, random bytes, counts
// larger than the files, links out of range or looping, names without their NUL, dates with
// every bit set. The program may only go back to the top menu or end; it must never crash,
// never circle for ever, and never change a database file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "paf/database.h"
#include "tests/robustness/robust_family.h"
#include "tests/robustness/robust_run.h"
#include "tests/support/paf_fixture.h"

namespace {

// Far more keys than any action below needs on a sound database.
constexpr std::size_t KEY_BUDGET = 4000;

// Every byte of a name piece and its padding not NUL.
void unendedNames(const TempDir& dir) {
    constexpr std::size_t NAME_PIECE = 2, NAME_LENGTH = HEADER_LENGTHS[0];
    std::string bytes = dir.read(NAME_FILE_NAME);
    for (std::size_t at = NAME_LENGTH; at < bytes.size(); ++at) {
        if (at % NAME_LENGTH >= NAME_PIECE) bytes[at] = 'W';
    }
    dir.write(NAME_FILE_NAME, bytes);
}

void allDateBitsSet(SmallFamily& f) {
    f.eachIndividual([](std::string& r) {
        for (std::size_t at : INDIVIDUAL_DATES) r.replace(at, DATE_BYTES, DATE_BYTES, '\xFF');
    });
    f.eachMarriage(
        [](std::string& r) { r.replace(MARRIAGE_DATE, DATE_BYTES, DATE_BYTES, '\xFF'); });
}

void largeHeaderCounts(SmallFamily& f) {
    f.paf.individualHeader = "       1500";  // within the individuals the program can hold
    f.paf.marriageHeader = "       9000";
    f.paf.notesHeader = "      30000";
    f.paf.nameHeader = "      30000";
}

void missingRecordFiles(const TempDir& dir) {
    for (const char* name : {MARRIAGE_FILE_NAME, NOTES_FILE_NAME, NAME_FILE_NAME}) {
        std::filesystem::remove(dir.path() / name);
    }
}

// The individual file cut inside its header; the marriage, notes and name files missing.
void headerOnlyAndMissing(const TempDir& dir) {
    dir.write(INDIVIDUAL_FILE_NAME,
              dir.read(INDIVIDUAL_FILE_NAME).substr(0, HEADER_LENGTHS[1] / 2));
    missingRecordFiles(dir);
}

void oddHeaderTexts(SmallFamily& f) {
    f.paf.individualHeader = "99999999999";  // overflows a 16-bit and a 32-bit count
    f.paf.marriageHeader = "-1";
    f.paf.notesHeader = "x";
    f.paf.nameHeader = "+0";
}

void countsOfNothing(SmallFamily& f) {
    f.paf.marriageHeader = "          0";
    f.paf.notesHeader = "     -32768";
    f.paf.nameHeader = "          0";
}

struct Damage {
    const char* name;
    std::function<void(SmallFamily&)> bend;
    std::function<void(const TempDir&)> afterWriting;
};

void asBuilt(SmallFamily&) {}

const std::vector<Damage>& damages() {
    static const std::vector<Damage> list = {
        {"intact", asBuilt, nullptr},
        {"files cut mid-record", asBuilt, cutFiles},
        {"random record bytes, seed 1", asBuilt, [](const TempDir& d) { scrambleFiles(d, 1); }},
        {"random record bytes, seed 2", asBuilt, [](const TempDir& d) { scrambleFiles(d, 2); }},
        {"random record bytes, seed 3", asBuilt, [](const TempDir& d) { scrambleFiles(d, 3); }},
        {"header counts beyond the files", largeHeaderCounts, nullptr},
        {"links one past the last record", [](SmallFamily& f) { f.setAllLinks(7); }, nullptr},
        {"links far beyond the files", [](SmallFamily& f) { f.setAllLinks(30000); }, nullptr},
        {"links of 0x8000", [](SmallFamily& f) { f.setAllLinks(0x8000); }, nullptr},
        {"links of 0xFFFF", [](SmallFamily& f) { f.setAllLinks(0xFFFF); }, nullptr},
        {"a man who is his own parent and child", [](SmallFamily& f) { f.makeOwnParent(); },
         nullptr},
        {"sibling chains that loop", [](SmallFamily& f) { f.loopSiblings(); }, nullptr},
        {"own-marriage chains that loop", [](SmallFamily& f) { f.loopMarriages(); }, nullptr},
        {"notes chains that loop", [](SmallFamily& f) { f.loopNotes(); }, nullptr},
        {"name pieces without NUL", asBuilt, unendedNames},
        {"dates with every bit set", allDateBitsSet, nullptr},
        {"header counts that are no counts", oddHeaderTexts, nullptr},
        {"marriage, notes and name counts of none", countsOfNothing, nullptr},
        {"marriage, notes and name files missing", asBuilt, missingRecordFiles},
        {"individual file cut in its header, the others missing", asBuilt, headerOnlyAndMissing},
    };
    return list;
}

// Which RIN an action starts from: a family report's starting RIN, an Identify search's
// first RIN, or none.
enum class Start { FamilyReport, Identify, None };

// Keys from the top menu on: one action, its answers typed, the rest answered by the keyboard.
struct Action {
    const char* name;
    Start start;
    std::function<void(AnsweringKeyboard&, const std::string& rin)> keys;
};

void keys(AnsweringKeyboard& k, std::initializer_list<const char*> list) {
    for (const char* key : list) k.push(key);
}

const std::vector<Action>& actions() {
    static const std::vector<Action> list = {
        {"Ahnentafel", Start::FamilyReport,
         [](AnsweringKeyboard& k, const std::string& rin) {
             keys(k, {"1", "\r"});
             k.pushText("4");
             k.push("1");
             k.pushText(rin);
             k.push("Y");
         }},
        {"children", Start::FamilyReport,
         [](AnsweringKeyboard& k, const std::string& rin) {
             keys(k, {"2", "1"});
             k.pushText(rin);
             k.push("Y");
         }},
        {"father roots", Start::FamilyReport,
         [](AnsweringKeyboard& k, const std::string& rin) {
             keys(k, {"3", "F", "\r", "A", "1"});
             k.pushText(rin);
             k.push("Y");
         }},
        {"mother roots", Start::FamilyReport,
         [](AnsweringKeyboard& k, const std::string& rin) {
             keys(k, {"3", "M", "\r", "A", "1"});
             k.pushText(rin);
             k.push("Y");
         }},
        {"picture label", Start::FamilyReport,
         [](AnsweringKeyboard& k, const std::string& rin) {
             keys(k, {"3", "P", "\r", "1"});
             k.pushText(rin);
             k.push("Y");
         }},
        {"parents", Start::FamilyReport,
         [](AnsweringKeyboard& k, const std::string& rin) {
             keys(k, {"5", "1"});
             k.pushText(rin);
             k.push("Y");
         }},
        {"identify by name", Start::None,
         [](AnsweringKeyboard& k, const std::string&) {
             keys(k, {"4", "1"});
             k.pushText("E");
         }},
        {"identify by RIN", Start::Identify,
         [](AnsweringKeyboard& k, const std::string& rin) {
             keys(k, {"4", "3"});
             k.pushText(rin);
         }},
        {"identify a RIN range", Start::Identify,
         [](AnsweringKeyboard& k, const std::string& rin) {
             keys(k, {"4", "4"});
             k.pushText(rin);
             k.pushText("9999");
         }},
        {"identify by dates", Start::None,
         [](AnsweringKeyboard& k, const std::string&) {
             keys(k, {"4", "2", "3"});
             k.pushText("1850");
             k.pushText("00");
             k.pushText("00");
         }},
        {"identify notes only", Start::Identify,
         [](AnsweringKeyboard& k, const std::string& rin) {
             keys(k, {"4", "5", "\r"});
             k.pushText(rin);
             k.pushText("9999");
         }},
        // The Select criteria other than all: by a RIN list starting at the RIN given, the
        // others over every RIN.
        {"select by RINs", Start::Identify,
         [](AnsweringKeyboard& k, const std::string& rin) {
             keys(k, {"7", "2", "Y"});
             k.pushText(rin);
             k.pushText("");
             keys(k, {"2", "9"});
         }},
        {"select by search strings", Start::None,
         [](AnsweringKeyboard& k, const std::string&) {
             keys(k, {"7", "3", "N"});
             k.pushText("E");
             k.pushText("");
             keys(k, {"1", "9"});
         }},
        {"select living females", Start::None,
         [](AnsweringKeyboard& k, const std::string&) {
             keys(k, {"7", "6", "N", "3", "3", "9"});
         }},
        {"select by year of birth", Start::None,
         [](AnsweringKeyboard& k, const std::string&) {
             keys(k, {"7", "7", "N"});
             k.pushText("1000-2000");
             keys(k, {"4", "9"});
         }},
        {"select by state or country", Start::None,
         [](AnsweringKeyboard& k, const std::string&) {
             keys(k, {"7", "8", "N"});
             k.pushText("England");
             k.pushText("");
             keys(k, {"5", "9"});
         }},
    };
    return list;
}

// What reached the paper and how often the program beeped.
struct RunOutcome {
    std::string printed;
    int beeps = 0;
};

// Runs the keys over the database; fails the test on anything but a control transfer.
RunOutcome expectSoundRun(const std::string& label, const SmallFamily& family, const Damage& damage,
                          const std::function<void(AnsweringKeyboard&)>& script,
                          long freeBytes = FREE_MEMORY_BYTES) {
    SCOPED_TRACE(label);
    RobustRig rig(KEY_BUDGET);
    rig.memory.setFreeBytes(freeBytes);
    family.paf.write(rig.dir);
    if (damage.afterWriting) damage.afterWriting(rig.dir);
    const auto before = rig.databaseBytes();
    pushStartUp(rig.keyboard);
    pushEverythingOn(rig.keyboard);
    script(rig.keyboard);
    EXPECT_EQ(rig.runFault(), "");
    EXPECT_EQ(rig.databaseBytes(), before) << "a database file was changed";
    return {rig.printer.bytes(), rig.bell.count};
}

TEST(DamagedDatabase, EveryActionEndsSoundly) {
    // The first, a middle and the last individual, and one past the last (refused).
    const std::string rins[] = {"1", "3", "6", "7"};
    const std::string pastTheLast = rins[3];
    for (const Damage& damage : damages()) {
        // On the intact database every run must reach the paper (so the keys fit the
        // dialogs), except a family report asked for a RIN past the last, which is refused.
        const bool intact = &damage == &damages().front();
        SmallFamily family;
        damage.bend(family);
        for (const Action& action : actions()) {
            for (const std::string& rin : rins) {
                if (action.start == Start::None && rin != rins[0]) continue;
                const std::string label =
                    std::string(damage.name) + " / " + action.name + " / RIN " + rin;
                const RunOutcome outcome = expectSoundRun(
                    label, family, damage, [&](AnsweringKeyboard& k) { action.keys(k, rin); });
                if (!intact) continue;
                if (action.start == Start::FamilyReport && rin == pastTheLast) {
                    EXPECT_EQ(outcome.printed, "") << label;
                    EXPECT_GT(outcome.beeps, 0) << label;
                } else {
                    EXPECT_NE(outcome.printed, "") << label;
                }
            }
        }
        for (const char* sortKey : {"1", "2", "3", "4", "5"}) {
            const std::string label = std::string(damage.name) + " / Select all, sort " + sortKey;
            const RunOutcome outcome =
                expectSoundRun(label, family, damage, [&](AnsweringKeyboard& k) {
                    keys(k, {"7", "1", sortKey, "9"});
                });
            if (intact) {
                EXPECT_NE(outcome.printed, "") << label;
            }
        }
    }
}

// The sort keeps its records in the free memory: too little of it, over a database whose
// header promises more individuals than the file holds, must still end soundly.
TEST(DamagedDatabase, SelectSortWithLittleMemoryEndsSoundly) {
    const Damage& damage = damages().at(5);
    ASSERT_STREQ(damage.name, "header counts beyond the files");
    SmallFamily family;
    damage.bend(family);
    for (const long freeBytes : {0L, 1000L, 20000L, 60000L}) {
        for (const char* sortKey : {"1", "3"}) {
            expectSoundRun(
                "free bytes " + std::to_string(freeBytes) + ", sort " + sortKey, family, damage,
                [&](AnsweringKeyboard& k) {
                    keys(k, {"7", "1", sortKey, "9"});
                },
                freeBytes);
        }
    }
}

}  // namespace

// Every action of the top menu fed a fixed stream of odd keys: letters, digits, Enter, Esc,
// Backspace, extended keys, control and high code-page bytes, lines far longer than any
// answer. The program may only go back to the top menu or end; it must never crash, never
// circle without asking for keys, and never change a database file.
#include <gtest/gtest.h>

#include <random>

#include "tests/robustness/robust_family.h"
#include "tests/robustness/robust_run.h"

namespace {

constexpr std::size_t STREAM_KEYS = 3000;
// The top menu is answered outside the stream, at most about once a stream key (Help takes
// one key and returns).
constexpr std::size_t KEY_BUDGET = 3 * STREAM_KEYS;
constexpr std::size_t OVERLONG_LINE = 300;
constexpr unsigned char EXTENDED_KEYS[] = {scan::UP,      scan::DOWN,
                                           scan::LEFT,    scan::RIGHT,
                                           scan::HOME,    scan::END,
                                           scan::PAGE_UP, scan::PAGE_DOWN,
                                           scan::INSERT,  scan::DELETE,
                                           scan::F1,      scan::F1 + 4,
                                           scan::F10,     scan::F11,
                                           scan::F12,     0,
                                           255,           30 /* Alt-A */};

// Numbers at the edges of what an answer can hold, typed as whole lines.
constexpr const char* EDGE_NUMBERS[] = {"0",     "-1",    "7",           "32767", "32768",
                                        "65535", "65536", "99999999999", "-",     "1-99999",
                                        "00",    "0000",  "9999-1"};

// A fixed stream for one seed; typed lines of 300 characters end with Enter.
std::vector<std::string> oddKeys(unsigned seed) {
    std::mt19937 random(seed);
    auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    std::vector<std::string> keys;
    while (keys.size() < STREAM_KEYS) {
        const unsigned kind = below(100);
        if (kind < 25) {
            keys.emplace_back(1, KEY_ENTER);
        } else if (kind < 45) {
            keys.emplace_back(1, static_cast<char>('0' + below(10)));
        } else if (kind < 65) {
            const char letter = static_cast<char>('A' + below(26));
            keys.emplace_back(1, below(2) ? letter : static_cast<char>(letter - 'A' + 'a'));
        } else if (kind < 70) {
            keys.emplace_back(1, KEY_ESC);
        } else if (kind < 75) {
            keys.emplace_back(1, KEY_BACKSPACE);
        } else if (kind < 77) {
            keys.emplace_back(1, KEY_TAB);
        } else if (kind < 85) {
            keys.push_back(extendedKey(EXTENDED_KEYS[below(std::size(EXTENDED_KEYS))]));
        } else if (kind < 91) {
            keys.emplace_back(1, static_cast<char>(128 + below(128)));
        } else if (kind < 95) {
            keys.emplace_back(1, static_cast<char>(1 + below(31)));
        } else if (kind < 96) {
            keys.emplace_back(1, ' ');
        } else if (kind < 98) {
            for (char c : std::string(EDGE_NUMBERS[below(std::size(EDGE_NUMBERS))])) {
                keys.emplace_back(1, c);
            }
            keys.emplace_back(1, KEY_ENTER);
        } else {
            for (std::size_t n = 0; n < OVERLONG_LINE; ++n) {
                keys.emplace_back(1, static_cast<char>(' ' + below(95)));
            }
            keys.emplace_back(1, KEY_ENTER);
        }
    }
    return keys;
}

struct Database {
    const char* name;
    void (*bend)(SmallFamily&);
    void (*afterWriting)(const TempDir&);
};

const Database DATABASES[] = {
    {"intact", [](SmallFamily&) {}, nullptr},
    {"random record bytes", [](SmallFamily&) {}, [](const TempDir& d) { scrambleFiles(d, 7); }},
    {"every chain looping",
     [](SmallFamily& f) {
         f.makeOwnParent();
         f.loopSiblings();
         f.loopMarriages();
         f.loopNotes();
     },
     nullptr},
};

TEST(OddKeys, EveryActionTakesAStreamOfOddKeys) {
    for (const Database& database : DATABASES) {
        SmallFamily family;
        database.bend(family);
        // Each stream once with the outputs as the program starts, once with all of them on.
        for (const bool everythingOn : {false, true}) {
            for (char action = '1'; action <= '9'; ++action) {
                SCOPED_TRACE(std::string(database.name) + (everythingOn ? ", all outputs on" : "") +
                             " / top-menu key " + action);
                RobustRig rig(KEY_BUDGET);
                family.paf.write(rig.dir);
                if (database.afterWriting) database.afterWriting(rig.dir);
                const auto before = rig.databaseBytes();
                pushStartUp(rig.keyboard);
                if (everythingOn) pushEverythingOn(rig.keyboard);
                for (const std::string& key : oddKeys(static_cast<unsigned>(action))) {
                    rig.keyboard.push(key);
                }
                rig.keyboard.setAnswering(false);
                rig.keyboard.setTopMenuKey(std::string(1, action));
                EXPECT_EQ(rig.runFault(), "");
                EXPECT_EQ(rig.databaseBytes(), before) << "a database file was changed";
            }
        }
    }
}

}  // namespace

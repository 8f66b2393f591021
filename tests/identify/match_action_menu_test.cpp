#include "identify/match_action_menu.h"

#include <gtest/gtest.h>

#include "paf/loaders.h"
#include "tests/identify/identify_fixture.h"

namespace {

const std::string ENTER = "\r";
const std::string ESC = "\x1b";
const std::string MENU_PROMPT = "Select 1 2 3 or 0: ";
constexpr const char* MARK = "\x16";  // left by readKey when nothing is echoed

TEST(MatchActionMenu, KeysStopContinueOrPrint) {
    struct Case {
        std::vector<std::string> keys;
        Answer reply;  // searchReply afterwards
        int beeps;
        const char* echo;  // what stands after the prompt: the key, or the blinking mark
        bool printed;
    } cases[] = {
        {{ENTER}, Answer::None, 0, "1", false},     {{"1"}, Answer::None, 0, MARK, false},
        {{"2"}, Answer::None, 0, MARK, true},       {{"3"}, Answer::Quit, 0, MARK, true},
        {{"0"}, Answer::Quit, 0, MARK, false},      {{ESC}, Answer::Quit, 0, MARK, false},
        {{"5", "0"}, Answer::Quit, 1, MARK, false}, {{"A", "x", "1"}, Answer::None, 2, MARK, false},
    };
    for (const Case& c : cases) {
        IdentifyRig r;
        r.p.settings.printerMode = 1;
        r.turnOnAsciiFile();
        r.p.person.currentRin = 1;
        loadIndividual(r.p.paf());
        r.keys.pushAll(c.keys);
        matchActionMenu(r.p);

        const std::string tried = c.keys.front();
        EXPECT_EQ(r.p.identify.searchReply, c.reply) << tried;
        EXPECT_EQ(r.rig.bell.count, c.beeps) << tried;
        const std::string screen = r.screenNow();
        const std::size_t prompt = screen.rfind(MENU_PROMPT);
        ASSERT_NE(prompt, std::string::npos);
        const std::size_t after = prompt + MENU_PROMPT.size();
        EXPECT_EQ(screen.substr(after, screen.find('\n', after) - after), c.echo) << tried;

        // Printing goes to the printer and KINSCOPE.OUT only, never to the screen.
        const std::string line = " 1 John Smith 12 MAR 1850";
        EXPECT_EQ(r.printed().find(line) != std::string::npos, c.printed) << tried;
        EXPECT_EQ(r.asciiFile().find(line) != std::string::npos, c.printed) << tried;
        EXPECT_EQ(screen.find(line), std::string::npos) << tried;
    }
}

TEST(MatchActionMenu, NotesComeBeforeTheMenuAndFollowAPrintOnThePrinter) {
    IdentifyRig r;
    r.p.settings.notesMode = 2;
    r.p.settings.printerMode = 1;
    r.p.person.currentRin = 1;
    loadIndividual(r.p.paf());
    r.keys.push("2");
    matchActionMenu(r.p);

    const std::string screen = r.screenNow();
    // A note that is missing fails here too, since npos is larger than any position.
    EXPECT_LT(screen.find("Weaver in Leeds."), screen.find(MENU_PROMPT));
    const std::size_t printed = r.printed().find(" 1 John Smith 12 MAR 1850");
    ASSERT_NE(printed, std::string::npos);
    // The search starts at the printed name line, so the note must come after it.
    EXPECT_NE(r.printed().find("Weaver in Leeds.", printed), std::string::npos) << r.printed();
    EXPECT_EQ(r.p.out.echoToScreen, 1);
    EXPECT_EQ(r.p.out.echoToPrinter, 0);
}

}  // namespace

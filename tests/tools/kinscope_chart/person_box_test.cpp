// What a person's box says: the name with every letter right and the surname in capitals, the
// birth and death lines as the reports choose the events, the RIN and the notes, and which
// lines a low box keeps.
#include "tools/kinscope_chart/person_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/kinscope_chart/chart_fixture.h"

namespace {

FixtureEvent event(int year, int month, int day, int qualifier,
                   const std::string& place = std::string()) {
    return {storedPafDate(year, month, day, qualifier), {place, "Second level", "", ""}};
}

TEST(ChartPerson, NamesWithEveryLetterAndTheSurnameInCapitals) {
    struct Case {
        FixtureIndividual person;
        const char* name;
    };
    const Case cases[] = {
        {{.surname = "M\x81ller", .given = {"J\x81rgen", "Fran\x87ois"}}, "Jürgen François MÜLLER"},
        {{.surname = "Stra\xE1"
                     "e",
          .given = {"\x8Fsa"}},
         "Åsa STRAßE"},
        // Capitals that code page 437 has no room for are still capitals.
        {{.surname = "S\xA0nchez", .given = {"Jos\x82"}}, "José SÁNCHEZ"},
        {{.surname = "Fenwright"}, "FENWRIGHT"},
        {{.given = {"Ada", "", "Marie"}}, "Ada Marie"},
        {{.surname = "van  Dyke", .given = {"  Ada"}}, "Ada VAN DYKE"},
        {{.surname = "A\x01"
                     "B"},
         "A☺B"},
    };
    PafFixture f;
    for (const Case& c : cases) f.addIndividual(c.person);
    OpenedFixture db(f);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(db.family.person(static_cast<int>(i) + 1).name, cases[i].name) << i;
    }
}

TEST(ChartPerson, LifeEventsAsTheReportsChooseThem) {
    struct Case {
        FixtureIndividual person;
        const char* birth;
        const char* death;
    };
    const Case cases[] = {
        {{.birth = event(1850, 6, 5, 2, "Provo"), .death = event(1900, 10, 12, 3)},
         "/b/ 5 JUN 1850, Provo",
         "/d/ 12 OCT 1900 AF"},
        // A christening and a burial stand in, marked as such.
        {{.christening = event(1850, 6, 5, 2, "Z\x81rich"), .burial = event(1900, 10, 12, 3)},
         "/c/ 5 JUN 1850*, Zürich",
         "/u/ 12 OCT 1900*AF"},
        {{.birth = event(1850, 6, 0, 2, "Bern"), .christening = event(1851, 1, 1, 2, "Lyon")},
         "/b/ JUN 1850 AB, Bern",
         ""},
        // A place without a date is no event.
        {{.birth = {{}, {"Provo", "", "", ""}}, .death = event(1700, 0, 0, 0, "Leeds")},
         "",
         "/d/ 1700 BE, Leeds"},
    };
    PafFixture f;
    for (const Case& c : cases) f.addIndividual(c.person);
    OpenedFixture db(f);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const ChartPerson& p = db.family.person(static_cast<int>(i) + 1);
        EXPECT_EQ(p.birth, cases[i].birth) << i;
        EXPECT_EQ(p.death, cases[i].death) << i;
    }
}

std::vector<std::string> lines(const ChartBox& box) {
    std::vector<std::string> texts;
    for (const ChartText& t : box.texts) {
        if (t.ink == Ink::Text) texts.push_back(t.text);
    }
    return texts;
}

TEST(PersonBox, KeepsTheLinesItHasRoomForInTheirOrderOfNeed) {
    ChartPerson p{12, 'F', "Anna MÜLLER", "/b/ 5 JUN 1850", "/d/ 1900", 0, 0, 0};
    ChartPerson unborn{13, 'M', "Hans", "", "/d/ 1900", 0, 0, 0};
    const BoxNote continued{"24", continuedNote(7)};
    const BoxNote seen{"40", seeNote("24"), true};
    struct Case {
        const ChartPerson* person;
        BoxNote note;
        int room;  // lines
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {&p, {}, 4, {"Anna MÜLLER", "/b/ 5 JUN 1850", "/d/ 1900", "(RIN 12)"}},
        {&p,
         continued,
         5,
         {"Anna MÜLLER", "/b/ 5 JUN 1850", "/d/ 1900", "continued on chart 7", "(RIN 12)"}},
        {&p, continued, 3, {"Anna MÜLLER", "/b/ 5 JUN 1850", "continued on chart 7"}},
        {&p, continued, 2, {"Anna MÜLLER", "continued on chart 7"}},
        {&p, continued, 1, {"Anna MÜLLER"}},
        {&p, seen, 5, {"Anna MÜLLER", "see number 24", "(RIN 12)"}},
        {&unborn, {}, 4, {"Hans", "/d/ 1900", "(RIN 13)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        const double size = 8;
        const ChartRect rect{10, 20, 120, boxHeight(c.room, size)};
        const ChartBox box = personBox(*c.person, rect, size, c.note);
        EXPECT_EQ(lines(box), c.expected);
        EXPECT_EQ(box.rin, c.person->rin);
        // The texts stand inside the box, one line below another.
        double previous = rect.y;
        for (const ChartText& t : box.texts) {
            if (t.ink != Ink::Text) continue;
            EXPECT_GT(t.baseline - t.size * 0.93, previous - 1e-9);
            EXPECT_LE(t.baseline + t.size * 0.24, rect.bottom() + 1e-9);
            EXPECT_LE(t.room, rect.width - 2 * BOX_PADDING);
            previous = t.baseline;
        }
        // The number sits at the end of the last line, which leaves room for it.
        if (!c.note.number.empty()) {
            const ChartText& number = box.texts.back();
            EXPECT_EQ(number.text, c.note.number);
            EXPECT_EQ(number.anchor, TextAnchor::End);
            const ChartText& last = box.texts[box.texts.size() - 2];
            EXPECT_EQ(number.baseline, last.baseline);
            EXPECT_LT(last.room, rect.width - 2 * BOX_PADDING);
        }
    }
}

}  // namespace

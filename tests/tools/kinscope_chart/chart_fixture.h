#pragma once
// A PAF fixture written to a folder and opened as the chart reads it.
#include <gtest/gtest.h>

#include "paf/database.h"
#include "platform/files.h"
#include "tests/support/paf_fixture.h"
#include "tools/kinscope_chart/chart_people.h"

struct OpenedFixture {
    explicit OpenedFixture(const PafFixture& fixture) : db(opened(fixture, dir)) {}

    static PafDatabase opened(const PafFixture& fixture, const TempDir& dir) {
        fixture.write(dir);
        PafDatabase db;
        EXPECT_EQ(openDatabase(db, HostFileSystem(), dir.str() + "/"), DatabaseOpen::Opened);
        return db;
    }

    TempDir dir;
    PafDatabase db;
    ChartFamily family{db};
};

// A person of the fixture with only a given name and a sex: enough for the links.
inline int addPerson(PafFixture& f, const std::string& given, char sex, int parentsMrin = 0,
                     int ownMrin = 0, int nextSiblingRin = 0) {
    return f.addIndividual({.given = {given},
                            .sex = sex,
                            .nextSiblingRin = nextSiblingRin,
                            .ownMrin = ownMrin,
                            .parentsMrin = parentsMrin});
}

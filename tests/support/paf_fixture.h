#pragma once
// A small byte-level builder of PAF databases for tests: records are laid out by hand (not by
// the program's decoders), so a test sees the bytes the program will read. Records can be
// bent afterwards (a truncated file, a wrong header count, a link that loops).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "paf/date.h"
#include "tests/support/test_program.h"

struct Program;

// The stored form of a date: year, month, day, qualifier (0 before, 1 about, 2 plain, 3 after)
// and second-year offset packed as the files keep them.
StoredDate storedPafDate(int year, int month, int day, int qualifier = 2, int secondYearOffset = 0);

// A 16-bit little-endian integer as stored.
std::string int16Bytes(int value);

// One line of notes text: the lead byte (1 starts a paragraph), the text and its NUL.
std::string noteLine(const std::string& text, bool startsParagraph = false);

struct FixtureEvent {
    StoredDate date{};
    std::array<std::string, 4> place{};  // levels 1-4; an empty level is reference 0
};

struct FixtureIndividual {
    std::string surname{};
    std::array<std::string, 3> given{};
    char sex = 'M';
    FixtureEvent birth{}, christening{}, death{}, burial{};
    int nextSiblingRin = 0;
    int ownMrin = 0;
    int parentsMrin = 0;
    std::string idNumber{};  // up to 10 bytes, NUL-ended when shorter
    int notesRef = 0;
};

struct FixtureMarriage {
    int husbandRin = 0;
    int wifeRin = 0;
    int firstChildRin = 0;
    FixtureEvent marriage{};
    int husbandNextMrin = 0;
    int wifeNextMrin = 0;
};

class PafFixture {
  public:
    PafFixture();

    // Each returns the reference of the new record (RIN, MRIN, name or notes reference).
    int addName(const std::string& piece);
    int addIndividual(const FixtureIndividual& person);
    int addMarriage(const FixtureMarriage& marriage);
    // The text is split over as many chained records as it needs.
    int addNotes(const std::string& text);

    // The raw bytes of a record (from reference 1), to bend after building.
    std::string& nameRecord(int ref) { return names_.at(ref); }
    std::string& individualRecord(int rin) { return individuals_.at(rin); }
    std::string& marriageRecord(int mrin) { return marriages_.at(mrin); }
    std::string& notesRecord(int ref) { return notes_.at(ref); }
    // Sets a 16-bit field of a record.
    static void setInt16(std::string& record, std::size_t offset, int value);

    // Header texts replace the record count written by default (the count of records).
    std::string individualHeader, marriageHeader, notesHeader, nameHeader;
    std::string submitterName, databaseTitle;

    // Writes the six files into dir (a file of no records is written empty).
    void write(const TempDir& dir) const;

  private:
    std::vector<std::string> names_, individuals_, marriages_, notes_;
};

// Writes the fixture into the rig's directory, points dataPath at it and opens the database.
void openFixture(TestRig& rig, const PafFixture& fixture);

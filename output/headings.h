#pragma once
// Column headings of the Select/Sort list: the two heading orders, their selectors and the
// heading lines built from them.
#include <array>
#include <string>
#include <string_view>

#include "output/heading_state.h"

// One row of the heading item table: the text that goes into the heading line, the columns
// the makers count for it (the length of the text) and the label of the makers' item list.
struct HeadingItem {
    std::string_view text;
    int columns;
    std::string_view label;
};

inline constexpr int HEADING_ITEM_COUNT = 13;  // row 13 is only the makers' "quit" line
inline constexpr int RIN_ROW = 3;              // the numbers stand right-aligned in their items
inline constexpr int PARENT_MRIN_ROW = 6;
inline constexpr int MRIN_ROW = 7;
inline constexpr int BLANK_SPACES_ROW = 12;  // two blanks, no value of its own
inline constexpr int HEADING80_LIMIT = 79;
inline constexpr int HEADING130_LIMIT = 131;

// Rows 1..13; entry 0 is unused so that a row number indexes its row.
inline constexpr std::array<HeadingItem, HEADING_ITEM_COUNT + 1> HeadingItemTable{{
    {"", 0, ""},
    {" GivenNames    Surname         ", 31, "GivenNames Surname (31)"},
    {" Surname  GivenNames           ", 31, "Surname GivenNames (31)"},
    {"  RIN ", 6, "RIN (6)"},
    {"  DOB/*Ch      ", 15, "DateOfBirth/*Christening (15)"},
    {"  DOD/*Bu      ", 15, "DateOfDeath/*Burial (15)"},
    {" PMRIN", 6, "Parent MRIN (6)"},
    {"  MRIN", 6, "MRIN (6)"},
    {" Date of Marr  ", 15, "Date of Marr (15)"},
    {"  Spouse Name-RIN              ", 31, "Spouse Name-RIN (31)"},
    {" Place of Birth/Christening                      ", 49, "Place of birth (49)"},
    {" ID Number ", 11, "ID Number (11)"},
    {"  ", 2, "Blank spaces (2)"},
    {"", 0, "Quit - start over!"},
}};

struct OutputContext;

// Start-up: switches the ASCII and spreadsheet files off, both selectors to 0.
void initHeadingTables(OutputContext& p);
// Builds the heading lines and orders from the selectors, running a maker for selector 2.
void buildHeadings(OutputContext& p);
// The heading-set menu; returns to the output options.
void runHeadingMenu(OutputContext& p);
// The interactive makers of a heading within 79 and 131 columns.
void makeHeading80(OutputContext& p);
void makeHeading130(OutputContext& p);

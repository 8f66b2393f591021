#pragma once
// The built-in table of the 50 states of the USA and the District of Columbia, which lets a
// typed state code find places written with the code or with the start of the state's name.
#include <string_view>
#include <vector>

struct StateEntry {
    std::string_view code;  // two letters and a blank, as a typed code is stored
    std::vector<std::string_view> placeTests;
};

using StateTable = std::vector<StateEntry>;

const StateTable& stateTable();

// True when typed is the code of an entry and one of its place tests occurs in place, as
// written or upper-cased.
bool stateTableMatch(std::string_view place, std::string_view typed);

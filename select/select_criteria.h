#pragma once
// What the Select/Sort dialogs recorded: the selection, the sort key and the RIN list.
#include <string>
#include <vector>

struct SelectCriteria {
    std::vector<int> rinList;  // elements 0..individualCount, ascending from 1, ended by a 0
    std::string selectDescription;  // printed by the list headers; emptied at the top menu
    std::string sortDescription;
};

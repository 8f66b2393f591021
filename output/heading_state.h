#pragma once
// The state of the Select/Sort list headings: the selectors of the two heading orders, the
// orders and the heading lines built from them, and the selection and sort the list headers
// and the output-options summary name.
#include <array>
#include <string>

inline constexpr int LIST_ORDER80_SIZE = 15;
inline constexpr int LIST_ORDER130_SIZE = 10;

struct HeadingState {
    int headingSet80 = 0;   // 0 default set 1, 1 default set 2, 2 make now, 3 made by the user
    int headingSet130 = 0;  // 0 default set 4, 1 default set 5, 2 make now, 3 made by the user
    std::array<int, LIST_ORDER80_SIZE + 1> listOrder80{};    // entries 1..15, ended by the first 0
    std::array<int, LIST_ORDER130_SIZE + 1> listOrder130{};  // entries 1..10
    std::string heading80;
    std::string heading130;
    std::string heading130Reduced;  // the 130-column maker's own display copy
    std::string headingOrderText;   // collapseBlanks(heading80)
    std::string selectDescription;  // set by the Select/Sort dialogs; emptied at the top menu
    std::string sortDescription;
};

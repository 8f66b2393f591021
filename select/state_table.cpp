/*
 * Decides whether a place text belongs to the state whose code was typed. One constant table pairs
 * each code with fragments to look for: the code followed by a comma, then one or more pieces of
 * the name. The match picks the entry with the typed code and searches the place for that entry's
 * fragments. The table is built on the first call and shared unchanged by later ones.
 */
#include "select/state_table.h"

#include <string>

#include "paf/text.h"

const StateTable& stateTable() {
    // The views point at string literals, which live as long as the program, so the table can keep
    // them without owning text.
    static const StateTable TABLE{
        {"AL ", {"AL,", "Alab"}},
        {"AK ", {"AK,", "Alas"}},
        {"AR ", {"AR,", "Arka"}},
        {"AZ ", {"AZ,", "Ariz"}},
        {"CA ", {"CA,", "Calif"}},
        {"CO ", {"CO,", "Colo"}},
        {"CT ", {"CT,", "Conn"}},
        {"DE ", {"DE,", "Del"}},
        {"DC ", {"DC,", "District of C", "Washington D", "Washington,D", "Washington, D"}},
        {"FL ", {"FL,", "Flor"}},
        {"GA ", {"GA,", "Geor"}},
        {"HI ", {"HI,", "Hawai"}},
        {"ID ", {"ID,", "Idah"}},
        {"IL ", {"IL,", "Illi"}},
        {"IN ", {"IN,", "Indi"}},
        {"IA ", {"IA,", "Iowa"}},
        {"KS ", {"KS,", "Kansa"}},
        {"KY ", {"KY,", "Kentu"}},
        {"LA ", {"LA,", "Louisi"}},
        {"ME ", {"ME,", "Maine"}},
        {"MI ", {"MI,", "Mich"}},
        {"MN ", {"MN,", "Minn"}},
        {"MS ", {"MS,", "Missi"}},
        {"MA ", {"MA,", "Mass"}},
        {"MO ", {"MO,", "Misso"}},
        {"MD ", {"MD,", "Maryl"}},
        {"MT ", {"MT,", "Monta"}},
        {"NV ", {"NV,", "Nevad"}},
        {"NY ", {"NY,", "New Yo"}},
        {"NB ", {"NB,", "Neb"}},
        {"NH ", {"NH,", "New Ham"}},
        {"NM ", {"NM,", "New Mex"}},
        {"NC ", {"NC,", "North C"}},
        {"ND ", {"ND,", "North D"}},
        {"NJ ", {"NJ,", "New J"}},
        {"OH ", {"OH,", "Ohio"}},
        {"OK ", {"OK,", "Okla"}},
        {"OR ", {"OR,", "Oreg"}},
        {"PA ", {"PA,", "Penn"}},
        {"RI ", {"RI,", "Rhode I"}},
        {"SC ", {"SC,", "South C"}},
        {"SD ", {"SD,", "South D"}},
        {"TN ", {"TN,", "Tenne"}},
        {"TX ", {"TX,", "Texas"}},
        {"UT ", {"UT,", "Utah"}},
        {"VT ", {"VT,", "Verm"}},
        {"VA ", {"VA,", "Virg"}},
        {"WA ", {"WA,", "Wash"}},
        {"WV ", {"WV,", "West Vi"}},
        {"WI ", {"WI,", "Wisco"}},
        {"WY ", {"WY,", "Wyom"}},
    };
    return TABLE;
}

bool stateTableMatch(std::string_view place, std::string_view typed) {
    for (const StateEntry& entry : stateTable()) {
        // The comparison takes in the blank, so "AL" without it finds no entry.
        if (entry.code != typed) continue;
        const std::string upper = toUpperCase(place);
        for (std::string_view test : entry.placeTests) {
            // Upper-casing serves the comma tests: "Mobile, al, USA" holds "AL," only in its
            // upper-cased form. The name tests contain small letters and so match only as written.
            if (place.find(test) != std::string_view::npos ||
                upper.find(test) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    return false;
}

/*
 * Numbers distinct texts in the order they first come, using a map to find repeats.
 */
#include "tools/gedcom2paf/name_pieces.h"

int NamePieces::reference(const std::string& text) {
    if (text.empty()) return 0;
    auto [entry, added] = references_.emplace(text, static_cast<int>(pieces_.size()) + 1);
    if (added) pieces_.push_back(text);
    return entry->second;
}

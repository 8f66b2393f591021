#include "tools/gedcom2paf/family_links.h"

#include <algorithm>

namespace {
constexpr std::size_t MAX_PREFIX = 4;
constexpr std::size_t MAX_DIGITS = 9;
constexpr std::size_t NUMBERED_KINDS = 8;
constexpr std::size_t SPARE_NUMBERS = 4096;  // numbers beyond those seen that may be held

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

// The slot of an xref of letters and a number without leading zeros ("@I01@" is another xref
// than "@I1@"), or null. The slots of a kind grow only with the numbers, so that one very
// large number does not take much memory.
std::uint32_t* XrefTable::numberedSlot(std::string_view xref) {
    const std::size_t size = xref.size();
    if (size < 4 || xref.front() != '@' || xref.back() != '@') return nullptr;
    std::size_t end = 1;  // of the letters
    std::uint32_t prefix = 0;
    for (; end < size - 1 && isLetter(xref[end]); ++end) {
        prefix = prefix << 8 | static_cast<unsigned char>(xref[end]);
    }
    const std::size_t letters = end - 1, digits = size - 1 - end;
    if (letters == 0 || letters > MAX_PREFIX || digits == 0 || digits > MAX_DIGITS ||
        (xref[end] == '0' && digits > 1)) {
        return nullptr;
    }
    std::size_t number = 0;
    for (std::size_t i = end; i < size - 1; ++i) {
        if (!isDigit(xref[i])) return nullptr;
        number = number * 10 + static_cast<std::size_t>(xref[i] - '0');
    }
    // Links of one kind come in runs (the FAMS lines of a person, the CHIL lines of a family).
    Numbered* kind = nullptr;
    if (lastKind_ < numbered_.size() && numbered_[lastKind_].prefix == prefix) {
        kind = &numbered_[lastKind_];
    } else {
        for (std::size_t k = 0; k < numbered_.size(); ++k) {
            if (numbered_[k].prefix == prefix) {
                kind = &numbered_[k];
                lastKind_ = k;
                break;
            }
        }
    }
    if (!kind) {
        if (numbered_.size() >= NUMBERED_KINDS) return nullptr;
        kind = &numbered_.emplace_back(Numbered{prefix, {}});
    }
    if (number >= kind->ids.size()) {
        if (number > 2 * kind->ids.size() + SPARE_NUMBERS) return nullptr;
        kind->ids.resize(std::max(number + 1, 2 * kind->ids.size()), NO_XREF);
    }
    return &kind->ids[number];
}

std::uint32_t XrefTable::add(std::string_view xref) {
    const auto id = static_cast<std::uint32_t>(starts_.size());
    starts_.push_back(static_cast<std::uint32_t>(texts_.size()));
    texts_ += xref;
    return id;
}

std::uint32_t XrefTable::id(std::string_view xref) {
    if (xref.empty()) return NO_XREF;
    std::uint32_t* slot = numberedSlot(xref);
    if (slot && *slot != NO_XREF) return *slot;
    // A numbered xref may have come before its kind had room for it.
    if (!ids_.empty()) {
        if (auto found = ids_.find(xref); found != ids_.end()) return found->second;
    }
    const std::uint32_t id = add(xref);
    if (slot) {
        *slot = id;
    } else {
        ids_.emplace(std::string(xref), id);
    }
    return id;
}

std::string_view XrefTable::text(std::uint32_t id) const {
    const std::size_t end = id + 1 < starts_.size() ? starts_[id + 1] : texts_.size();
    return std::string_view(texts_).substr(starts_[id], end - starts_[id]);
}

int LinkTable::define(std::vector<int>& byXref, std::vector<std::uint32_t>& xrefsOfKind,
                      std::vector<int>& lines, std::string_view xref, int line) {
    const std::uint32_t id = xrefs.id(xref);
    if (id != NO_XREF) {
        if (byXref.size() <= id) byXref.resize(xrefs.size(), -1);
        if (byXref[id] >= 0) return lines[byXref[id]];
        byXref[id] = static_cast<int>(xrefsOfKind.size());
    }
    xrefsOfKind.push_back(id);
    lines.push_back(line);
    return 0;
}

void LinkTable::expect(std::size_t most) {
    constexpr std::size_t XREF_BYTES = 8;
    xrefs.reserve(most, most * XREF_BYTES);
    for (std::vector<std::uint32_t>* v : {&personXrefs_, &familyXrefs_}) v->reserve(most);
    for (std::vector<int>* v : {&personLines_, &familyLines_, &personByXref_, &familyByXref_}) {
        v->reserve(most);
    }
    for (Lists<LinkRef>* l : {&famc_, &fams_, &children_}) l->reserve(most, most);
    husbands_.reserve(most);
    wives_.reserve(most);
}

int LinkTable::addPerson(std::string_view xref, int line) {
    const int first = define(personByXref_, personXrefs_, personLines_, xref, line);
    if (first == 0) {
        famc_.startList();
        fams_.startList();
    }
    return first;
}

int LinkTable::addFamily(std::string_view xref, int line) {
    const int first = define(familyByXref_, familyXrefs_, familyLines_, xref, line);
    if (first == 0) {
        children_.startList();
        husbands_.emplace_back();
        wives_.emplace_back();
    }
    return first;
}

void LinkTable::setHusband(std::string_view xref, int line) {
    if (husbands_.back().line == 0) husbands_.back() = ref(xref, line);
}

void LinkTable::setWife(std::string_view xref, int line) {
    if (wives_.back().line == 0) wives_.back() = ref(xref, line);
}

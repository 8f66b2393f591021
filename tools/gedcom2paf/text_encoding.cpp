#include "tools/gedcom2paf/text_encoding.h"

#include <algorithm>

#include "platform/cp437.h"

namespace {
constexpr unsigned char ASCII_LIMIT = 0x80;

// Length of the UTF-8 sequence that starts with lead, 0 when lead cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < ASCII_LIMIT) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}
}  // namespace

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = sequenceLength(lead);
        if (length == 0 || i + length > bytes.size()) return false;
        if (length == 2 && lead < 0xC2) return false;  // overlong two-byte form
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    for (char c : bytes) out += utf8Encode(static_cast<unsigned char>(c));
    return out;
}

std::string lineToCp437(std::string_view line, bool utf8, bool& replaced) {
    std::string text = utf8 ? std::string(line) : latin1ToUtf8(line);
    std::string out = utf8ToCp437(text, UNMAPPED_CHARACTER);
    replaced = std::count(out.begin(), out.end(), UNMAPPED_CHARACTER) >
               std::count(text.begin(), text.end(), UNMAPPED_CHARACTER);
    return out;
}

/*
 * Tries the whole spool as UTF-8 and, if a single sequence is invalid, decodes it again from the
 * start byte by byte.
 */
#include "tools/kinscope_pdf/spool_text.h"

#include <optional>

#include "platform/cp437.h"

namespace {
constexpr unsigned char FIRST_HIGH_BYTE = 0x80;

std::optional<std::u32string> decodeWholeUtf8(std::string_view bytes) {
    std::u32string text;
    while (!bytes.empty()) {
        std::size_t used = 1;
        std::optional<char32_t> character = decodeUtf8(bytes, used);
        // One bad sequence rejects everything, so the two encodings are not mixed in a text.
        if (!character) return std::nullopt;
        text += *character;
        bytes.remove_prefix(used);
    }
    return text;
}
}  // namespace

std::u32string decodeSpool(std::string_view bytes) {
    if (std::optional<std::u32string> utf8 = decodeWholeUtf8(bytes)) return *utf8;
    std::u32string text;
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x80 keep their value, so control characters reach the layout.
        text += byte < FIRST_HIGH_BYTE ? static_cast<char32_t>(byte) : cp437Glyph(byte);
    }
    return text;
}

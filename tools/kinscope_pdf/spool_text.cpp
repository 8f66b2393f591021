#include "tools/kinscope_pdf/spool_text.h"

#include <optional>

#include "platform/cp437.h"

namespace {
constexpr unsigned char FIRST_HIGH_BYTE = 0x80;
// A UTF-8 character is at most this long, so this many bytes always settle the next one.
constexpr std::size_t LONGEST_SEQUENCE = 4;

char32_t cp437Character(unsigned char byte) {
    return byte < FIRST_HIGH_BYTE ? static_cast<char32_t>(byte) : cp437Glyph(byte);
}

// Decodes pending + bytes (into text when given) up to its last LONGEST_SEQUENCE - 1 bytes
// unless atEnd, as the next piece may finish a character there, and keeps the rest in
// pending. False at a malformed sequence; with a text, its first byte is taken as code page
// 437 (only a spool changed between the check and the decoding has one) and decoding goes on.
bool decodeUtf8Piece(std::string& pending, std::string_view bytes, bool atEnd,
                     std::u32string* text) {
    pending.append(bytes);
    std::string_view rest = pending;
    bool valid = true;
    while (!rest.empty() && (atEnd || rest.size() >= LONGEST_SEQUENCE)) {
        std::size_t used = 1;
        std::optional<char32_t> character = decodeUtf8(rest, used);
        if (!character) {
            valid = false;
            if (!text) break;
            character = cp437Character(static_cast<unsigned char>(rest[0]));
        }
        if (text) *text += *character;
        rest.remove_prefix(used);
    }
    pending.erase(0, pending.size() - rest.size());
    return valid;
}
}  // namespace

void SpoolEncodingCheck::take(std::string_view bytes) {
    if (valid_) valid_ = decodeUtf8Piece(pending_, bytes, false, nullptr);
}

SpoolEncoding SpoolEncodingCheck::finish() {
    if (valid_) valid_ = decodeUtf8Piece(pending_, {}, true, nullptr);
    return valid_ ? SpoolEncoding::UTF8 : SpoolEncoding::CP437;
}

void SpoolDecoder::decode(std::string_view bytes, std::u32string& text) {
    if (encoding_ == SpoolEncoding::UTF8) {
        decodeUtf8Piece(pending_, bytes, false, &text);
        return;
    }
    for (char c : bytes) text += cp437Character(static_cast<unsigned char>(c));
}

void SpoolDecoder::finish(std::u32string& text) {
    if (encoding_ == SpoolEncoding::UTF8) decodeUtf8Piece(pending_, {}, true, &text);
}

std::u32string decodeSpool(std::string_view bytes) {
    SpoolEncodingCheck check;
    check.take(bytes);
    SpoolDecoder decoder(check.finish());
    std::u32string text;
    decoder.decode(bytes, text);
    decoder.finish(text);
    return text;
}

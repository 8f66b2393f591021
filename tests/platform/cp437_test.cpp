/*
 * Checks the mapping between code page 437 and Unicode, both for single screen glyphs and for
 * whole texts in UTF-8. The two treat codes below 0x20 differently: the glyph table gives
 * something that can be drawn, while the text codec leaves them as control bytes.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Reference glyphs of every byte the screens rely on; the loop below checks all 256 codes.
const std::pair<unsigned char, char32_t> KNOWN_GLYPHS[] = {
    {0x00, U' '},      {0x01, U'\u263A'}, {0x07, U'\u2022'}, {0x0D, U'\u266A'}, {0x16, U'\u25AC'},
    {0x18, U'\u2191'}, {0x19, U'\u2193'}, {0x1A, U'\u2192'}, {0x1B, U'\u2190'}, {0x1F, U'\u25BC'},
    {'A', U'A'},       {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x81, U'\u00FC'}, {0x84, U'\u00E4'},
    {0x8E, U'\u00C4'}, {0x94, U'\u00F6'}, {0x9A, U'\u00DC'}, {0xA4, U'\u00F1'}, {0xB3, U'\u2502'},
    {0xBF, U'\u2510'}, {0xC0, U'\u2514'}, {0xC4, U'\u2500'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'},
    {0xD9, U'\u2518'}, {0xDA, U'\u250C'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xE6, U'\u00B5'},
    {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
};

// Covers the codes below 0x20, 0x7F and the range 0x80 to 0x9F, which a terminal may act on
// instead of drawing. Byte 0x7F passes because its glyph is U+2302 and not the code 0x7F itself.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

TEST(Cp437, GlyphTableCoversAll256CodesSafely) {
    for (const auto& [byte, glyph] : KNOWN_GLYPHS) {
        EXPECT_EQ(cp437Glyph(byte), glyph) << std::hex << int(byte);
    }
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
        char32_t glyph = cp437Glyph(static_cast<unsigned char>(b));
        EXPECT_FALSE(isControl(glyph)) << "byte " << b << " would reach the terminal raw";
        if (b >= 0x20 && b < 0x7F) {
            EXPECT_EQ(glyph, char32_t(b));
        }
        // Byte 0 shows as a space, the same glyph as 0x20, so it is left out of the check for
        // repeats. Byte 0xFF does not clash, being U+00A0.
        if (b != 0) {
            EXPECT_TRUE(seen.insert(glyph).second) << "byte " << b << " repeats";
        }
    }
}

TEST(Cp437, TextCodecRoundTripsAndKeepsControlBytes) {
    for (int b = 1; b < 256; ++b) {
        std::string byte(1, static_cast<char>(b));
        std::string utf8 = cp437ToUtf8(byte);
        if (b < 0x80) {
            EXPECT_EQ(utf8, byte) << b;  // control bytes stay control bytes
        }
        // Converting back gives the same byte for each code from 1 to 255, so no two of them may
        // share a UTF-8 form.
        EXPECT_EQ(utf8ToCp437(utf8), byte) << b;
    }
    EXPECT_EQ(cp437ToUtf8("M\x81ller \xC4"), "M\xC3\xBCller \xE2\x94\x80");
}

TEST(Cp437, MalformedOrUnknownUtf8BecomesTheReplacement) {
    struct Case {
        std::string utf8;
        std::string expected;
    } cases[] = {
        {"\xC3\xBC", "\x81"},
        {"\xE2\x82\xAC", "?"},        // the euro sign is not in the code page
        {"\xC3", "?"},                // cut short
        {"\xC3(", "?("},              // missing continuation
        {"\x80\xBF", "??"},           // lone continuation bytes
        {"\xC0\xAF", "??"},           // overlong form of "/"
        {"\xED\xA0\x80", "???"},      // a surrogate
        {"\xF0\x9F\x98\x80x", "?x"},  // outside the code page, then a letter
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToCp437(c.utf8), c.expected);
    EXPECT_EQ(utf8ToCp437("\xE2\x82\xAC", '_'), "_");
}

// The encoded length grows at U+0080, U+0800 and U+10000; the four characters give one, two, three
// and four bytes.
TEST(Cp437, Utf8EncodeCoversEveryLength) {
    EXPECT_EQ(utf8Encode(U'A'), "A");
    EXPECT_EQ(utf8Encode(U'\u00FC'), "\xC3\xBC");
    EXPECT_EQ(utf8Encode(U'\u2502'), "\xE2\x94\x82");
    EXPECT_EQ(utf8Encode(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

}  // namespace

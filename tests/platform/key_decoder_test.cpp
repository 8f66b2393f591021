/*
 * Tests decodeKey, which takes one key off the front of a run of terminal bytes and reports the
 * key text and how many bytes it used. One table runs inputs whose first key is already settled, a
 * second runs cut-off sequences where the complete flag decides between waiting and giving up, and
 * a random run calls the decoder in a loop, removing the used bytes each time. An empty key with
 * used above 0 means bytes dropped without a key, while used 0 means that nothing was taken.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/keyboard.h"

namespace {

std::string ext(unsigned char scanCode) {
    return extendedKey(scanCode);
}

// Each row holds enough bytes to settle its first key, so both values of complete must give the
// same answer. The input may go on past that key: of "7x" one byte is used and the x stays for the
// next call.
TEST(KeyDecoder, WholeKeysFromTerminalBytes) {
    struct Case {
        std::string bytes;
        std::string key;
        std::size_t used;
    } cases[] = {
        {"a", "a", 1},
        {"7x", "7", 1},
        {"\r", "\r", 1},
        {"\n", "\r", 1},
        {"\x7F", "\b", 1},
        {"\b", "\b", 1},
        {"\t", "\t", 1},
        {"\x1B[A", ext(scan::UP), 3},
        {"\x1B[B", ext(scan::DOWN), 3},
        {"\x1B[C", ext(scan::RIGHT), 3},
        {"\x1B[D", ext(scan::LEFT), 3},
        {"\x1BOA", ext(scan::UP), 3},
        {"\x1B[1;5D", ext(scan::LEFT), 6},
        {"\x1B[H", ext(scan::HOME), 3},
        {"\x1B[F", ext(scan::END), 3},
        {"\x1BOH", ext(scan::HOME), 3},
        {"\x1BOF", ext(scan::END), 3},
        {"\x1B[1~", ext(scan::HOME), 4},
        {"\x1B[4~", ext(scan::END), 4},
        {"\x1B[7~", ext(scan::HOME), 4},
        {"\x1B[8~", ext(scan::END), 4},
        {"\x1B[2~", ext(scan::INSERT), 4},
        {"\x1B[3~", ext(scan::DELETE), 4},
        {"\x1B[3;2~", ext(scan::DELETE), 6},
        {"\x1B[5~", ext(scan::PAGE_UP), 4},
        {"\x1B[6~", ext(scan::PAGE_DOWN), 4},
        {"\x1BOP", ext(59), 3},
        {"\x1BOS", ext(62), 3},
        {"\x1B[11~", ext(59), 5},
        {"\x1B[[E", ext(63), 4},
        {"\x1B[15~", ext(63), 5},
        {"\x1B[17~", ext(64), 5},
        {"\x1B[18~", ext(65), 5},
        {"\x1B[21~", ext(68), 5},
        {"\x1B[23~", ext(scan::F11), 5},
        {"\x1B[24~", ext(scan::F12), 5},
        {"\x1BOM", "\r", 3},
        {"\xC3\xBC", "\x81", 2},   // ü
        {"\xC3\x84x", "\x8E", 2},  // Ä
        {"\xC3\x9F", "\xE1", 2},   // ß
        {"\x1B[Z", "", 3},         // Shift-Tab: no PC code, dropped
        {"\x1B[99~", "", 5},       // unknown sequence, dropped
        {"\x1B[M", "", 3},
        {"\xE2\x82\xAC", "", 3},  // € is not in the code page
        {"\x80", "", 1},          // junk byte
        {"\xFF", "", 1},
        {"\x1B[12\x01", "", 4},  // broken sequence: dropped up to the odd byte
        {"\x1Bx", ext(45), 2},   // Alt-X, as the PC keyboard gives it
        {"\x1BQ", ext(16), 2},   // Alt-Q
        {"\x1Bm", ext(50), 2},   // Alt-M
        {"\x1B"
         "1",
         ext(120), 2},  // Alt-1
        {"\x1B"
         "0",
         ext(129), 2},              // Alt-0
        {"\x1B\x1B[A", "\x1B", 1},  // Esc, then the Up key
        {"\x1B-", "\x1B", 1},       // Esc, then the minus key
    };
    for (const Case& c : cases) {
        for (bool complete : {false, true}) {
            DecodedKey k = decodeKey(c.bytes, complete);
            // For longer inputs the message leaves off the first byte, so the Esc of a sequence is
            // not sent raw to whoever reads the failure.
            EXPECT_EQ(k.key, c.key) << "bytes of length " << c.bytes.size() << ": "
                                    << (c.bytes.size() > 1 ? c.bytes.substr(1) : c.bytes);
            EXPECT_EQ(k.used, c.used) << c.bytes.substr(1);
        }
    }
}

// With complete false these inputs could still grow, so nothing is taken. With complete true
// "\x1B[" ends as the Esc key with 1 byte used, and the "[" is left to be decoded as a key of its
// own.
TEST(KeyDecoder, IncompleteSequencesWaitOrEndAsFarAsTheyGo) {
    struct Case {
        std::string bytes;
        std::string keyWhenComplete;
        std::size_t usedWhenComplete;
    } cases[] = {
        {"\x1B", "\x1B", 1},                                                  // the lone Esc key
        {"\x1B[", "\x1B", 1},  {"\x1B[1", "\x1B", 1}, {"\x1BO", ext(24), 2},  // Alt-O
        {"\x1B[[", "\x1B", 1}, {"\xC3", "", 1},       {"\xE2\x94", "", 1},
    };
    for (const Case& c : cases) {
        DecodedKey waiting = decodeKey(c.bytes, false);
        EXPECT_EQ(waiting.key, "");
        EXPECT_EQ(waiting.used, 0u);
        DecodedKey ended = decodeKey(c.bytes, true);
        EXPECT_EQ(ended.key, c.keyWhenComplete);
        EXPECT_EQ(ended.used, c.usedWhenComplete);
    }
    // A broken UTF-8 sequence need not wait for more bytes.
    EXPECT_EQ(decodeKey("\xE2x", false).used, 1u);
    // Empty input uses 0 bytes even when complete, so a loop over the decoder has to stop on empty
    // input by itself.
    EXPECT_EQ(decodeKey("", true).used, 0u);
}

TEST(KeyDecoder, JunkNeverStallsOrCrashes) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(20261222);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        int length = 1 + static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) {
            // About a third of the bytes are Esc, so that sequences start, break off and follow
            // each other often.
            bytes += random() % 3 == 0 ? '\x1B' : static_cast<char>(random() % 256);
        }
        std::string_view rest = bytes;
        while (!rest.empty()) {
            DecodedKey k = decodeKey(rest, true);
            // An assertion that ends the test is needed here: with used 0 the loop would never
            // finish, and remove_prefix must not be given more than what is left.
            ASSERT_GT(k.used, 0u);
            ASSERT_LE(k.used, rest.size());
            ASSERT_LE(k.key.size(), 2u);
            if (k.key.size() == 2) {
                ASSERT_EQ(k.key[0], '\0');
            }
            rest.remove_prefix(k.used);
        }
    }
}

}  // namespace

// How an existing report file's end is judged before appending, and the CSV fields of the
// UTF-8 KINSCOPE.DTA.
#include "platform/report_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr ReportEncoding CP437 = ReportEncoding::Cp437;
constexpr ReportEncoding UTF8 = ReportEncoding::Utf8;

TEST(ExistingEnd, IsJudgedByTheEncodingAppendedIn) {
    const std::string longLine(300, 'y');
    struct Case {
        const char* what;
        std::string tail;
        bool wholeFile;
        ReportEncoding encoding;
        ExistingEnd expected;
    };
    const Case cases[] = {
        {"empty file", "", true, UTF8, {}},
        {"plain ASCII line either way", "SMITH\r\n", true, CP437, {}},
        {"code page 437: cut at the first mark near the end",
         "old\r\n\x1A\x1A",
         true,
         CP437,
         {2, false, false}},
        {"code page 437: a mark too far from the end stays", "x\x1A" + longLine, true, CP437, {}},
        {"code page 437: LF without CR is not ours", "SMITH\n", true, CP437, {0, false, true}},
        {"code page 437: UTF-8 letters are not ours",
         "M\xC3\x9CLLER\r\n",
         true,
         CP437,
         {0, false, true}},
        {"code page 437: its own letters", "M\x9ALLER\r\n", true, CP437, {}},
        {"UTF-8: byte 26 is text, not a mark", "a\x1A\n", true, UTF8, {}},
        {"UTF-8: a two-byte letter cut after its lead", "M\xC3", true, UTF8, {1, true, false}},
        {"UTF-8: a line-drawing character cut after two bytes",
         "ab\n\xE2\x94",
         true,
         UTF8,
         {2, true, false}},
        {"UTF-8: a four-byte character cut after three",
         "\n\xF0\x9F\x98",
         true,
         UTF8,
         {3, true, false}},
        {"UTF-8: a whole last character stays", "M\xC3\x9C", true, UTF8, {}},
        {"UTF-8: a stray continuation byte is not UTF-8", "M\x9A", true, UTF8, {0, false, true}},
        {"UTF-8: code page 437 letters are not UTF-8", "M\x9ALLER\n", true, UTF8, {0, false, true}},
        {"UTF-8: CR LF is not ours", "SMITH\r\n", true, UTF8, {0, false, true}},
        {"UTF-8: a cut character before text of the other kind is not cut",
         "\x9A\r\nM\xC3",
         true,
         UTF8,
         {0, false, true}},
        // A tail from inside the file may begin inside a character or after the CR of a line end.
        {"UTF-8 tail starting inside a character", "\x94\x80 line\n", false, UTF8, {}},
        {"code page 437 tail starting after a CR", "\nline\r\n", false, CP437, {}},
        {"UTF-8 tail starting at a stray byte after a whole character",
         "\x9A\x9A\x9A\x9A\n",
         false,
         UTF8,
         {0, false, true}},
        {"the same bytes as the whole file start inside no character",
         "\x94\x80 line\n",
         true,
         UTF8,
         {0, false, true}},
    };
    for (const Case& c : cases) {
        const ExistingEnd end = judgeExistingEnd(c.tail, c.wholeFile, c.encoding);
        EXPECT_EQ(end.cut, c.expected.cut) << c.what;
        EXPECT_EQ(end.partialCharacter, c.expected.partialCharacter) << c.what;
        EXPECT_EQ(end.otherEncoding, c.expected.otherEncoding) << c.what;
    }
}

TEST(CsvField, IsQuotedOnlyWhenItHoldsACommaAQuoteOrALineEnd) {
    struct Case {
        std::string field;
        std::string written;
    };
    const Case cases[] = {
        {" SMITH, John   ", "\" SMITH, John   \""},
        {" Alice \"Al\" Lee", "\" Alice \"\"Al\"\" Lee\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"  1234", "  1234"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string record = "x,";
        appendCsvField(record, c.field);
        EXPECT_EQ(record, "x," + c.written) << c.field;
    }
}

}  // namespace

#pragma once
// The encodings of the report files KINSCOPE.OUT, KINSCOPE.DTA and LPT1.PRN: code page 437
// with CR LF line ends as the program makes its lines, or (--utf8) UTF-8 with LF line ends.
#include <cstddef>
#include <string>
#include <string_view>

enum class ReportEncoding { Cp437, Utf8 };

// The part of an existing report file that is read to judge its end and its encoding, so a
// file of any size opens as fast as a small one.
inline constexpr std::size_t END_CHECK_BYTES = 64 * 1024;
// In code page 437 an end-of-file mark (0x1A) within the last this many bytes ends the text.
inline constexpr std::size_t END_MARK_WINDOW = 256;

// The bytes to write for text made in code page 437 with CR LF line ends. In UTF-8 each
// character becomes its Unicode form and CR LF becomes LF; control bytes such as the form
// feed and the condensed-print codes stay as they are.
std::string encodeReportText(std::string_view cp437, ReportEncoding encoding);

// How an existing report file is to be appended to.
struct ExistingEnd {
    std::size_t cut = 0;            // bytes to cut off its end first
    bool partialCharacter = false;  // UTF-8: the cut is a character the file ends inside
    bool otherEncoding = false;     // it holds text of the other encoding: not appended to
};
// Judges the last bytes of an existing file (its last END_CHECK_BYTES; all of it when
// wholeFile). Code page 437: writing starts at the first end-of-file mark within the last
// END_MARK_WINDOW bytes. UTF-8 has no end-of-file mark; a file that ends inside a character (a
// disk that filled up mid-write) has that character cut off. What stays is of the other
// encoding when it holds, for UTF-8, bytes that are not UTF-8 or CR LF line ends; for code page
// 437, UTF-8 sequences or LF line ends without CR. Plain ASCII without line ends is either.
ExistingEnd judgeExistingEnd(std::string_view tail, bool wholeFile, ReportEncoding encoding);

// Appends one field of an RFC 4180 record: as it stands, or in double quotes with its quotes
// doubled when it holds a comma, a double quote or a line end.
void appendCsvField(std::string& record, std::string_view field);

// "code page 437" or "UTF-8", as the messages name them.
const char* encodingName(ReportEncoding encoding);

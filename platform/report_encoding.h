#pragma once
// The encodings of the report files KINSCOPE.OUT, KINSCOPE.DTA and LPT1.PRN: code page 437
// with CR LF line ends as the program makes its lines, or (--utf8) UTF-8 with LF line ends.
#include <string>
#include <string_view>

enum class ReportEncoding { Cp437, Utf8 };

// The bytes to write for text made in code page 437 with CR LF line ends. In UTF-8 each
// character becomes its Unicode form and CR LF becomes LF; control bytes such as the form
// feed and the condensed-print codes stay as they are.
std::string encodeReportText(std::string_view cp437, ReportEncoding encoding);
// True when text already in a file is of the other encoding, so appending would mix the two:
// for UTF-8, bytes that are not UTF-8 or CR LF line ends; for code page 437, UTF-8 sequences
// or LF line ends without CR. Plain ASCII without line ends is either.
bool holdsOtherEncoding(std::string_view existing, ReportEncoding encoding);
// "code page 437" or "UTF-8", as the messages name them.
const char* encodingName(ReportEncoding encoding);

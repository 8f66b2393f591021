#include "platform/report_encoding.h"

#include "platform/cp437.h"

namespace {

constexpr char CARRIAGE_RETURN = '\r';
constexpr char LINE_FEED = '\n';
constexpr char END_OF_FILE_MARK = 0x1A;
constexpr char CSV_QUOTE = '"';
constexpr unsigned char FIRST_NON_ASCII = 0x80;
constexpr std::size_t LONGEST_UTF8_TAIL = 3;  // continuation bytes after a lead byte

bool hasNonAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= FIRST_NON_ASCII) return true;
    }
    return false;
}

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool validUtf8(std::string_view text) {
    while (!text.empty()) {
        std::size_t used = 0;
        if (!decodeUtf8(text, used)) return false;
        text.remove_prefix(used);
    }
    return true;
}

// Line ends of the text: whether a CR LF and whether a bare LF occur.
struct LineEnds {
    bool crLf = false;
    bool bareLf = false;
};

LineEnds lineEnds(std::string_view text) {
    LineEnds ends;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != LINE_FEED) continue;
        // A CR counts only directly before the LF, so an LF at index 0 is bare.
        if (i > 0 && text[i - 1] == CARRIAGE_RETURN)
            ends.crLf = true;
        else
            ends.bareLf = true;
    }
    return ends;
}

bool holdsOtherEncoding(std::string_view existing, ReportEncoding encoding) {
    const LineEnds ends = lineEnds(existing);
    const bool nonAscii = hasNonAscii(existing);
    if (encoding == ReportEncoding::Utf8) return ends.crLf || (nonAscii && !validUtf8(existing));
    // ASCII is valid UTF-8 too, so without nonAscii plain text would be refused here. The bytes C3
    // A9 count as UTF-8, though code page 437 could also hold them.
    return ends.bareLf || (nonAscii && validUtf8(existing));
}

// A tail that starts inside the file may start inside a character or just after the CR of a
// line end; those first bytes say nothing about the encoding and are not judged.
std::string_view fromWholeCharacter(std::string_view tail) {
    std::size_t skip = 0;
    while (skip < LONGEST_UTF8_TAIL && skip < tail.size() && isContinuation(tail[skip])) ++skip;
    if (skip == 0 && !tail.empty() && tail.front() == LINE_FEED) skip = 1;
    return tail.substr(skip);
}

// The bytes of a UTF-8 character the text ends inside: a lead byte and fewer continuation
// bytes than it asks for; 0 when the text ends with a whole character (or with bytes that
// are no character at all).
std::size_t partialCharacterBytes(std::string_view text) {
    std::size_t back = 0;
    while (back < LONGEST_UTF8_TAIL && back < text.size() &&
           isContinuation(text[text.size() - 1 - back]))
        ++back;
    if (back == text.size()) return 0;
    const std::size_t present = back + 1;
    const auto lead = static_cast<unsigned char>(text[text.size() - present]);
    return utf8SequenceLength(lead) > present ? present : 0;
}

}  // namespace

std::string encodeReportText(std::string_view cp437, ReportEncoding encoding) {
    if (encoding == ReportEncoding::Cp437) return std::string(cp437);
    std::string lfOnly;
    lfOnly.reserve(cp437.size());
    for (std::size_t i = 0; i < cp437.size(); ++i) {
        const bool crBeforeLf =
            cp437[i] == CARRIAGE_RETURN && i + 1 < cp437.size() && cp437[i + 1] == LINE_FEED;
        // Only the CR of a CR LF pair is dropped; a lone CR, or one ending the text, stays.
        if (!crBeforeLf) lfOnly += cp437[i];
    }
    return cp437ToUtf8(lfOnly);
}

ExistingEnd judgeExistingEnd(std::string_view tail, bool wholeFile, ReportEncoding encoding) {
    ExistingEnd end;
    if (encoding == ReportEncoding::Cp437) {
        const std::size_t window =
            tail.size() > END_MARK_WINDOW ? tail.size() - END_MARK_WINDOW : 0;
        const std::size_t mark = tail.find(END_OF_FILE_MARK, window);
        if (mark != std::string_view::npos) end.cut = tail.size() - mark;
    } else {
        end.cut = partialCharacterBytes(tail);
        end.partialCharacter = end.cut > 0;
    }
    std::string_view kept = tail.substr(0, tail.size() - end.cut);
    if (!wholeFile) kept = fromWholeCharacter(kept);
    if (holdsOtherEncoding(kept, encoding)) return ExistingEnd{0, false, true};
    return end;
}

void appendCsvField(std::string& record, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        record += field;
        return;
    }
    record += CSV_QUOTE;
    for (char c : field) {
        if (c == CSV_QUOTE) record += CSV_QUOTE;
        record += c;
    }
    record += CSV_QUOTE;
}

const char* encodingName(ReportEncoding encoding) {
    return encoding == ReportEncoding::Utf8 ? "UTF-8" : "code page 437";
}

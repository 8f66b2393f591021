/*
 * Converts report text to the encoding a file is written in, and tells from a file's existing
 * bytes whether appending would mix encodings. That test combines a scan of the line ends with a
 * UTF-8 check of the bytes from 0x80 up. Empty text fits either encoding.
 */
#include "platform/report_encoding.h"

#include "platform/cp437.h"

namespace {

constexpr char CARRIAGE_RETURN = '\r';
constexpr char LINE_FEED = '\n';
constexpr unsigned char FIRST_NON_ASCII = 0x80;

bool hasNonAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= FIRST_NON_ASCII) return true;
    }
    return false;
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

bool holdsOtherEncoding(std::string_view existing, ReportEncoding encoding) {
    const LineEnds ends = lineEnds(existing);
    const bool nonAscii = hasNonAscii(existing);
    if (encoding == ReportEncoding::Utf8) return ends.crLf || (nonAscii && !validUtf8(existing));
    // ASCII is valid UTF-8 too, so without nonAscii plain text would be refused here. The bytes C3
    // A9 count as UTF-8, though code page 437 could also hold them.
    return ends.bareLf || (nonAscii && validUtf8(existing));
}

const char* encodingName(ReportEncoding encoding) {
    return encoding == ReportEncoding::Utf8 ? "UTF-8" : "code page 437";
}

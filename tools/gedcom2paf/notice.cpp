/*
 * Makes, words and sorts notices. Quoted text and tags are turned from code page 437 into UTF-8 as
 * a notice is made, so message() only has to join strings.
 */
#include "tools/gedcom2paf/notice.h"

#include <algorithm>

#include "platform/cp437.h"

std::string atLine(int lineNumber, const std::string& text) {
    return "line " + std::to_string(lineNumber) + ": " + text;
}

std::string Notice::message() const {
    std::string out = line > 0 ? atLine(line, text) : text;
    if (!person.empty()) out += " (" + person + ")";
    return out;
}

Notice lineNotice(int line, std::string_view cp437Text) {
    Notice notice;
    notice.line = line;
    notice.text = cp437ToUtf8(cp437Text);
    return notice;
}

Notice droppedNotice(int line, const std::string& tag, std::string_view unit,
                     std::string_view cp437Text) {
    Notice notice = lineNotice(line, cp437Text);
    notice.group = cp437ToUtf8(tag);
    notice.unit = std::string(unit);
    return notice;
}

void sortByLine(std::vector<Notice>& notices) {
    std::stable_sort(notices.begin(), notices.end(), [](const Notice& a, const Notice& b) {
        if ((a.line == 0) != (b.line == 0)) return b.line == 0;
        return a.line < b.line;
    });
}

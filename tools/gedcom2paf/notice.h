#pragma once
// One thing the builder could not carry over as it stood in the file: where it was, what
// happened, and whose record it belongs to. Texts are UTF-8, as the summary prints them.
#include <string>
#include <string_view>
#include <vector>

struct Notice {
    int line = 0;        // the line of the file; 0 when it is about no one line
    std::string text;    // "date \"sometime\" not understood: left out"
    std::string group;   // a kind of line the database has no place for ("AFN"), summed up
    std::string unit;    // with a group: what is counted, "line" or "record"
    std::string person;  // the person or the partners of the family the line belongs to

    // "line N: text (person)"
    std::string message() const;
};

// A notice whose text quotes the file's code-page-437 text.
Notice lineNotice(int line, std::string_view cp437Text);
// A line or record of a kind the database has no place for, counted under its tag.
Notice droppedNotice(int line, const std::string& tag, std::string_view unit,
                     std::string_view cp437Text);

// "line N: text"
std::string atLine(int lineNumber, const std::string& text);

// The notices in line order, those about no line at the end.
void sortByLine(std::vector<Notice>& notices);

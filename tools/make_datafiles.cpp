// Builds the supplied KINSCOPE.CFN and KINSCOPE.HLP from their readable sources.
//
//   make-datafiles CFN_SOURCE HLP_SOURCE OUTPUT_DIRECTORY
//
// CFN source: one record a line, "NNN|text"; lines starting with "#" and empty lines are
// skipped; records not listed are written as blanks. Every record is 79 bytes, blank-padded.
// HLP source: "@page NN title" starts a page, and exactly 21 text lines follow it; lines before
// the first page starting with "#" are comments. The help file gets CR LF line ends, a first
// line with the page count in its 4th and 5th characters, and a marker line "*NN" per page.
// Any fault in a source stops the build with a message naming the file and line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t RECORD_LENGTH = 79;
constexpr int MIN_RECORDS = 160;
constexpr int MARKER_RECORD = 80;
constexpr const char* MARKER = "***";
constexpr int FIRST_TEXT_RECORD = 5;
constexpr int HELP_PAGE_LINES = 21;
constexpr std::size_t HELP_LINE_WIDTH = 80;
constexpr int HELP_PAGE_COUNT = 10;
constexpr const char* PAGE_DIRECTIVE = "@page ";
constexpr const char* CRLF = "\r\n";

struct SourceError : std::runtime_error {
    SourceError(const std::string& file, int line, const std::string& what)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
};

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The texts are shown as code-page-437 bytes, so the sources keep to printable ASCII.
void checkPrintable(const std::string& file, int line, const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c > 0x7E)
            throw SourceError(file, line, "character outside printable ASCII");
    }
}

std::string buildConfiguration(const std::string& path) {
    std::map<int, std::string> records;
    const auto lines = readLines(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        if (line.empty() || line.front() == '#') continue;
        const auto bar = line.find('|');
        if (bar == std::string::npos || bar == 0) {
            throw SourceError(path, lineNumber, "expected NNN|text");
        }
        int number = 0;
        for (std::size_t k = 0; k < bar; ++k) {
            if (line[k] < '0' || line[k] > '9')
                throw SourceError(path, lineNumber, "bad record number");
            number = number * 10 + (line[k] - '0');
            if (number > 9999) throw SourceError(path, lineNumber, "record number too large");
        }
        if (number < FIRST_TEXT_RECORD) {
            throw SourceError(path, lineNumber, "records 1-4 hold the settings and stay blank");
        }
        const std::string text = line.substr(bar + 1);
        checkPrintable(path, lineNumber, text);
        if (text.size() > RECORD_LENGTH) {
            throw SourceError(path, lineNumber,
                              "record " + std::to_string(number) +
                                  " is longer than 79 characters (" + std::to_string(text.size()) +
                                  ")");
        }
        if (!records.emplace(number, text).second) {
            throw SourceError(path, lineNumber,
                              "record " + std::to_string(number) + " given twice");
        }
    }
    const auto marker = records.find(MARKER_RECORD);
    if (marker == records.end() || marker->second.rfind(MARKER, 0) != 0) {
        throw std::runtime_error(path + ": record 80 must begin with ***");
    }
    int count = MIN_RECORDS;
    if (!records.empty() && records.rbegin()->first > count) count = records.rbegin()->first;
    std::string bytes;
    for (int n = 1; n <= count; ++n) {
        std::string record = records.count(n) ? records[n] : std::string();
        record.resize(RECORD_LENGTH, ' ');
        bytes += record;
    }
    return bytes;
}

// Page numbers and the page count fill two characters: "01" .. "99".
std::string twoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

std::string buildHelp(const std::string& path) {
    struct Page {
        std::string title;
        std::vector<std::string> lines;
        int startLine = 0;
    };
    std::vector<Page> pages;
    const auto lines = readLines(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        if (line.rfind(PAGE_DIRECTIVE, 0) == 0) {
            const std::string rest = line.substr(std::string(PAGE_DIRECTIVE).size());
            const int number = std::atoi(rest.c_str());
            if (number != static_cast<int>(pages.size()) + 1) {
                throw SourceError(path, lineNumber, "pages must be numbered 1, 2, 3 ... in order");
            }
            const auto blank = rest.find(' ');
            pages.push_back(
                {blank == std::string::npos ? "" : rest.substr(blank + 1), {}, lineNumber});
            continue;
        }
        if (pages.empty()) {
            if (line.empty() || line.front() == '#') continue;
            throw SourceError(path, lineNumber, "text before the first @page");
        }
        checkPrintable(path, lineNumber, line);
        if (line.size() > HELP_LINE_WIDTH) {
            throw SourceError(path, lineNumber, "help line longer than 80 characters");
        }
        // The viewer takes any line beginning with "*" for a page marker.
        if (!line.empty() && line.front() == '*') {
            throw SourceError(path, lineNumber, "a help line must not begin with *");
        }
        pages.back().lines.push_back(line);
    }
    if (static_cast<int>(pages.size()) != HELP_PAGE_COUNT) {
        throw std::runtime_error(path + ": " + std::to_string(pages.size()) +
                                 " help pages, expected " + std::to_string(HELP_PAGE_COUNT));
    }
    std::string bytes = "HLP" + twoDigits(HELP_PAGE_COUNT) + " KINSCOPE help pages" + CRLF;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const Page& page = pages[n];
        if (static_cast<int>(page.lines.size()) != HELP_PAGE_LINES) {
            throw SourceError(path, page.startLine,
                              "help page " + std::to_string(n + 1) + " has " +
                                  std::to_string(page.lines.size()) + " lines, expected 21");
        }
        bytes += "*" + twoDigits(static_cast<int>(n) + 1) + " " + page.title + CRLF;
        for (const std::string& line : page.lines) bytes += line + CRLF;
    }
    return bytes;
}

void writeFile(const std::string& path, const std::string& bytes) {
    // Written beside the target and renamed, so a failed run never leaves half a file.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        throw std::runtime_error("cannot rename " + temporary + " to " + path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make-datafiles CFN_SOURCE HLP_SOURCE OUTPUT_DIRECTORY\n";
        return 2;
    }
    try {
        const std::string configuration = buildConfiguration(argv[1]);
        const std::string help = buildHelp(argv[2]);
        const std::string directory = argv[3];
        writeFile(directory + "/KINSCOPE.CFN", configuration);
        writeFile(directory + "/KINSCOPE.HLP", help);
    } catch (const std::exception& e) {
        std::cerr << "make-datafiles: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

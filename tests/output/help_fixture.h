#pragma once
// Small KINSCOPE.HLP and KINSCOPE.CFN files for the viewer and the menus that call it.
#include <string>
#include <vector>

#include "core/configuration.h"
#include "output/help_viewer.h"
#include "tests/support/test_program.h"

// The text line k (from 1) of help page n.
inline std::string helpLine(int page, int k) {
    return "page " + std::to_string(page) + " line " + std::to_string(k);
}

// A help file whose first line claims pageCount pages and that holds the pages given, each
// with the number of text lines given (21 for a complete page).
inline std::string helpFile(int pageCount, const std::vector<int>& linesOfPage) {
    std::string count = std::to_string(pageCount);
    if (count.size() < 2) count.insert(0, "0");
    std::string bytes = "HLP" + count + " help pages\r\n";
    for (std::size_t n = 1; n <= linesOfPage.size(); ++n) {
        std::string number = std::to_string(n);
        if (number.size() < 2) number.insert(0, "0");
        bytes += "*" + number + "\r\n";
        for (int k = 1; k <= linesOfPage[n - 1]; ++k) {
            bytes += helpLine(static_cast<int>(n), k) + "\r\n";
        }
    }
    return bytes;
}

inline std::string completeHelpFile(int pages) {
    return helpFile(pages, std::vector<int>(static_cast<std::size_t>(pages), HELP_PAGE_LINES));
}

// A valid KINSCOPE.CFN of blank records, with the given texts in their records.
inline void writeConfiguration(const TempDir& dir,
                               const std::vector<std::pair<int, std::string>>& texts) {
    constexpr int RECORDS = 160;
    std::string bytes(static_cast<std::size_t>(RECORDS * CFN_RECORD_LENGTH), ' ');
    auto put = [&](int record, const std::string& text) {
        bytes.replace(static_cast<std::size_t>((record - 1) * CFN_RECORD_LENGTH), text.size(),
                      text);
    };
    put(CFN_MARKER_RECORD, "***");
    for (const auto& [record, text] : texts) put(record, text);
    dir.write(CFN_FILE_NAME, bytes);
}

// The manual pages: each renders without a warning and names every option its program's
// usage text gives.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "tests/app/tmux_session.h"

namespace {

struct ManPage {
    const char* program;
    const char* page;
};

constexpr ManPage PAGES[] = {
    {"kinscope", "man/kinscope.1"},         {"kinscope-replay", "man/kinscope-replay.1"},
    {"gedcom2paf", "man/gedcom2paf.1"},     {"paf2gedcom", "man/paf2gedcom.1"},
    {"kinscope-pdf", "man/kinscope-pdf.1"}, {"kinscope-chart", "man/kinscope-chart.1"},
};

std::string readSource(const std::string& relative) {
    std::ifstream in(sourcePath(relative), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The page's text with roff's escaped hyphens as plain ones.
std::string plainHyphens(std::string text) {
    // Each pass searches on from the hyphen it has just put in, and every replacement shortens the
    // text, so the loop ends. For example, \-\-help becomes --help.
    for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) {
        text.replace(at, 2, "-");
    }
    return text;
}

TEST(ManPages, RenderWithoutWarnings) {
    for (const ManPage& man : PAGES) {
        SCOPED_TRACE(man.page);
        // An unreadable file also comes back as an empty string, so a missing page fails here,
        // before groff runs.
        ASSERT_FALSE(readSource(man.page).empty());
        // The option -z drops the formatted output and 2>&1 brings the warnings into the captured
        // text, so the exact match below holds only with no warning and exit status 0.
        std::string out = runCommand("groff -man -ww -z " + shellQuote(sourcePath(man.page)) +
                                     " 2>&1; echo \"status=$?\"");
        EXPECT_EQ(out, "status=0\n");
    }
}

TEST(ManPages, NameEveryOptionOfTheUsageText) {
    const std::regex option("--[a-z0-9][a-z0-9-]*");
    for (const ManPage& man : PAGES) {
        SCOPED_TRACE(man.program);
        // With /dev/null as input, a program that reads its standard input gets end of file
        // instead of waiting.
        std::string usage =
            runCommand(shellQuote(binaryPath(man.program)) + " --help 2>&1 </dev/null");
        std::string page = plainHyphens(readSource(man.page));
        // Counted because a usage text without options would otherwise pass the loop unchecked.
        int options = 0;
        for (std::sregex_iterator it(usage.begin(), usage.end(), option), end; it != end; ++it) {
            ++options;
            EXPECT_NE(page.find(it->str()), std::string::npos) << it->str();
        }
        EXPECT_GT(options, 0) << usage;
    }
}

}  // namespace

#pragma once
// The help viewer over KINSCOPE.HLP.
#include <cstddef>
#include <string>
#include <vector>

#include "core/run_options.h"
#include "output/answer.h"

struct OutputContext;

inline constexpr int HELP_PAGE_LINES = 21;  // screen rows 2..22

// KINSCOPE.HLP read line by line: its lines and the next one to read.
struct HelpText {
    std::vector<std::string> lines;
    std::size_t next = 0;
    bool atEnd() const { return next >= lines.size(); }
    std::string readLine();  // the next line; empty once the file has ended
};

// Runs the viewer from the wanted page; returns when the user leaves it, with the colours set
// to textColor, backgroundColor and borderColor.
void showHelp(OutputContext& p, int wantedPage);
// Shows the title, the next 21 lines of the file (blank rows where it has ended) and the two
// key hints, then reads one key and returns it.
Answer showHelpPage(OutputContext& p, HelpText& text, int pageShown, int pageCount);

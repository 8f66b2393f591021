#pragma once
// The lines of the OUTPUT OPTIONS and SYSTEM OPTIONS boxes and the output-options descriptions.
#include <array>
#include <string>

struct OutputContext;

struct OptionLines {
    std::string outputTop;                // 30 characters
    std::array<std::string, 11> items{};  // items 1..10: label + character 179 (29 characters)
    std::string outputBottom;             // 30 characters
    std::string hint;                     // 30 characters
    std::string systemTop;                // 22 characters
    std::string dataDrive, outputDrive, freeMemory;  // 22 characters each
    std::string notesLine;                           // 68 characters; empty when notesMode is 0
    std::array<std::string, 11> descriptions{};      // items 1..10, each cut to 80 characters
};

OptionLines buildOptionLines(OutputContext& p);

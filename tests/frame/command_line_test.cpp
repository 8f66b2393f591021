/*
 * Checks how program arguments are sorted into an action, the UTF-8 flag, operands and a problem
 * text, and how operands become run options. parseCommandLine takes the largest number of operands
 * and, if wanted, a callback for the caller's own options. applyFolderOperands then carries the
 * parsed line over into RunOptions.
 */
#include "frame/command_line.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

TEST(CommandLine, KinscopeArguments) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        bool utf8;
        std::vector<std::string> operands;
        std::string problem;
    };
    // Help wins even after an unknown option. A refusal keeps the operands accepted before it:
    // with a limit of 2, "a", "b", "c" leaves the first two and names "c". After "--" even
    // "--utf8" is an operand.
    const Case cases[] = {
        {{}, Action::Run, false, {}, ""},
        {{"/srv/paf"}, Action::Run, false, {"/srv/paf"}, ""},
        {{"--utf8", "My Family", "out"}, Action::Run, true, {"My Family", "out"}, ""},
        {{"paf", "--utf8"}, Action::Run, true, {"paf"}, ""},
        {{"--help"}, Action::Help, false, {}, ""},
        {{"paf", "--version"}, Action::Version, false, {}, ""},
        {{"--bogus", "--help"}, Action::Help, false, {}, ""},
        {{"--bogus"}, Action::Refuse, false, {}, "unknown option --bogus"},
        {{"-h"}, Action::Refuse, false, {}, "unknown option -h"},
        {{"--utf-8"}, Action::Refuse, false, {}, "unknown option --utf-8"},
        {{"a", "b", "c"}, Action::Refuse, false, {"a", "b"}, "too many arguments: c"},
        {{""}, Action::Refuse, false, {}, "an empty folder name"},
        {{"--", "--utf8", "-"}, Action::Run, false, {"--utf8", "-"}, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments, 2);
        std::string shown;
        // The brackets make an empty argument visible in a failure message, as "[]".
        for (const std::string& a : c.arguments) shown += "[" + a + "]";
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.utf8, c.utf8) << shown;
        EXPECT_EQ(line.operands, c.operands) << shown;
        EXPECT_EQ(line.problem, c.problem) << shown;
    }
}

TEST(CommandLine, OptionsOfTheCallerAndFolderOperands) {
    std::string seen;
    // False means the option is not the callback's, and the parser reports it as unknown. True
    // means it was taken, though a text left in problem still refuses the line. The prefix has
    // seven characters, so substr(7) is the value, empty for "--date=".
    auto dateOption = [&seen](const std::string& option, std::string& problem) {
        if (!option.starts_with("--date=")) return false;
        seen = option.substr(7);
        if (seen.empty()) problem = "bad date";
        return true;
    };
    CommandLine line =
        parseCommandLine({"--date=2024-01-02", "script", "paf", "out"}, 3, dateOption);
    EXPECT_EQ(line.action, Action::Run);
    EXPECT_EQ(seen, "2024-01-02");
    RunOptions options;
    // Operand 0 is the script, so the folders start at index 1.
    applyFolderOperands(options, line, 1);
    EXPECT_EQ(options.dataPath, "paf");
    EXPECT_EQ(options.outputPath, "out");

    line = parseCommandLine({"--date=", "script"}, 3, dateOption);
    EXPECT_EQ(line.action, Action::Refuse);
    EXPECT_EQ(line.problem, "bad date");
    EXPECT_EQ(parseCommandLine({"--memory=5"}, 3, dateOption).problem, "unknown option --memory=5");

    // Without operands both paths stay unset, and the UTF-8 flag is still carried over.
    RunOptions none;
    applyFolderOperands(none, parseCommandLine({"--utf8"}, 2));
    EXPECT_TRUE(none.utf8);
    EXPECT_FALSE(none.dataPath);
    EXPECT_FALSE(none.outputPath);
}

}  // namespace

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
        {{"--\x1B]0;x\a\xFF"}, Action::Refuse, false, {}, "unknown option --\\x1B]0;x\\x07\\xFF"},
        {{"a", "b", "c"}, Action::Refuse, false, {"a", "b"}, "too many arguments: c"},
        {{"a", "b", "\r\xC3"}, Action::Refuse, false, {"a", "b"}, "too many arguments: \\x0D\\xC3"},
        {{""}, Action::Refuse, false, {}, "an empty folder name"},
        {{"--", "--utf8", "-"}, Action::Run, false, {"--utf8", "-"}, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments, 2);
        std::string shown;
        for (const std::string& a : c.arguments) shown += "[" + a + "]";
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.utf8, c.utf8) << shown;
        EXPECT_EQ(line.operands, c.operands) << shown;
        EXPECT_EQ(line.problem, c.problem) << shown;
    }
}

TEST(CommandLine, OptionsOfTheCallerAndFolderOperands) {
    std::string seen;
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
    EXPECT_EQ(applyFolderOperands(options, line, 1), "");
    EXPECT_EQ(options.dataPath, "paf");
    EXPECT_EQ(options.outputPath, "out");

    line = parseCommandLine({"--date=", "script"}, 3, dateOption);
    EXPECT_EQ(line.action, Action::Refuse);
    EXPECT_EQ(line.problem, "bad date");
    EXPECT_EQ(parseCommandLine({"--memory=5"}, 3, dateOption).problem, "unknown option --memory=5");

    RunOptions none;
    EXPECT_EQ(applyFolderOperands(none, parseCommandLine({"--utf8"}, 2)), "");
    EXPECT_TRUE(none.utf8);
    EXPECT_FALSE(none.dataPath);
    EXPECT_FALSE(none.outputPath);
}

TEST(CommandLine, FolderNamesAreReadAsUtf8LikeTypedOnes) {
    const std::string notUtf8 =
        " is not valid UTF-8 (folder names are read as UTF-8, as typed ones are)";
    struct Case {
        std::vector<std::string> arguments;  // for kinscope-replay: the script comes first
        std::optional<std::string> dataPath, outputPath;  // as the program keeps them
        std::string problem;
    };
    const Case cases[] = {
        {{"s", "/home/ann/M\xC3\xBCller/paf", "/home/ann/Berichte"},
         "/home/ann/M\x81ller/paf",
         "/home/ann/Berichte",
         ""},
        {{"s",
          "\xC3\x85sa \xC3\x91\xC3\xBA\xC3\xB1"
          "ez",
          "\xE2\x95\x94"
          "box"},
         "\x8Fsa \xA5\xA3\xA4"
         "ez",
         "\xC9"
         "box",
         ""},
        {{"M\xFCller", "paf"}, "paf", std::nullopt, ""},  // the script's name is the host's
        {{"s", "/home/ann/M\xFCller"},
         std::nullopt,
         std::nullopt,
         "the folder name /home/ann/M\\xFCller" + notUtf8},
        {{"s", "paf", "out\xC3"}, "paf", std::nullopt, "the folder name out\\xC3" + notUtf8},
        {{"s",
          "/srv/\xC5\x81\xC3\xB3"
          "d\xC5\xBA"},
         std::nullopt,
         std::nullopt,
         "the folder name /srv/\xC5\x81\xC3\xB3"
         "d\xC5\xBA holds \xC5\x81, a character KINSCOPE "
         "cannot keep in a folder name"},
        // Control characters are shown as codes, never sent to the terminal.
        {{"s", "\x1B[2J\xC2\x9B"},
         std::nullopt,
         std::nullopt,
         "the folder name \\x1B[2J\\xC2\\x9B holds \\xC2\\x9B, a character KINSCOPE cannot keep "
         "in a folder name"},
    };
    for (const Case& c : cases) {
        RunOptions options;
        const std::string problem =
            applyFolderOperands(options, parseCommandLine(c.arguments, 3), 1);
        EXPECT_EQ(problem, c.problem) << c.arguments[1];
        EXPECT_EQ(options.dataPath, c.dataPath) << c.arguments[1];
        EXPECT_EQ(options.outputPath, c.outputPath) << c.arguments[1];
    }
}

}  // namespace

#include "tests/tools/output_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/tmux_session.h"
#include "tests/support/test_program.h"

namespace fs = std::filesystem;

std::vector<OutputKind> ordinaryOutputKinds() {
    return {
        {"a regular file", "echo old >out.x", "out.x", "out.x", "regular file", true},
        {"a link to a file", "mkdir real && echo old >real/doc && ln -s real/doc out.x", "out.x",
         "real/doc", "symbolic link", true},
        {"a link to a new name",
         "mkdir real && ln -s ../real/doc real/link && ln -s real/link out.x", "out.x", "real/doc",
         "symbolic link"},
        {"a named pipe", "mkfifo out.x || exit\ntimeout 60 cat out.x >got &", "out.x", "got",
         "fifo"},
        {"standard output", "", "-", "stdout.txt"},
        {"/dev/stdout on a pipe", "", "/dev/stdout", "stdout.txt", nullptr, false, true},
    };
}

std::vector<OutputKind> deviceOutputKinds() {
    return {
        {"a device node", "mknod out.x c 1 3", "out.x", "", "character special file"},
        {"a full device node", "mknod out.x c 1 7", "out.x", "", "character special file", false,
         false, "cannot write out.x: No space left on device"},
    };
}

void expectEveryKindWritten(const std::string& program, const std::string& replaceOption,
                            const std::string& arguments, const std::vector<OutputKind>& kinds,
                            const std::string& documentStart) {
    for (const OutputKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        TempDir dir;
        std::string tool = shellQuote(program);
        if (kind.existingFile && !replaceOption.empty()) tool += " " + replaceOption;
        tool += " " + arguments + " " + kind.out;
        runCommand("cd " + shellQuote(dir.str()) + " || exit\n" + kind.setUp + "\n{ " + tool +
                   " 2>stderr.txt; echo $? >status.txt; } " + (kind.piped ? "| cat " : "") +
                   ">stdout.txt; wait");
        const std::string err = dir.read("stderr.txt");
        const std::string out = dir.read("stdout.txt");
        if (kind.failure) {
            EXPECT_EQ(dir.read("status.txt"), "1\n");
            EXPECT_NE(err.find(kind.failure), std::string::npos) << err;
        } else {
            ASSERT_EQ(dir.read("status.txt"), "0\n") << err;
            // The summary goes where the document does not.
            const bool onStandardOutput = kind.document == "stdout.txt";
            const std::string& summary = onStandardOutput ? err : out;
            EXPECT_EQ(summary.rfind("wrote ", 0), 0u) << summary;
            EXPECT_EQ(onStandardOutput ? out.find("wrote ") : err.find("wrote "),
                      std::string::npos);
        }
        if (!kind.document.empty()) {
            EXPECT_EQ(dir.read(kind.document).rfind(documentStart, 0), 0u);
        }
        if (kind.typeAfter) {
            EXPECT_EQ(runCommand("cd " + shellQuote(dir.str()) + " && stat -c %F " + kind.out),
                      std::string(kind.typeAfter) + "\n");
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
            EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
        }
    }
}

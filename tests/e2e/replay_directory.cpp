/*
 * Prepares a directory for the headless runner and plays key scripts in it. The constructor lays
 * out the database, the output folder and the configuration; play then runs the program and
 * collects its exit status, screen and errors, after which the files in out/ can be read. play
 * does not empty out/ first, so a test that needs a fresh start takes a new ReplayDirectory.
 */
#include "tests/e2e/replay_directory.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/configuration.h"
#include "tools/gedcom2paf/builder.h"

namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Nothing is escaped, so the text must not contain a single quote.
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

std::string e2eFile(const std::string& name) {
    return fileBytes(sourcePath("tests/e2e/" + name));
}

ReplayDirectory::ReplayDirectory() {
    const std::string data = dir_.str() + "/paf/";
    const std::string out = dir_.str() + "/out/";
    const BuildReport built =
        buildPafDatabase(fileBytes(sourcePath("data/sample/family.ged")), dir_.path() / "paf", {});
    EXPECT_TRUE(built.built) << built.error;
    // Writing a file is what brings the out/ folder into being.
    dir_.write("out/.keep", "");
    // Records 1-3: the data path, the output path and the default colours.
    std::string cfn = fileBytes(binaryPath("data/KINSCOPE.CFN"));
    const std::string settings =
        configurationRecord(data) + configurationRecord(out) + configurationRecord(" 14, 0, 2");
    // Overwrites as many bytes as it inserts, so the later records keep their offsets.
    dir_.write(CFN_FILE_NAME, cfn.replace(0, settings.size(), settings));
    dir_.write("KINSCOPE.HLP", fileBytes(binaryPath("data/KINSCOPE.HLP")));
}

ReplayResult ReplayDirectory::play(const std::string& script) const {
    dir_.write("script.keys", script);
    // The change of directory comes first because the script and both result files are named
    // relative to it.
    const std::string command = "cd " + quoted(dir_.str()) + " && " +
                                quoted(binaryPath("kinscope-replay")) + " --date=" + REPLAY_DATE +
                                " script.keys > screen.txt 2> errors.txt";
    const int raw = std::system(command.c_str());
    ReplayResult result;
    // std::system returns a wait status from which the exit code must be extracted; -1 stands for
    // a run that did not exit normally.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.screen = dir_.read("screen.txt");
    result.errors = dir_.read("errors.txt");
    return result;
}

std::string ReplayDirectory::output(const std::string& name) const {
    return dir_.read("out/" + name);
}

bool ReplayDirectory::hasOutput(const std::string& name) const {
    return dir_.exists("out/" + name);
}

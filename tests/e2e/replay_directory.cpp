#include "tests/e2e/replay_directory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

ReplayResult ReplayDirectory::playWithFileSizeLimit(const std::string& script,
                                                    const std::vector<std::string>& options,
                                                    long limitBytes) const {
    dir_.write("script.keys", script);
    const std::string program = binaryPath("kinscope-replay");
    std::vector<std::string> arguments = {program, std::string("--date=") + REPLAY_DATE};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.emplace_back("script.keys");
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string errors = dir_.str() + "/errors.txt";

    ReplayResult result;
    int screen[2];
    if (::pipe(screen) != 0) return result;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(screen[0]);
        ::close(screen[1]);
        return result;
    }
    if (child == 0) {
        const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const auto limit = static_cast<rlim_t>(limitBytes);
        const struct rlimit sizeLimit = {limit, limit};
        if (errorFile < 0 || ::dup2(screen[1], STDOUT_FILENO) < 0 ||
            ::dup2(errorFile, STDERR_FILENO) < 0 || ::chdir(dir_.str().c_str()) != 0 ||
            ::setrlimit(RLIMIT_FSIZE, &sizeLimit) != 0)
            ::_exit(127);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(screen[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(screen[0], buffer, sizeof buffer)) > 0;)
        result.screen.append(buffer, static_cast<std::size_t>(n));
    ::close(screen[0]);
    int raw = 0;
    ::waitpid(child, &raw, 0);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.errors = dir_.read("errors.txt");
    if (WIFSIGNALED(raw)) result.errors += "ended by signal " + std::to_string(WTERMSIG(raw));
    return result;
}

bool ReplayDirectory::hasWorkingFile(const std::string& name) const {
    return dir_.exists(name);
}

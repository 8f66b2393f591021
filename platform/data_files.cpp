/*
 * Works out the candidate folders from the environment and the running executable, then picks a
 * path for each data file by testing which folder holds it. The current folder is searched through
 * HostFileSystem, which ignores letter case; the other two are tested for the exact name. Paths
 * outside the current folder are converted to code page 437, because HostFileSystem turns each
 * component back into UTF-8.
 */
#include "platform/data_files.h"

#include <cstdlib>
#include <filesystem>

#include "platform/cp437.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* CONFIGURATION_NAME = "KINSCOPE.CFN";
constexpr const char* HELP_NAME = "KINSCOPE.HLP";
constexpr const char* PROGRAM_FOLDER = "kinscope";
constexpr const char* SELF_EXECUTABLE = "/proc/self/exe";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// An error, such as a folder that cannot be searched, counts as absent instead of throwing.
bool present(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string inFolder(const std::string& folder, const char* name) {
    return (fs::path(folder) / name).string();
}

// Makes the user's copy from the installed one; the reason when that fails.
std::string copyInstalled(const DataFolders& folders) {
    // Each step runs only while ec is clear, so the message gives the first failure. A folder that
    // exists already is no error.
    std::error_code ec;
    fs::create_directories(folders.user, ec);
    if (!ec)
        fs::copy_file(inFolder(folders.installed, CONFIGURATION_NAME),
                      inFolder(folders.user, CONFIGURATION_NAME), ec);
    // The installed copy may be read-only; the user's copy keeps the paths and colours.
    if (!ec)
        fs::permissions(inFolder(folders.user, CONFIGURATION_NAME), fs::perms::owner_write,
                        fs::perm_options::add, ec);
    return ec ? "cannot make " + inFolder(folders.user, CONFIGURATION_NAME) + ": " + ec.message()
              : std::string();
}

}  // namespace

DataFolders hostDataFolders(const std::string& currentFolder) {
    DataFolders folders;
    folders.current = currentFolder;
    std::string config = environment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an unset one.
    if (config.empty() || !fs::path(config).is_absolute())
        config = (fs::path(environment("HOME")) / ".config").string();
    folders.user = (fs::path(config) / PROGRAM_FOLDER).string();
    std::error_code ec;
    const fs::path executable = fs::read_symlink(SELF_EXECUTABLE, ec);
    // For /usr/bin/kinscope this gives /usr/bin/../share/kinscope, normalised to
    // /usr/share/kinscope.
    folders.installed =
        (executable.parent_path() / ".." / "share" / PROGRAM_FOLDER).lexically_normal().string();
    return folders;
}

DataFiles locateDataFiles(const DataFolders& folders) {
    DataFiles files;
    const HostFileSystem current(folders.current);
    // Throws FatalError when two entries match the name only by ignoring case.
    if (current.exists(CONFIGURATION_NAME)) {
        files.configuration = CONFIGURATION_NAME;
    } else if (present(inFolder(folders.user, CONFIGURATION_NAME))) {
        files.configuration = utf8ToCp437(inFolder(folders.user, CONFIGURATION_NAME));
    } else if (present(inFolder(folders.installed, CONFIGURATION_NAME))) {
        files.problem = copyInstalled(folders);
        // Set even when the copy failed; problem then holds the reason.
        files.configuration = utf8ToCp437(inFolder(folders.user, CONFIGURATION_NAME));
    } else {
        files.problem = std::string(CONFIGURATION_NAME) + " not found in " + folders.current +
                        ", " + folders.user + " or " + folders.installed;
    }

    if (current.exists(HELP_NAME)) {
        files.help = HELP_NAME;
    } else if (present(inFolder(folders.installed, HELP_NAME))) {
        // The help file is used where it is installed, without a copy.
        files.help = utf8ToCp437(inFolder(folders.installed, HELP_NAME));
    } else if (files.problem.empty()) {
        // Reached only with no configuration problem, so an earlier message is not overwritten.
        files.problem = std::string(HELP_NAME) + " not found in " + folders.current + " or " +
                        folders.installed;
    }
    return files;
}

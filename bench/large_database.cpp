#include "bench/large_database.h"

#include <unistd.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/large_family.h"

namespace fs = std::filesystem;

namespace {

// The directories made by this run, removed when it ends.
struct MadeDirectories {
    std::set<fs::path> paths;
    ~MadeDirectories() {
        // Takes up any removal error, since an exception leaving a destructor would end the
        // program.
        std::error_code ignored;
        for (const fs::path& dir : paths) fs::remove_all(dir, ignored);
    }
};

}  // namespace

fs::path benchDirectory(const char* name) {
    static MadeDirectories made;
    // The process number keeps two runs at once out of each other's work files.
    fs::path dir = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    fs::create_directories(dir);
    made.paths.insert(dir);
    return dir;
}

fs::path builtLargeDatabase(const char* directoryName) {
    static std::map<std::string, fs::path> built;
    auto found = built.find(directoryName);
    if (found != built.end()) return found->second;
    const fs::path dir = benchDirectory(directoryName);
    BuildOptions options;
    options.force = true;
    const BuildReport report = buildPafDatabase(largeFamilyGedcom(LARGE_FAMILY_SIZE), dir, options);
    // Thrown before the path is remembered, so a later call tries the build again.
    if (!report.built) throw std::runtime_error("cannot build " + dir.string());
    return built.emplace(directoryName, dir).first->second;
}

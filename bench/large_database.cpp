#include "bench/large_database.h"

#include <map>
#include <stdexcept>
#include <string>

#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/large_family.h"

namespace fs = std::filesystem;

fs::path benchDirectory(const char* name) {
    const fs::path dir = fs::temp_directory_path() / name;
    fs::create_directories(dir);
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
    if (!report.built) throw std::runtime_error("cannot build " + dir.string());
    return built.emplace(directoryName, dir).first->second;
}

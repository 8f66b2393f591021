// The folders are layers: a source includes only its own folder and the layers below it, so no
// include runs back up and no circle ties the folders together.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lowest first. reports/ and select/ share a level and may not include each other; tools/ may
// be included only by tools/ and bench/, and nothing includes app/ or bench/ but itself.
const std::map<std::string, int> LAYER = {
    {"platform", 0}, {"paf", 1},   {"core", 2}, {"output", 3}, {"identify", 4}, {"reports", 5},
    {"select", 5},   {"frame", 6}, {"app", 7},  {"tools", 7},  {"bench", 7},
};

bool mayInclude(const std::string& from, const std::string& to) {
    if (from == to) return true;
    const auto source = LAYER.find(from);
    const auto target = LAYER.find(to);
    if (source == LAYER.end() || target == LAYER.end()) return false;
    if (to == "tools") return from == "bench";
    return target->second < source->second;
}

std::string topFolder(const std::string& path) {
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Every "..." include of the sources under the layer folders, as "file -> include".
std::vector<std::string> upwardIncludes() {
    const fs::path root = KINSCOPE_SOURCE_DIR;
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    for (const auto& [folder, level] : LAYER) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, m, include)) continue;
                if (!mayInclude(folder, topFolder(m[1].str()))) {
                    found.push_back(fs::relative(entry.path(), root).string() + " -> " +
                                    m[1].str());
                }
            }
        }
    }
    return found;
}

TEST(IncludeLayers, TheRuleItself) {
    EXPECT_TRUE(mayInclude("core", "paf"));
    EXPECT_TRUE(mayInclude("frame", "select"));
    EXPECT_TRUE(mayInclude("bench", "tools"));
    EXPECT_FALSE(mayInclude("paf", "core"));
    EXPECT_FALSE(mayInclude("reports", "select"));
    EXPECT_FALSE(mayInclude("select", "reports"));
    EXPECT_FALSE(mayInclude("app", "tools"));
    EXPECT_FALSE(mayInclude("tools", "bench"));
    EXPECT_FALSE(mayInclude("output", "tests"));
    EXPECT_FALSE(mayInclude("output", ""));  // a header outside every layer
}

TEST(IncludeLayers, NoSourceIncludesAHigherLayer) {
    for (const std::string& bad : upwardIncludes()) ADD_FAILURE() << bad;
}

// Each layer from core/ to frame/ is a library of its own in the build, linked only to the
// libraries of the layers below it, so the linker keeps the same order as the includes.
TEST(IncludeLayers, EachLayerLibraryLinksOnlyLowerLayers) {
    std::ifstream in(fs::path(KINSCOPE_SOURCE_DIR) / "CMakeLists.txt");
    const std::regex layer(R"(^kinscope_layer\((\w+) (\w+)((?: \w+)*)\))");
    std::map<std::string, std::string> folderOf = {{"kinscope_platform", "platform"},
                                                   {"kinscope_paf", "paf"}};
    std::vector<std::string> declared;
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (!std::regex_search(line, m, layer)) continue;
        const std::string folder = m[2].str();
        folderOf[m[1].str()] = folder;
        declared.push_back(folder);
        std::istringstream links(m[3].str());
        for (std::string library; links >> library;) {
            const auto linked = folderOf.find(library);
            if (linked == folderOf.end()) {
                ADD_FAILURE() << folder << " links " << library << ", not a layer below it";
            } else if (!mayInclude(folder, linked->second) || linked->second == folder) {
                ADD_FAILURE() << folder << " links the layer " << linked->second;
            }
        }
    }
    const std::vector<std::string> expected = {"core",    "output", "identify",
                                               "reports", "select", "frame"};
    EXPECT_EQ(declared, expected);
}

}  // namespace

#include "tools/gedcom2paf/paf_writer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr const char* TEMPORARY_SUFFIX = ".gedcom2paf-part";

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

fs::path temporaryPath(const fs::path& dir, const char* name) {
    return dir / (std::string(".") + name + TEMPORARY_SUFFIX);
}

void removeTemporaries(const fs::path& dir) {
    std::error_code ignored;
    for (const char* name : PAF_FILE_NAMES) fs::remove(temporaryPath(dir, name), ignored);
}
}  // namespace

std::vector<std::string> existingPafFiles(const fs::path& dir) {
    std::vector<std::string> found;
    std::error_code error;
    if (!fs::is_directory(dir, error)) return found;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        std::string name = entry.path().filename().string();
        const std::string key = upper(name);
        if (std::any_of(PAF_FILE_NAMES.begin(), PAF_FILE_NAMES.end(),
                        [&](const char* paf) { return key == paf; })) {
            found.push_back(name);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

void writePafImage(const PafImage& image, const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) throw std::runtime_error("cannot create " + dir.string() + ": " + error.message());
    for (std::size_t i = 0; i < PAF_FILE_NAMES.size(); ++i) {
        fs::path part = temporaryPath(dir, PAF_FILE_NAMES[i]);
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(image[i].data(), static_cast<std::streamsize>(image[i].size()));
        out.close();
        if (!out) {
            removeTemporaries(dir);
            throw std::runtime_error("cannot write " + part.string());
        }
    }
    for (const char* name : PAF_FILE_NAMES) {
        fs::rename(temporaryPath(dir, name), dir / name, error);
        if (error) {
            removeTemporaries(dir);
            throw std::runtime_error("cannot rename into " + (dir / name).string() + ": " +
                                     error.message());
        }
    }
}

/*
 * Swaps a whole set of files for a new one and undoes a swap that fails halfway. writePafImage
 * makes the directory, refuses name clashes, writes the new contents under temporary names and
 * then hands over to Replacement. Until that point no old file has been touched, so the errors
 * thrown there report the directory as restored. Replacement notes each rename that succeeded in
 * movedAside_ or placed_; fail() reads those two lists to move things back and to decide what the
 * exception says.
 */
#include "tools/gedcom2paf/paf_writer.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// Both kinds of working file live in the target directory itself, so each rename stays within one
// directory. Their full names never equal a PAF name, so existingPafFiles does not pick up
// leftovers.
constexpr const char* TEMPORARY_SUFFIX = ".gedcom2paf-part";
constexpr const char* OLD_SUFFIX = ".gedcom2paf-old";

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool isPafName(const std::string& name) {
    const std::string key = upper(name);
    return std::any_of(PAF_FILE_NAMES.begin(), PAF_FILE_NAMES.end(),
                       [&](const char* paf) { return key == paf; });
}

fs::path temporaryPath(const fs::path& dir, const std::string& name) {
    return dir / ("." + name + TEMPORARY_SUFFIX);
}

fs::path oldPath(const fs::path& dir, const std::string& name) {
    return dir / ("." + name + OLD_SUFFIX);
}

// Removing a file that does not exist is no error, so this can be called at any stage, however
// many temporaries were written or already renamed.
void removeTemporaries(const fs::path& dir) {
    std::error_code ignored;
    for (const char* name : PAF_FILE_NAMES) fs::remove(temporaryPath(dir, name), ignored);
}

// One replacement in progress: what has been moved, so that it can be moved back.
class Replacement {
  public:
    Replacement(const fs::path& dir, const RenameFile& rename) : dir_(dir), rename_(rename) {}

    // The old files go first: a leftover "name2.dat" would otherwise be overwritten by NAME2.DAT
    // where case is ignored, or stay beside it where case counts. A name is listed only after its
    // move succeeded, so fail() undoes exactly what was done.
    void run(const std::vector<std::string>& oldNames) {
        for (const std::string& name : oldNames) {
            move(dir_ / name, oldPath(dir_, name), "cannot move aside " + name);
            movedAside_.push_back(name);
        }
        for (const char* name : PAF_FILE_NAMES) {
            move(temporaryPath(dir_, name), dir_ / name, std::string("cannot rename into ") + name);
            placed_.push_back(name);
        }
        // The new set is complete here, so an old file that cannot be deleted is not treated as a
        // failure; it stays under its set-aside name.
        std::error_code ignored;
        for (const std::string& name : movedAside_) fs::remove(oldPath(dir_, name), ignored);
    }

  private:
    void move(const fs::path& from, const fs::path& to, const std::string& what) {
        std::error_code error;
        rename_(from, to, error);
        if (error) fail(what + " in " + dir_.string() + ": " + error.message());
    }

    // Takes out the new files and moves the old ones back; says what could not be undone.
    [[noreturn]] void fail(const std::string& why) {
        std::vector<std::string> notRestored;
        std::error_code error;
        // New files are taken out before old ones return, because both may claim the same name.
        // Errors are collected instead of ending the loop, so one stubborn file does not keep the
        // others from being restored.
        for (const std::string& name : placed_) {
            fs::remove(dir_ / name, error);
            if (error) notRestored.push_back(name);
        }
        for (const std::string& name : movedAside_) {
            rename_(oldPath(dir_, name), dir_ / name, error);
            if (error)
                notRestored.push_back(name + " (kept as " + oldPath(dir_, name).string() + ")");
        }
        removeTemporaries(dir_);
        if (notRestored.empty()) {
            throw PafWriteError(why + "; every file was put back as it was", true);
        }
        std::string list;
        for (const std::string& name : notRestored) list += (list.empty() ? "" : ", ") + name;
        throw PafWriteError(why + "; could not put back " + list, false);
    }

    fs::path dir_;
    // Held by reference: the function must outlive this object, which writePafImage ensures by
    // using it within a single expression.
    const RenameFile& rename_;
    std::vector<std::string> movedAside_;
    std::vector<std::string> placed_;
};
}  // namespace

// Names come back as spelled on disk, since the renames need that spelling to find the files and
// to restore them. A missing directory gives an empty list; sorting makes the order independent of
// the file system.
std::vector<std::string> existingPafFiles(const fs::path& dir) {
    std::vector<std::string> found;
    std::error_code error;
    if (!fs::is_directory(dir, error)) return found;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        std::string name = entry.path().filename().string();
        if (isPafName(name)) found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

void writePafImage(const PafImage& image, const fs::path& dir) {
    writePafImage(image, dir, [](const fs::path& from, const fs::path& to, std::error_code& error) {
        fs::rename(from, to, error);
    });
}

void writePafImage(const PafImage& image, const fs::path& dir, const RenameFile& rename) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) {
        throw PafWriteError("cannot create " + dir.string() + ": " + error.message(), true);
    }
    const std::vector<std::string> oldNames = existingPafFiles(dir);
    for (const std::string& name : oldNames) {
        // Only a file is replaced: a directory of that name may hold anything.
        if (fs::is_directory(fs::symlink_status(dir / name, error))) {
            throw PafWriteError((dir / name).string() + " is a directory", true);
        }
    }
    for (std::size_t i = 0; i < PAF_FILE_NAMES.size(); ++i) {
        fs::path part = temporaryPath(dir, PAF_FILE_NAMES[i]);
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(image[i].data(), static_cast<std::streamsize>(image[i].size()));
        out.close();
        // Tested after close(), so that a failure to open, to write or to flush the last buffered
        // bytes is caught before any old file is moved.
        if (!out) {
            removeTemporaries(dir);
            throw PafWriteError("cannot write " + part.string(), true);
        }
    }
    Replacement(dir, rename).run(oldNames);
}

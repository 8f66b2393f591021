#pragma once
// Writing the six files of a PAF database into a directory, all or nothing. Every file is
// first written under a temporary name; then the files already there (in any letter case)
// are moved aside and the new ones renamed into place; the old ones are deleted only when all
// six are in place. When a step fails, every file is put back as it was.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

inline constexpr std::array<const char*, 6> PAF_FILE_NAMES = {
    "NAME2.DAT", "INDIV2.DAT", "MARR2.DAT", "NOTES2.DAT", "NAMADD2.DAT", "REPTITL2.DAT"};

// The whole contents of each file, in the order of PAF_FILE_NAMES.
using PafImage = std::array<std::string, PAF_FILE_NAMES.size()>;

// The PAF files already in the directory, matched without regard to case as the program does.
std::vector<std::string> existingPafFiles(const std::filesystem::path& dir);

// The rename the writer uses; tests give one that fails.
using RenameFile = std::function<void(const std::filesystem::path& from,
                                      const std::filesystem::path& to, std::error_code& error)>;

// A failed write; `restored` tells whether the directory is as it was before.
class PafWriteError : public std::runtime_error {
  public:
    PafWriteError(const std::string& what, bool restored)
        : std::runtime_error(what), restored_(restored) {}
    bool restored() const { return restored_; }

  private:
    bool restored_;
};

// Creates the directory when needed; replaces the PAF files there, of any letter case.
// Throws PafWriteError naming what failed.
void writePafImage(const PafImage& image, const std::filesystem::path& dir);
void writePafImage(const PafImage& image, const std::filesystem::path& dir,
                   const RenameFile& rename);

#pragma once
// Writing the six files of a PAF database into a directory. Every file is first written under
// a temporary name and renamed only when all six are complete, so a failure leaves no partial
// database behind.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr std::array<const char*, 6> PAF_FILE_NAMES = {
    "NAME2.DAT", "INDIV2.DAT", "MARR2.DAT", "NOTES2.DAT", "NAMADD2.DAT", "REPTITL2.DAT"};

// The whole contents of each file, in the order of PAF_FILE_NAMES.
using PafImage = std::array<std::string, PAF_FILE_NAMES.size()>;

// The PAF files already in the directory, matched without regard to case as the program does.
std::vector<std::string> existingPafFiles(const std::filesystem::path& dir);

// Creates the directory when needed; throws std::runtime_error naming what failed.
void writePafImage(const PafImage& image, const std::filesystem::path& dir);

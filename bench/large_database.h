#pragma once
// The benchmarks' working directories and their 1600-person database.
#include <filesystem>

// A directory named after name and this process in the temporary directory, made when
// missing and removed when the run ends.
std::filesystem::path benchDirectory(const char* name);
// The generated 1600-person family, built afresh into the named directory once a run, so a copy
// left by a run over an earlier family is never used.
std::filesystem::path builtLargeDatabase(const char* directoryName);

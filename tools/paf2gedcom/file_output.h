#pragma once
// Writing a whole file so that it is either complete or not there at all.
#include <filesystem>
#include <string_view>

// Writes bytes under a temporary name in the same folder and renames that to path at the end.
// An existing file at path is replaced only when `replace`; the check is made by the rename
// itself, so a file that appears meanwhile is not replaced either. On any failure the
// temporary file is removed and std::runtime_error names what failed.
void writeWholeFile(const std::filesystem::path& path, std::string_view bytes, bool replace);

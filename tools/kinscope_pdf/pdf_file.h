#pragma once
// Puts a finished document in place: written in full under a temporary name in the same
// folder, then renamed over the target, so a failed run never leaves half a file and touches
// nothing else.
#include <filesystem>
#include <string>
#include <string_view>

// Empty on success, else why it failed.
std::string replaceFile(const std::filesystem::path& target, std::string_view bytes);

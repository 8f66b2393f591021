#pragma once
// A fresh program for the fuzz harnesses: the files it reads come from the fuzz input, written
// into a scratch folder that is its current (and home) directory; keys come from a short
// script, the screen is the cell model.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/program.h"

// The host file system rooted at the scratch folder, which makes folders only inside it: an
// input that answers Y to the offer to make a folder never makes one elsewhere.
class ScratchFileSystem : public HostFileSystem {
  public:
    explicit ScratchFileSystem(const std::string& folder) : HostFileSystem(folder, folder) {}
    std::string makeFolder(std::string_view folder) override;
};

struct FuzzProgram {
    // Empties the scratch folder, so nothing of an earlier input is left there.
    FuzzProgram();
    // Writes a file of the input into the scratch folder.
    void put(const std::string& name, std::string_view bytes) const;

    const std::string& folder;
    ScratchFileSystem files;
    Screen screen;
    ScriptedKeyboard keyboard;
    CountingBell bell;
    FixedClock clock;
    MemoryBudget memory;
    CapturePrinter printer;
    Program program;
};

// The fuzz input cut at every FILE_SEPARATOR into `count` parts; parts the input lacks are empty
// and the last part keeps whatever follows.
inline constexpr std::string_view FILE_SEPARATOR = "%%%%";
std::vector<std::string_view> splitInput(std::string_view input, std::size_t count);

inline std::string_view inputBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

#pragma once
// A fresh program for the fuzz harnesses: the files it reads come from the fuzz input and are
// held in memory, keys come from a short script, the screen is the cell model.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/program.h"

// Files by name in memory. Names are matched without regard to case, as on the host; a
// missing file reads as empty.
class MemoryFiles : public FileSystem {
  public:
    void put(std::string_view name, std::string_view bytes);

    std::string hostPath(std::string_view dosPath) const override;
    bool exists(std::string_view dosPath) const override;
    std::optional<std::string> readWhole(std::string_view dosPath) const override;
    std::unique_ptr<RecordFile> openRecords(std::string_view dosPath, int recordLength,
                                            RecordAccess access) override;
    std::unique_ptr<RecordFile> createRecords(std::string_view dosPath, int recordLength) override;
    std::unique_ptr<AppendFile> openAppend(std::string_view dosPath) override;
    void remove(std::string_view dosPath) override;

  private:
    std::map<std::string, std::string> files_;
    std::string noFile_;  // what a missing file opened read-only reads as
};

struct FuzzProgram {
    FuzzProgram();

    MemoryFiles files;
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

#pragma once
// A fresh program on test doubles: scripted keys, the cell screen, a counting bell, a fixed
// clock, a capture printer and the host file system rooted at a temporary directory.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "frame/program.h"

// A directory that exists for the life of the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    void write(const std::string& name, std::string_view bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

  private:
    std::filesystem::path path_;
};

struct TestRig {
    TestRig();
    explicit TestRig(std::vector<std::string> keys);

    TempDir dir;
    ScriptedKeyboard keyboard;
    Screen screen;
    CountingBell bell;
    FixedClock clock;
    MemoryBudget memory;
    HostFileSystem files;
    CapturePrinter printer;
    Program program;

    // Copies the supplied KINSCOPE.CFN and KINSCOPE.HLP of the build into the directory.
    void installDataFiles() const;
    // Screen row text with trailing blanks removed.
    std::string row(int r) const;
};

// Path of a file in the build tree (the generated data files, built tools).
std::string binaryPath(const std::string& relative);
std::string sourcePath(const std::string& relative);

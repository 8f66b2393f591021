#include "tests/support/test_program.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        path_ = fs::temp_directory_path() / ("kinscope-test-" + std::to_string(rd()));
        // create_directory returns false for a name already taken, and the loop then draws another
        // number; other errors throw.
        if (fs::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    // With an error code passed in, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, std::string_view bytes) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::read(const std::string& name) const {
    // A missing file reads as an empty string, so use exists to tell the two apart.
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempDir::exists(const std::string& name) const {
    return fs::exists(path_ / name);
}

TestRig::TestRig() : TestRig(std::vector<std::string>{}) {}

// Members are built in declaration order: dir exists before files takes its path, and program
// comes after its devices.
TestRig::TestRig(std::vector<std::string> keys)
    : keyboard(std::move(keys)),
      files(dir.str()),
      program(Platform{screen, keyboard, bell, clock, memory, files, printer}) {}

void TestRig::installDataFiles() const {
    for (const char* name : {"KINSCOPE.CFN", "KINSCOPE.HLP"}) {
        fs::copy_file(binaryPath(std::string("data/") + name), dir.path() / name,
                      fs::copy_options::overwrite_existing);
    }
}

std::string TestRig::row(int r) const {
    std::string text = screen.rowText(r);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string binaryPath(const std::string& relative) {
    return std::string(KINSCOPE_BINARY_DIR) + "/" + relative;
}

std::string sourcePath(const std::string& relative) {
    return std::string(KINSCOPE_SOURCE_DIR) + "/" + relative;
}

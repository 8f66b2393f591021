#include "fuzz/fuzz_program.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// One folder for the life of the process, removed at its end.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string name = (fs::temp_directory_path() / "kinscope-fuzz-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a scratch folder");
        path_ = name + "/";
    }
    ~ScratchFolder() {
        // With an error code remove_all reports failure without throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

const std::string& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path();
}

}  // namespace

std::string ScratchFileSystem::makeFolder(std::string_view folder) {
    // The folder with links and ".." resolved, ending in "/"; empty when that fails.
    auto resolved = [](const std::string& path) {
        std::error_code ec;
        std::string text = fs::weakly_canonical(path, ec).string();
        if (ec) return std::string();
        if (!text.ends_with('/')) text += '/';
        return text;
    };
    const std::string target = resolved(hostPath(folder));
    const std::string scratch = resolved(currentDirectory());
    if (scratch.empty() || !target.starts_with(scratch))
        return "only folders inside the scratch folder are made";
    return HostFileSystem::makeFolder(folder);
}

FuzzProgram::FuzzProgram()
    : folder(scratchFolder()),
      files(folder),
      program(Platform{screen, keyboard, bell, clock, memory, files, printer}) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

void FuzzProgram::put(const std::string& name, std::string_view bytes) const {
    std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string_view> splitInput(std::string_view input, std::size_t count) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        // "a%%%%b" with a count of 3 gives "a", "b" and an empty part. The parts are views, so the
        // input must outlive them.
        const std::size_t end = input.find(FILE_SEPARATOR);
        if (end == std::string_view::npos) break;
        parts.push_back(input.substr(0, end));
        input.remove_prefix(end + FILE_SEPARATOR.size());
    }
    parts.push_back(input);
    parts.resize(std::max(parts.size(), count));
    return parts;
}

#include "fuzz/fuzz_program.h"

#include <algorithm>

#include "paf/text.h"

namespace {

std::string fileKey(std::string_view name) {
    return toUpperCase(name);
}

class MemoryRecordFile : public RecordFile {
  public:
    MemoryRecordFile(std::string& bytes, int recordLength)
        : bytes_(bytes), length_(static_cast<std::size_t>(recordLength)) {}

    std::string read(long recordNumber) override {
        std::string record;
        if (recordNumber >= 1) {
            const std::size_t offset = static_cast<std::size_t>(recordNumber - 1) * length_;
            if (offset < bytes_.size()) record = bytes_.substr(offset, length_);
        }
        record.resize(length_, '\0');
        return record;
    }

    void write(long recordNumber, std::string_view bytes) override {
        if (recordNumber < 1) return;
        const std::size_t offset = static_cast<std::size_t>(recordNumber - 1) * length_;
        if (bytes_.size() < offset + length_) bytes_.resize(offset + length_, '\0');
        std::string record(bytes.substr(0, length_));
        record.resize(length_, '\0');
        bytes_.replace(offset, length_, record);
    }

  private:
    std::string& bytes_;
    std::size_t length_;
};

class MemoryAppendFile : public AppendFile {
  public:
    explicit MemoryAppendFile(std::string& bytes) : bytes_(bytes) {}
    void write(std::string_view bytes) override { bytes_ += bytes; }

  private:
    std::string& bytes_;
};

}  // namespace

void MemoryFiles::put(std::string_view name, std::string_view bytes) {
    files_[fileKey(name)] = std::string(bytes);
}

std::string MemoryFiles::hostPath(std::string_view dosPath) const {
    return std::string(dosPath);
}

bool MemoryFiles::exists(std::string_view dosPath) const {
    return files_.contains(fileKey(dosPath));
}

std::optional<std::string> MemoryFiles::readWhole(std::string_view dosPath) const {
    const auto file = files_.find(fileKey(dosPath));
    if (file == files_.end()) return std::nullopt;
    return file->second;
}

std::unique_ptr<RecordFile> MemoryFiles::openRecords(std::string_view dosPath, int recordLength,
                                                     RecordAccess access) {
    if (!exists(dosPath)) {
        if (access == RecordAccess::ReadWriteExisting) return nullptr;
        noFile_.clear();
        return std::make_unique<MemoryRecordFile>(noFile_, recordLength);
    }
    return std::make_unique<MemoryRecordFile>(files_[fileKey(dosPath)], recordLength);
}

std::unique_ptr<RecordFile> MemoryFiles::createRecords(std::string_view dosPath, int recordLength) {
    std::string& bytes = files_[fileKey(dosPath)];
    bytes.clear();
    return std::make_unique<MemoryRecordFile>(bytes, recordLength);
}

std::unique_ptr<AppendFile> MemoryFiles::openAppend(std::string_view dosPath) {
    return std::make_unique<MemoryAppendFile>(files_[fileKey(dosPath)]);
}

void MemoryFiles::remove(std::string_view dosPath) {
    files_.erase(fileKey(dosPath));
}

FuzzProgram::FuzzProgram()
    : program(Platform{screen, keyboard, bell, clock, memory, files, printer}) {}

std::vector<std::string_view> splitInput(std::string_view input, std::size_t count) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t end = input.find(FILE_SEPARATOR);
        if (end == std::string_view::npos) break;
        parts.push_back(input.substr(0, end));
        input.remove_prefix(end + FILE_SEPARATOR.size());
    }
    parts.push_back(input);
    parts.resize(std::max(parts.size(), count));
    return parts;
}

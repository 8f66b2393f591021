// Fills, sorts and reads back the sort store over a real SORTWK.WRK that somebody else cuts
// short, lengthens, removes or overwrites in place at transfers the fuzz input chooses. A run
// whose work file changed length or went must end in the fatal error naming SORTWK.WRK; a run
// that ends without it must give the records in the order of an in-memory sort, whatever was
// overwritten. Either way no work file is left behind.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_program.h"
#include "platform/fatal.h"
#include "select/selected_record.h"
#include "select/sort_records.h"
#include "select/sort_store.h"

namespace fs = std::filesystem;

namespace {

// Free-memory figures that give blocks of 1, 4 and 6 records in a few buffers, so small inputs
// reach the work file.
constexpr long MEMORY_FIGURES[] = {236, 1000, 2000, 4000};
constexpr int MAX_RECORDS = 400;
constexpr int SORT_KEYS = 5;
constexpr std::size_t HEADER_BYTES = 3;  // memory figure, record count, sort key
constexpr std::size_t CHANGE_BYTES = 4;  // transfer number (2 bytes), kind, amount

enum class Change { CutTo, CutBy, Lengthen, Remove, Overwrite };
constexpr unsigned CHANGE_KINDS = 5;
constexpr std::size_t OVERWRITTEN_BYTES = 8;

struct PlannedChange {
    long transfer;  // before this transfer of the work file (from 1)
    Change kind;
    long amount;
};

// The host file system, with the work file changed before the planned transfers. A change
// that would leave the file as long as it was is not made: it could not be told.
class ChangingWorkFile : public HostFileSystem {
  public:
    ChangingWorkFile(const std::string& folder, std::vector<PlannedChange> plan)
        : HostFileSystem(folder, folder), path_(folder + SORT_WORK_FILE), plan_(std::move(plan)) {}

    std::unique_ptr<RecordFile> createRecords(std::string_view dosPath, int recordLength) override {
        struct Watched : RecordFile {
            std::unique_ptr<RecordFile> real;
            ChangingWorkFile* files = nullptr;
            std::string read(long n) override {
                files->beforeTransfer();
                return real->read(n);
            }
            void readInto(long n, std::string& record) override {
                files->beforeTransfer();
                real->readInto(n, record);
            }
            void write(long n, std::string_view bytes) override {
                files->beforeTransfer();
                real->write(n, bytes);
            }
        };
        auto file = std::make_unique<Watched>();
        file->real = HostFileSystem::createRecords(dosPath, recordLength);
        file->files = this;
        return file;
    }

    bool changed = false;      // its length changed, or it was removed
    bool overwritten = false;  // bytes of it changed in place

  private:
    void beforeTransfer() {
        ++transfers_;
        for (const PlannedChange& change : plan_) {
            if (change.transfer == transfers_ && !changed) apply(change);
        }
    }

    void apply(const PlannedChange& change) {
        std::error_code ec;
        const auto size = static_cast<long>(fs::file_size(path_, ec));
        if (ec) return;
        long newSize = size;
        switch (change.kind) {
            case Change::CutTo:
                newSize = std::min(size, change.amount);
                break;
            case Change::CutBy:
                newSize = std::max(0L, size - change.amount);
                break;
            case Change::Lengthen:
                newSize = size + change.amount;
                break;
            case Change::Remove:
                changed = fs::remove(path_, ec);
                return;
            case Change::Overwrite:
                overwrite(size, change.amount);
                return;
        }
        if (newSize == size) return;
        fs::resize_file(path_, static_cast<std::uintmax_t>(newSize), ec);
        changed = !ec;
    }

    // Flips the bits of a few bytes from a place the amount chooses.
    void overwrite(long size, long amount) {
        if (size == 0) return;
        std::fstream file(path_, std::ios::in | std::ios::out | std::ios::binary);
        const long at = amount * 7 % size;
        std::string bytes(static_cast<std::size_t>(std::min<long>(OVERWRITTEN_BYTES, size - at)),
                          '\0');
        file.seekg(at);
        file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        for (char& c : bytes) c = static_cast<char>(~c);
        file.seekp(at);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        overwritten = overwritten || file.good();
    }

    std::string path_;
    std::vector<PlannedChange> plan_;
    long transfers_ = 0;
};

unsigned byteAt(std::string_view input, std::size_t at) {
    return at < input.size() ? static_cast<unsigned char>(input[at]) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = inputBytes(data, size);
    FuzzProgram fuzz;
    const long memory = MEMORY_FIGURES[byteAt(input, 0) % std::size(MEMORY_FIGURES)];
    const int records = static_cast<int>(byteAt(input, 1) * MAX_RECORDS / 256) + 1;
    const int sortKey = static_cast<int>(byteAt(input, 2) % SORT_KEYS) + 1;
    const auto parts = splitInput(input.substr(std::min(HEADER_BYTES, input.size())), 2);
    const std::string_view plan = parts[0], texts = parts[1];

    std::vector<PlannedChange> changes;
    for (std::size_t at = 0; at + CHANGE_BYTES <= plan.size(); at += CHANGE_BYTES) {
        changes.push_back({static_cast<long>(byteAt(plan, at) << 8 | byteAt(plan, at + 1)) + 1,
                           static_cast<Change>(byteAt(plan, at + 2) % CHANGE_KINDS),
                           static_cast<long>(byteAt(plan, at + 3)) * 16 + 1});
    }
    // Each record is its number followed by bytes of the input, so keys repeat and differ.
    std::vector<std::string> added;
    for (int k = 0; k < records; ++k) {
        std::string record = std::to_string(k % 7) + std::to_string(k);
        for (std::size_t at = 0; record.size() < SELECTED_RECORD_LENGTH && !texts.empty(); ++at)
            record += texts[(static_cast<std::size_t>(k) * 13 + at) % texts.size()];
        record.resize(SELECTED_RECORD_LENGTH, ' ');
        added.push_back(record);
    }

    ChangingWorkFile files(fuzz.folder, changes);
    std::vector<std::string> listed;
    bool failed = false;
    try {
        SortStore store(files);
        if (store.prepare(memory, SELECTED_RECORD_LENGTH) != SORT_NO_ERROR) std::abort();
        for (const std::string& record : added) store.addRecord(record);
        sortRecords(store, sortKey);
        for (std::string record; store.readNextRecord(record);) listed.push_back(record);
    } catch (const FatalError& error) {
        if (error.place() != SORT_WORK_FILE) std::abort();
        failed = true;
    }
    if (fs::exists(fuzz.folder + SORT_WORK_FILE)) std::abort();        // left behind
    if (files.changed && !failed) std::abort();                        // a change not told
    if (failed && !files.changed && !files.overwritten) std::abort();  // a failure without one
    if (failed) return 0;

    std::vector<std::string> expected = added;
    std::sort(expected.begin(), expected.end(),
              [sortKey](const auto& a, const auto& b) { return recordLess(a, b, sortKey); });
    if (listed.size() != expected.size()) std::abort();
    for (std::size_t k = 0; k < listed.size(); ++k) {
        if (recordLess(listed[k], expected[k], sortKey) ||
            recordLess(expected[k], listed[k], sortKey))
            std::abort();  // out of order
    }
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    if (listed != expected) std::abort();  // a record lost or changed
    return 0;
}

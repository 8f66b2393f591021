#pragma once
// The output file a tool writes, treated as Unix tools treat an output name:
// - "-" is standard output;
// - a name that exists and is not a regular file (a device, a named pipe, a socket) is written
//   straight into, with no temporary file and no rename;
// - a regular file or a new name is written under a temporary name beside it (created
//   exclusively), synced and renamed into place at commit(); until then the old file is
//   untouched, and a target dropped without commit() leaves nothing behind;
// - a symbolic link (or a chain of them) has the file it ends at written as above, and the link
//   stays;
// - a folder, or a name inside a missing folder, is refused.
// Failures are std::runtime_error with a message naming the file and why ("cannot write
// out.pdf: No space left on device"; "standard output" for "-").
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

inline constexpr std::string_view STANDARD_OUTPUT_NAME = "-";

// What to do when the name (or the end of its links) is an existing regular file.
enum class ExistingFile { Replace, Keep };

// Thrown, under ExistingFile::Keep, for a regular file that exists at open or appears before
// commit(): "NAME already exists".
class OutputFileExists : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class OutputTarget {
  public:
    // Opens the name for writing. A named pipe waits here for its reader, as for any writer.
    OutputTarget(std::string name, ExistingFile existing);
    ~OutputTarget();  // removes the temporary file when commit() was not reached
    OutputTarget(const OutputTarget&) = delete;
    OutputTarget& operator=(const OutputTarget&) = delete;

    // Any number of times before commit(). Bytes are gathered in a buffer of BUFFER_SIZE.
    void write(std::string_view bytes);
    // The same for writers called back from C code, where no exception may pass: false on
    // failure (and at every call after one), the failure kept for commit() to throw.
    bool tryWrite(std::string_view bytes) noexcept;
    // Writes what is held, syncs and puts the file in place; throws the first failure met.
    // After any failure the temporary file is already gone.
    void commit();

    const std::string& name() const { return name_; }
    // The file that is written: the end of the links for a regular file, else the name.
    const std::filesystem::path& file() const { return file_; }
    // True when the bytes go where standard output goes (so messages belong on standard error).
    bool sharesStandardOutput() const { return sharesStandardOutput_; }

    static constexpr std::size_t BUFFER_SIZE = 64 * 1024;

  private:
    enum class Mode { StandardOutput, Straight, Temporary };

    void openTemporary(mode_t permissions, bool keepPermissions);
    void flushBuffer();
    void putInPlace();
    void discard() noexcept;  // closes and removes the temporary file, after a failure too
    [[noreturn]] void fail(int error) const;

    std::string name_;
    std::filesystem::path file_;
    std::filesystem::path temporary_;
    ExistingFile existing_;
    Mode mode_ = Mode::Temporary;
    int fd_ = -1;
    bool sharesStandardOutput_ = false;
    bool committed_ = false;
    std::string buffer_;
    std::string failure_;  // the first failure met; every later call fails with it
};

#pragma once
// Files as the program names them: DOS paths ("C:\PAF\NAME2.DAT") mapped onto the host.
// A drive letter and colon are dropped, "\" and "/" both separate directories, and every
// component is matched case-insensitively (an exact-case match wins) against the directory,
// so /HOME/ANN/PAF finds /home/ann/paf. Names that do not exist yet are created as given.
// A name that matches two entries differing only in letter case is refused (FatalError).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A file of fixed-length records, numbered from 1. A record beyond the end reads as NULs.
class RecordFile {
  public:
    virtual ~RecordFile() = default;
    virtual std::string read(long recordNumber) = 0;
    // The same record into a text the caller keeps, so repeated reads need no new text.
    virtual void readInto(long recordNumber, std::string& record) { record = read(recordNumber); }
    // Writes one record (cut or NUL-filled to the record length); fatal on failure.
    virtual void write(long recordNumber, std::string_view bytes) = 0;
};

// A text file opened for appending. If an end-of-file mark (0x1A) stands within the last
// 256 bytes of the existing file, writing starts at the first such mark. Written bytes are
// held back and reach the file at flush(), when the buffer fills, when the file is closed
// (its destructor, which never throws) and when a signal ends the program.
class AppendFile {
  public:
    virtual ~AppendFile() = default;
    virtual void write(std::string_view bytes) = 0;  // fatal on failure
    virtual void flush() = 0;                        // fatal on failure
};

// What a folder path names on the host.
enum class FolderState { Present, Missing, NotAFolder, Ambiguous };

enum class RecordAccess {
    ReadOnly,          // the file must not be changed; a missing file reads as empty
    ReadWriteExisting  // opened only when it exists
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // The host path a DOS path maps to (relative paths are taken from the current directory).
    virtual std::string hostPath(std::string_view dosPath) const = 0;
    virtual bool exists(std::string_view dosPath) const = 0;
    // The whole file, or nothing when it does not exist. Fatal when it exists but cannot be read.
    virtual std::optional<std::string> readWhole(std::string_view dosPath) const = 0;
    // Null when ReadWriteExisting is asked for a file that does not exist.
    virtual std::unique_ptr<RecordFile> openRecords(std::string_view dosPath, int recordLength,
                                                    RecordAccess access) = 0;
    // Creates the file empty (or empties it) for reading and writing records.
    virtual std::unique_ptr<RecordFile> createRecords(std::string_view dosPath,
                                                      int recordLength) = 0;
    virtual std::unique_ptr<AppendFile> openAppend(std::string_view dosPath) = 0;
    virtual void remove(std::string_view dosPath) = 0;

    // A path typed the Linux way ("/srv/paf", "~/paf", "paf/2024") made absolute, case and
    // blanks kept, ending in "/".
    virtual std::string absoluteFolder(std::string_view typed) const = 0;
    virtual FolderState folderState(std::string_view folder) const = 0;
    // Why files cannot be made in the folder; empty when they can.
    virtual std::string writeProblem(std::string_view folder) const = 0;
    // Makes the folder and any missing parents; the reason when that fails, else empty.
    virtual std::string makeFolder(std::string_view folder) = 0;
};

// The host file system; the current directory is fixed when it is made (tests give a temporary
// directory, the program the directory it was started in).
class HostFileSystem : public FileSystem {
  public:
    // "~" stands for homeDirectory ($HOME when not given).
    explicit HostFileSystem(std::string currentDirectory = ".", std::string homeDirectory = {});
    std::string hostPath(std::string_view dosPath) const override;
    bool exists(std::string_view dosPath) const override;
    std::optional<std::string> readWhole(std::string_view dosPath) const override;
    std::unique_ptr<RecordFile> openRecords(std::string_view dosPath, int recordLength,
                                            RecordAccess access) override;
    std::unique_ptr<RecordFile> createRecords(std::string_view dosPath, int recordLength) override;
    std::unique_ptr<AppendFile> openAppend(std::string_view dosPath) override;
    void remove(std::string_view dosPath) override;
    std::string absoluteFolder(std::string_view typed) const override;
    FolderState folderState(std::string_view folder) const override;
    std::string writeProblem(std::string_view folder) const override;
    std::string makeFolder(std::string_view folder) override;
    const std::string& currentDirectory() const { return currentDirectory_; }

  private:
    std::string currentDirectory_;
    std::string homeDirectory_;
};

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

#include "platform/fatal.h"
#include "platform/report_encoding.h"

// A file that another KINSCOPE run holds: the run keeps an exclusive lock on each report file
// and on its sort work file while it is open, and the file is then left as it is.
class FileInUse : public FatalError {
  public:
    using FatalError::FatalError;
};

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

// A report file opened for appending: every write goes to the file's end as it is then, so
// what another writer appended meanwhile is never overwritten. Its existing end is judged as
// judgeExistingEnd says (an end-of-file mark in code page 437, a character cut off in UTF-8).
// Written bytes are held back and reach the file at flush(), when the buffer fills, when the
// file is closed (its destructor, which never throws) and when a signal ends the program.
class AppendFile {
  public:
    virtual ~AppendFile() = default;
    virtual void write(std::string_view bytes) = 0;  // fatal on failure
    virtual void flush() = 0;                        // fatal on failure
    // True when opening cut off a character the UTF-8 file ended inside.
    virtual bool partialCharacterCut() const { return false; }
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
    // Creates the file empty (or empties it) for reading and writing records, held for this
    // run while it is open (FileInUse when another run holds it). Only what was written is
    // read back: every read and write first checks that the file is still there with the
    // length written, and a file cut short, lengthened or removed meanwhile, or a short read,
    // is a FatalError.
    virtual std::unique_ptr<RecordFile> createRecords(std::string_view dosPath,
                                                      int recordLength) = 0;
    // Opens (or creates) a report file for appending text of the encoding, held for this run
    // while it is open (FileInUse when another run holds it). A file that holds text of the
    // other encoding is left as it is (FatalError).
    virtual std::unique_ptr<AppendFile> openAppend(std::string_view dosPath,
                                                   ReportEncoding encoding) = 0;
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
    std::unique_ptr<AppendFile> openAppend(std::string_view dosPath,
                                           ReportEncoding encoding) override;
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

// A write beyond the process's file-size limit (ulimit -f) then fails as any other write does,
// instead of the signal ending the program with its held-back lines unwritten.
void ignoreFileSizeSignal();

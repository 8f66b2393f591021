#pragma once
// The open PAF database: the files (read once into memory at open, never written), the header
// counts, the submitter and title texts, and the buffers holding the record last read from
// each file, which the rest of the program reads.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "paf/records.h"

class FileSystem;

inline constexpr int MAX_INDIVIDUALS = 1600;

// A file of fixed-length records held in memory; record n is at (n - 1) x length.
class PafFile {
  public:
    PafFile() = default;
    PafFile(std::string bytes, int recordLength);
    // Record n (from 1); beyond the end, or n < 1, a record of NULs.
    std::string record(long n) const;
    // The stored bytes of record n: shorter than the record length for the last record of a
    // truncated file, empty beyond the end or for n < 1.
    std::string_view recordView(long n) const {
        // Every load reads records here: the record's place is tested, not the record count,
        // which would cost a division.
        const auto length = static_cast<std::size_t>(recordLength_);
        // A record number below the byte count cannot overflow the product below.
        if (n < 1 || static_cast<std::size_t>(n - 1) >= bytes_.size()) return {};
        const std::size_t start = static_cast<std::size_t>(n - 1) * length;
        if (start >= bytes_.size()) return {};
        return std::string_view(bytes_.data() + start, std::min(length, bytes_.size() - start));
    }
    // Record n when the file holds all of it, else nullptr: one test against the count of whole
    // records, reckoned at open, for the name pieces of every load.
    const char* wholeRecord(long n) const {
        const auto index = static_cast<std::size_t>(n - 1);  // n < 1 wraps past every count
        if (index >= wholeRecords_) return nullptr;
        return bytes_.data() + index * static_cast<std::size_t>(recordLength_);
    }
    bool empty() const { return bytes_.empty(); }
    // Records held, a last partial record counted.
    long recordCount() const;

  private:
    std::string bytes_;
    int recordLength_ = 1;
    std::size_t wholeRecords_ = 0;
};

// The name piece of a whole NAME2.DAT record, found once at open: its size, and whether it holds
// no two blanks in a row. Pieces are shared by many individuals, and every load reads many.
struct NamePieceShape {
    std::uint8_t size = 0;
    bool plain = false;
    bool valid = false;  // false: the piece fills its field without a NUL
};

struct PafDatabase {
    PafFile nameFile, individualFile, marriageFile, notesFile;
    // Indexed by reference: the shape of the piece of each whole name record.
    std::vector<NamePieceShape> namePieces;
    int individualCount = 0;
    int marriageCount = 0;
    int noteRecordCount = 0;
    std::string submitterName;
    std::string submitterAddress1, submitterAddress2, submitterAddress3, submitterAddress4;
    std::string databaseTitle;

    // Record buffers: the record most recently read from each file.
    IndividualRecord individual;
    MarriageRecord marriage;
    NotesRecord notes;
    NameRecord name;
};

inline constexpr const char* NAME_FILE_NAME = "NAME2.DAT";
inline constexpr const char* INDIVIDUAL_FILE_NAME = "INDIV2.DAT";
inline constexpr const char* MARRIAGE_FILE_NAME = "MARR2.DAT";
inline constexpr const char* NOTES_FILE_NAME = "NOTES2.DAT";
inline constexpr const char* SUBMITTER_FILE_NAME = "NAMADD2.DAT";
inline constexpr const char* TITLE_FILE_NAME = "REPTITL2.DAT";

// RIN 0 is the header record and RINs past the count are not people.
inline bool isPerson(const PafDatabase& db, int rin) {
    return rin >= 1 && rin <= db.individualCount;
}

enum class DatabaseOpen {
    Opened,
    NoIndividuals,       // the count is 0 or below: nothing else is read
    TooManyIndividuals,  // more than MAX_INDIVIDUALS: nothing else is read
};

// Reads the submitter, the title, NAME2.DAT and INDIV2.DAT from dataPath and checks the number
// of individuals; when it is sound, reads MARR2.DAT and NOTES2.DAT too.
DatabaseOpen openDatabase(PafDatabase& db, const FileSystem& files, const std::string& dataPath);
void closeDatabase(PafDatabase& db);
// A negative reference addresses no record: it reads like one beyond the end.
void readIndividual(PafDatabase& db, int rin);
void readMarriage(PafDatabase& db, int mrin);
void readNotesRecord(PafDatabase& db, int ref);
void readNamePiece(PafDatabase& db, int ref);

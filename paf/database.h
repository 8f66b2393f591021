#pragma once
// The open PAF database: the files (read once into memory at open, never written), the header
// counts, the submitter and title texts, and the buffers holding the record last read from
// each file, which the rest of the program reads.
#include <string>
#include <string_view>

#include "paf/records.h"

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
    std::string_view recordView(long n) const;
    bool empty() const { return bytes_.empty(); }
    // Records held, a last partial record counted.
    long recordCount() const;

  private:
    std::string bytes_;
    int recordLength_ = 1;
};

struct PafDatabase {
    PafFile nameFile, individualFile, marriageFile, notesFile;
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

struct Program;

inline constexpr const char* NAME_FILE_NAME = "NAME2.DAT";
inline constexpr const char* INDIVIDUAL_FILE_NAME = "INDIV2.DAT";
inline constexpr const char* MARRIAGE_FILE_NAME = "MARR2.DAT";
inline constexpr const char* NOTES_FILE_NAME = "NOTES2.DAT";
inline constexpr const char* SUBMITTER_FILE_NAME = "NAMADD2.DAT";
inline constexpr const char* TITLE_FILE_NAME = "REPTITL2.DAT";

// Opens the six files from dataPath and checks the number of individuals; on 0 or more than
// MAX_INDIVIDUALS shows the message, pauses and quits.
void openDatabase(Program& p);
void closeDatabase(Program& p);
// A negative reference addresses no record: it reads like one beyond the end.
void readIndividual(Program& p, int rin);
void readMarriage(Program& p, int mrin);
void readNotesRecord(Program& p, int ref);
void readNamePiece(Program& p, int ref);

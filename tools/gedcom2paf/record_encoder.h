#pragma once
// The byte images of the PAF version-2 records: the inverse of the record decoders. Fields
// the program does not read are written as NULs.
#include <string>
#include <vector>

#include "paf/records.h"

// The header record of NAME2.DAT, INDIV2.DAT, MARR2.DAT or NOTES2.DAT: the count as decimal
// text right-aligned in the first 11 bytes. The rest is NULs, except in NAME2.DAT, where it
// is blanks so that the header read as piece 0 holds no NUL and gives an empty text.
std::string headerRecord(int count, int recordLength);

std::string individualRecordBytes(const IndividualRecord& record);
std::string marriageRecordBytes(const MarriageRecord& record);
std::string notesRecordBytes(int nextNotesRef, const std::string& text);  // text <= 254 bytes
std::string nameRecordBytes(const std::string& piece);                    // piece <= 16 bytes

inline constexpr std::size_t SUBMITTER_LINE_WIDTH = 41;       // name and address lines 1-3
inline constexpr std::size_t SUBMITTER_LAST_LINE_WIDTH = 26;  // the fifth line
inline constexpr std::size_t TITLE_WIDTH = 80;

struct SubmitterLines {
    std::string name;
    std::string address1, address2, address3, address4;
};
std::string submitterRecordBytes(const SubmitterLines& submitter);
std::string titleRecordBytes(const std::string& title);

// Fits a text into a field of the given width: the text and NULs, or cut to the width.
std::string fieldBytes(const std::string& text, std::size_t width);

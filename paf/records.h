#pragma once
// The byte layouts of the PAF version-2 records the program reads.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "paf/date.h"

inline constexpr int NAME_RECORD_LENGTH = 21;
inline constexpr int INDIVIDUAL_RECORD_LENGTH = 92;
inline constexpr int MARRIAGE_RECORD_LENGTH = 28;
inline constexpr int NOTES_RECORD_LENGTH = 256;
inline constexpr int NAMADD_RECORD_LENGTH = 224;
inline constexpr int REPTITL_RECORD_LENGTH = 92;
inline constexpr int NOTES_TEXT_LENGTH = 254;
inline constexpr int NAME_PIECE_LENGTH = 17;
inline constexpr int ID_NUMBER_LENGTH = 10;
inline constexpr int HEADER_COUNT_LENGTH = 11;

using PlaceRefs = std::array<int, 4>;

// Byte offsets of the fields the program reads, as the files lay them down; the database
// builder writes the same layout.
namespace individual_at {
inline constexpr std::size_t SURNAME = 0, GIVEN1 = 2, GIVEN2 = 4, GIVEN3 = 6, SEX = 10;
inline constexpr std::size_t BIRTH = 11, BIRTH_PLACE = 15, CHRISTENING = 23, CHRISTENING_PLACE = 27;
inline constexpr std::size_t DEATH = 35, DEATH_PLACE = 39, BURIAL = 47, BURIAL_PLACE = 51;
inline constexpr std::size_t NEXT_SIBLING = 74, OWN_MRIN = 76, PARENTS_MRIN = 78, ID_NUMBER = 80;
inline constexpr std::size_t NOTES = 90;
}  // namespace individual_at

namespace marriage_at {
inline constexpr std::size_t HUSBAND = 0, WIFE = 2, FIRST_CHILD = 4, DATE = 6, PLACE = 10;
inline constexpr std::size_t HUSBAND_NEXT = 23, WIFE_NEXT = 25;
}  // namespace marriage_at

namespace notes_at {
inline constexpr std::size_t NEXT_NOTES = 0, TEXT = 2;
}  // namespace notes_at

namespace name_at {
inline constexpr std::size_t PIECE_TEXT = 2;
}  // namespace name_at

struct IndividualRecord {
    int surnameRef = 0;
    int givenRef1 = 0;
    int givenRef2 = 0;
    int givenRef3 = 0;
    char sex = 0;
    StoredDate birthDate{};
    PlaceRefs birthPlaceRefs{};
    StoredDate christeningDate{};
    PlaceRefs christeningPlaceRefs{};
    StoredDate deathDate{};
    PlaceRefs deathPlaceRefs{};
    StoredDate burialDate{};
    PlaceRefs burialPlaceRefs{};
    int nextSiblingRin = 0;
    int ownMrin = 0;
    int parentsMrin = 0;
    std::string idNumber;  // the 10 stored bytes
    int notesRef = 0;
};

struct MarriageRecord {
    int husbandRin = 0;
    int wifeRin = 0;
    int firstChildRin = 0;
    StoredDate marriageDate{};
    PlaceRefs marriagePlaceRefs{};
    int husbandNextMrin = 0;
    int wifeNextMrin = 0;
};

struct NotesRecord {
    int nextNotesRef = 0;
    std::string notesText;  // 254 bytes
};

struct NameRecord {
    std::string pieceText;  // the 17 stored bytes
};

// 16-bit signed little-endian integer at offset; bytes past the end read as NUL.
int readInt16(std::string_view record, std::size_t offset);
// Decimal header count: leading blanks, optional sign, digits; anything else ends it.
int headerCount(std::string_view headerRecord);
// The bytes of a field before its first NUL, or the whole field.
std::string fieldText(std::string_view record, std::size_t offset, std::size_t width);

// A record shorter than its layout (the end of a truncated file) decodes as if NUL-filled.
IndividualRecord decodeIndividual(std::string_view record);
MarriageRecord decodeMarriage(std::string_view record);
NotesRecord decodeNotes(std::string_view record);
NameRecord decodeName(std::string_view record);
// The same into an existing record buffer, reusing its storage.
void decodeIndividual(std::string_view r, IndividualRecord& rec);
void decodeNotes(std::string_view r, NotesRecord& rec);
void decodeName(std::string_view r, NameRecord& rec);

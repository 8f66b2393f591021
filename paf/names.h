#pragma once
// Name pieces, the two name forms and the display name, and place lines.
#include <string>
#include <string_view>

#include "paf/context.h"
#include "paf/records.h"

struct NameForms {
    std::string surnameFirst;
    std::string givenFirst;
    std::string displayName;
};

struct PlaceLines {
    std::string line1;
    std::string line2;
};

// A name piece where it lies. A plain piece holds no two blanks in a row and starts a whole
// field of NAME_PIECE_LENGTH readable bytes, its NUL right after it, so it may be appended by
// one fixed-size copy.
struct NamePiece {
    std::string_view text;
    bool plain = false;
};

// Name pieces read where they lie in NAME2.DAT, for the loaders that read many in a row. The
// name buffer is brought up to the last piece read once, by finish(), instead of at every
// piece: nothing reads the buffer between the pieces of one load.
class NamePieceReads {
  public:
    explicit NamePieceReads(PafDatabase& db) : db_(db) {}
    // The piece, valid while the database is open. Compiled inline into the name and place
    // builders of names.cpp, the only readers of pieces, as every load reads its pieces there.
    inline NamePiece piece(int ref);
    // Leaves the name buffer holding the last piece read, as reading each piece would.
    void finish();

  private:
    PafDatabase& db_;
    int lastRef_ = 0;
};

std::string namePieceText(PafDatabase& db, int ref);
NameForms nameForms(PafDatabase& db, NameStyle style, const IndividualRecord& record);
PlaceLines placeLines(PafDatabase& db, const PlaceRefs& refs);
// The same, written into the caller's texts, which keep their room from load to load.
void buildNameForms(NamePieceReads& reads, NameStyle style, const IndividualRecord& record,
                    std::string& surnameFirst, std::string& givenFirst, std::string& displayName);
void buildPlaceLines(NamePieceReads& reads, const PlaceRefs& refs, std::string& line1,
                     std::string& line2);

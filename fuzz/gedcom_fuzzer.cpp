// Reads the fuzz input as a GEDCOM file and, when it holds a family that fits, builds the
// bytes of the six PAF files from it, as gedcom2paf does before writing them. The input also
// goes through every character-set decoder, whatever its HEAD says: each must give valid
// UTF-8 from any bytes. (The reading folds the letters of the decoding it chose.) The outline
// the build reads first must agree with the family read whole: the same people and families,
// and refused alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "paf/database.h"
#include "tools/gedcom2paf/database_image.h"
#include "tools/gedcom2paf/family_tree.h"
#include "tools/gedcom2paf/gedcom_outline.h"
#include "tools/gedcom2paf/gedcom_reader.h"
#include "tools/gedcom2paf/text_encoding.h"

namespace {
constexpr TextEncoding DECODED_ENCODINGS[] = {TextEncoding::UTF16_LE, TextEncoding::UTF16_BE,
                                              TextEncoding::ANSEL, TextEncoding::ANSI,
                                              TextEncoding::CP437};

void decodeEveryWay(std::string_view bytes) {
    for (TextEncoding encoding : DECODED_ENCODINGS) {
        if (!isValidUtf8(decodeToUtf8(bytes, encoding))) std::abort();
    }
}

// The people and families of the outline, or -1 when it refuses the file.
std::pair<long, long> outlineCounts(std::string_view text) {
    try {
        TextSource source(text);
        GedcomLines lines(source);
        const GedcomOutline outline = readOutline(lines);
        return {static_cast<long>(outline.links.people()),
                static_cast<long>(outline.links.families())};
    } catch (const std::runtime_error&) {
        return {-1, -1};
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    decodeEveryWay(text);
    const std::pair<long, long> outlined = outlineCounts(text);
    try {
        const FamilyTree tree = readFamilyTree(readGedcom(text));
        const std::pair<long, long> read{static_cast<long>(tree.people.size()),
                                         static_cast<long>(tree.families.size())};
        if (read != outlined) __builtin_trap();
        if (tree.people.empty() || tree.people.size() > static_cast<std::size_t>(MAX_INDIVIDUALS)) {
            return 0;
        }
        ImageCounts counts;
        std::vector<std::string> notices;
        databaseImage(tree, counts, notices);
    } catch (const GedcomError&) {
        if (outlined.first >= 0) __builtin_trap();
    } catch (const NotGedcomError&) {
        if (outlined.first >= 0) __builtin_trap();
    } catch (const std::runtime_error&) {
        // A family too large for the 16-bit references of the files.
    }
    return 0;
}

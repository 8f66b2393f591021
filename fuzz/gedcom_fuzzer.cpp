// Reads the fuzz input as a GEDCOM file and, when it holds a family that fits, builds the
// bytes of the six PAF files from it, as gedcom2paf does before writing them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "paf/database.h"
#include "tools/gedcom2paf/database_image.h"
#include "tools/gedcom2paf/family_tree.h"
#include "tools/gedcom2paf/gedcom_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const FamilyTree tree = readFamilyTree(readGedcom(text));
        if (tree.people.empty() || tree.people.size() > static_cast<std::size_t>(MAX_INDIVIDUALS)) {
            return 0;
        }
        ImageCounts counts;
        std::vector<std::string> notices;
        databaseImage(tree, counts, notices);
    } catch (const GedcomError&) {
    } catch (const std::runtime_error&) {
        // A family too large for the 16-bit references of the files.
    }
    return 0;
}

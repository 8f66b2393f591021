// Shows KINSCOPE.HLP from the fuzz input in the help viewer: from the first page, from a page
// in the middle and from one beyond the count, paging on with H until the file or the keys end.
#include "fuzz/fuzz_program.h"
#include "output/help_viewer.h"

namespace {

constexpr int WANTED_PAGES[] = {1, 3, 99};
constexpr int NEXT_PAGE_PRESSES = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzProgram fuzz;
    fuzz.put(HELP_FILE_NAME, inputBytes(data, size));
    for (int page : WANTED_PAGES) {
        for (int n = 0; n < NEXT_PAGE_PRESSES; ++n) fuzz.keyboard.push("H");
        fuzz.keyboard.push("X");
        try {
            showHelp(fuzz.program, page);
        } catch (const KeyScriptEnded&) {
        }
    }
    return 0;
}

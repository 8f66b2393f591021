// Starts the program over a KINSCOPE.CFN from the fuzz input: the check of its marker record,
// the welcome screens from its text records, the stored paths and colours (asked for again
// when damaged), then the start over a folder without a database.
#include "core/configuration.h"
#include "core/control.h"
#include "frame/top_level.h"
#include "fuzz/fuzz_program.h"

namespace {

// The two welcome pauses, the path confirmation, then Enter for whatever is asked next.
const char* const START_KEYS[] = {" ", " ", "Y", "\r", "\r", "\r", "\r", "\r"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzProgram fuzz;
    fuzz.put(CFN_FILE_NAME, inputBytes(data, size));
    for (const char* key : START_KEYS) fuzz.keyboard.push(key);
    try {
        runProgram(fuzz.program);
    } catch (const KeyScriptEnded&) {
    }
    return 0;
}

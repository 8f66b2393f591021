// The folders of a start: a command line, the stored paths of KINSCOPE.CFN and the keys typed
// at the path questions, all from the fuzz input, over a scratch folder holding a few families.
// Input: the arguments (NUL between them) %%%% records 1-3 (one a line) %%%% the keys (one a
// byte, a line feed for Enter). What is checked beyond not failing: a refused name is shown
// without a control character, a taken one reads back as it was given, and a Linux path the
// dialog stores reads back as the path in use.
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/configuration.h"
#include "core/control.h"
#include "frame/command_line.h"
#include "frame/load_configuration.h"
#include "fuzz/fuzz_program.h"
#include "platform/cp437.h"

namespace {

constexpr std::size_t MAX_FOLDERS = 2;
constexpr int SUPPLIED_RECORDS = 160;
constexpr char LINE_FEED = '\n';

// Folders of every kind a path check tells apart: families (two differing only in case), one
// with an accent, one whose name ends in a blank, one without a database, a plain file.
constexpr const char* FAMILY_FILES[] = {"paf/INDIV2.DAT",    "Fam/INDIV2.DAT",
                                        "FAM/INDIV2.DAT",    "M\xC3\xBCller/INDIV2.DAT",
                                        "Trail /INDIV2.DAT", "out/.keep"};
constexpr const char* PLAIN_FILE = "file";

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

// False when the text holds a byte that is no UTF-8 or a control character.
bool showable(std::string_view text) {
    constexpr char32_t FIRST_PRINTABLE = 0x20, DELETE = 0x7F, LAST_CONTROL = 0x9F;
    while (!text.empty()) {
        std::size_t used = 1;
        const std::optional<char32_t> c = decodeUtf8(text, used);
        if (!c || *c < FIRST_PRINTABLE || (*c >= DELETE && *c <= LAST_CONTROL)) return false;
        text.remove_prefix(used);
    }
    return true;
}

void checkFolder(const std::optional<std::string>& kept, const std::vector<std::string>& operands,
                 std::size_t at) {
    if (kept.has_value() != (operands.size() > at)) std::abort();
    if (kept && cp437ToUtf8(*kept) != operands[at]) std::abort();
}

// A path written by the dialog ends in a separator, and a Linux one is read back at the next
// start as the path in use.
void checkStored(const std::string& before, const std::string& after, const std::string& path) {
    if (after == before) return;
    if (!path.ends_with('/') && !path.ends_with('\\')) std::abort();
    if (path.starts_with('/') && storedPath(after) != path) std::abort();
}

void writeConfiguration(const FuzzProgram& fuzz, std::string_view records) {
    std::string file = std::string(CFN_RECORD_LENGTH * SUPPLIED_RECORDS, ' ');
    file.replace(static_cast<std::size_t>(CFN_MARKER_RECORD - 1) * CFN_RECORD_LENGTH, 3, "***");
    const std::vector<std::string> lines = splitAt(records, LINE_FEED);
    for (std::size_t n = 0; n < lines.size() && n < CFN_COLOR_RECORD; ++n) {
        std::string record = lines[n].substr(0, CFN_RECORD_LENGTH);
        record.resize(CFN_RECORD_LENGTH, '\0');
        file.replace(n * CFN_RECORD_LENGTH, CFN_RECORD_LENGTH, record);
    }
    fuzz.put(CFN_FILE_NAME, file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = splitInput(inputBytes(data, size), 3);
    std::vector<std::string> arguments;
    if (!parts[0].empty()) arguments = splitAt(parts[0], '\0');
    const CommandLine line = parseCommandLine(arguments, MAX_FOLDERS);
    if (!showable(line.problem) || line.operands.size() > MAX_FOLDERS) std::abort();
    if (line.action != CommandLine::Action::Run) return 0;

    FuzzProgram fuzz;
    Program& p = fuzz.program;
    const std::string refused = applyFolderOperands(p.options, line);
    if (!showable(refused)) std::abort();
    if (!refused.empty()) return 0;
    checkFolder(p.options.dataPath, line.operands, 0);
    checkFolder(p.options.outputPath, line.operands, 1);

    for (const char* name : FAMILY_FILES) {
        std::filesystem::create_directories(
            std::filesystem::path(fuzz.folder + name).parent_path());
        fuzz.put(name, "");
    }
    fuzz.put(PLAIN_FILE, "");
    writeConfiguration(fuzz, parts[1]);
    for (const char key : parts[2])
        fuzz.keyboard.push(std::string(1, key == LINE_FEED ? KEY_ENTER : key));

    auto records = [&fuzz](int n) {
        auto file =
            fuzz.files.openRecords(CFN_FILE_NAME, CFN_RECORD_LENGTH, RecordAccess::ReadOnly);
        return file->read(n);
    };
    const std::string dataBefore = records(CFN_DATA_PATH_RECORD);
    const std::string outputBefore = records(CFN_OUTPUT_PATH_RECORD);
    try {
        loadConfiguration(p);
    } catch (const KeyScriptEnded&) {
        return 0;
    } catch (const QuitProgram&) {
        return 0;
    }
    const Settings& s = p.settings;
    checkStored(dataBefore, records(CFN_DATA_PATH_RECORD), s.dataPath);
    checkStored(outputBefore, records(CFN_OUTPUT_PATH_RECORD), s.outputPath);
    return 0;
}

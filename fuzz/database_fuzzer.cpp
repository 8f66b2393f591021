// Opens a database whose six files come from the fuzz input and reads every individual through
// the loaders: the person, the parents, each marriage in the chain with its list columns, and
// the notes as the reports print them; then reads and writes it all out as paf2gedcom does.
#include <iterator>

#include "core/control.h"
#include "fuzz/fuzz_program.h"
#include "output/marriage_columns.h"
#include "output/notes_printer.h"
#include "paf/database.h"
#include "paf/loaders.h"
#include "tools/paf2gedcom/family_reader.h"
#include "tools/paf2gedcom/gedcom_writer.h"

namespace {

constexpr const char* DATABASE_FILES[] = {NAME_FILE_NAME,  INDIVIDUAL_FILE_NAME, MARRIAGE_FILE_NAME,
                                          NOTES_FILE_NAME, SUBMITTER_FILE_NAME,  TITLE_FILE_NAME};
constexpr std::size_t DATABASE_FILE_COUNT = std::size(DATABASE_FILES);
// Marriages followed from one person: enough to walk a chain and to meet a looping one.
constexpr int MARRIAGES_FOLLOWED = 8;
constexpr int NOTES_ALL = 2;
// Keys for the pager stops one person's notes may reach.
constexpr int PAGER_KEYS = 4;

void readPerson(Program& p, int rin) {
    p.person.currentRin = rin;
    loadIndividual(p.paf());
    loadParents(p.paf());
    const char sex = p.person.currentSex;
    int mrin = p.person.currentMrin;
    for (int n = 0; n < MARRIAGES_FOLLOWED && mrin > 0; ++n) {
        marriageColumns(p, mrin, sex);
        p.family.familyMrin = mrin;
        loadFamily(p.paf());
        mrin = nextMarriageOf(p.db, sex);
    }
    readIndividual(p.db, rin);
    printNotes(p, 0, p.out.screenLine, p.out.printerLine);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzProgram fuzz;
    const auto parts = splitInput(inputBytes(data, size), DATABASE_FILE_COUNT);
    for (std::size_t i = 0; i < DATABASE_FILE_COUNT; ++i) {
        fuzz.put(DATABASE_FILES[i], parts[i]);
    }

    Program& p = fuzz.program;
    if (openDatabase(p.db, p.io.files, p.settings.dataPath) != DatabaseOpen::Opened) return 0;
    p.settings.notesMode = NOTES_ALL;
    for (int rin = 1; rin <= p.db.individualCount; ++rin) {
        for (int k = 0; k < PAGER_KEYS; ++k) fuzz.keyboard.push(std::string(1, KEY_ENTER));
        try {
            readPerson(p, rin);
        } catch (const KeyScriptEnded&) {
        } catch (const ReturnToTopMenu&) {
        }
    }
    gedcomText(readExportDatabase(p.db));
    return 0;
}

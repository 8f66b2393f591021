#pragma once
// A program over a small family database built from GEDCOM text, with KINSCOPE.OUT switched on,
// for running a family report from a key script and reading back the lines it wrote.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/control.h"
#include "frame/database_open.h"
#include "output/output_files.h"
#include "paf/database.h"
#include "paf/records.h"
#include "tests/support/test_program.h"
#include "tools/gedcom2paf/database_image.h"
#include "tools/gedcom2paf/family_tree.h"
#include "tools/gedcom2paf/gedcom_reader.h"

inline constexpr int INDIV_FILE_INDEX = 1;  // positions in the PAF image
inline constexpr int MARR_FILE_INDEX = 2;
// Offsets of the links in the records.
inline constexpr std::size_t HUSBAND_OFFSET = 0, WIFE_OFFSET = 2, FIRST_CHILD_OFFSET = 4;
inline constexpr std::size_t HUSBAND_NEXT_OFFSET = 23, WIFE_NEXT_OFFSET = 25;
inline constexpr std::size_t NEXT_SIBLING_OFFSET = 74, PARENTS_OFFSET = 78;
// Lines of the KINSCOPE.OUT header of a family report: two empty lines, the title, the rule.
inline constexpr std::size_t FILE_HEADER_LINES = 4;

// Sets a 16-bit link of record `ref` (RIN or MRIN) of a PAF file in the image.
inline void setLink(PafImage& image, int file, int ref, std::size_t offset, int value) {
    const std::size_t length =
        file == INDIV_FILE_INDEX ? INDIVIDUAL_RECORD_LENGTH : MARRIAGE_RECORD_LENGTH;
    std::string& bytes = image[static_cast<std::size_t>(file)];
    const std::size_t at = static_cast<std::size_t>(ref) * length + offset;
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

struct ReportRig {
    // `damage` may bend the image before it is written (a loop, a link past the end).
    explicit ReportRig(const char* gedcom, const std::function<void(PafImage&)>& damage = {}) {
        rig.installDataFiles();
        FamilyTree tree = readFamilyTree(readGedcom(gedcom));
        ImageCounts counts;
        std::vector<std::string> notices;
        PafImage image = databaseImage(tree, counts, notices);
        if (damage) damage(image);
        writePafImage(image, rig.dir.path() / "PAF");
        p.settings.dataPath = "PAF\\";
        p.settings.outputPath = rig.dir.str() + "\\";
        openDatabaseOrQuit(p);
        p.settings.asciiFileMode = 1;
        openAsciiFile(p);
    }

    void keys(const std::vector<std::string>& script) {
        for (const std::string& k : script) rig.keyboard.push(k);
    }
    // A typed answer ended by Enter.
    void type(const std::string& text) {
        rig.keyboard.pushText(text);
        rig.keyboard.push("\r");
    }
    // The RIN lookup's "I know the RIN", the RIN, and "Y" at the confirmation.
    void chooseRin(int rin) {
        keys({"1"});
        type(std::to_string(rin));
        keys({"Y"});
    }

    // Runs a report to its end, which is always a transfer back to the top menu.
    void run(const std::function<void(Program&)>& report) {
        try {
            report(p);
            ADD_FAILURE() << "the report returned to its caller";
        } catch (const ReturnToTopMenu&) {
        } catch (const KeyScriptEnded&) {
            ADD_FAILURE() << "the report asked for more keys than the script holds";
        }
    }

    // Runs a report until it asks for a key beyond the script, so the screen stays as the
    // user saw it at that key.
    void runUntilScriptEnds(const std::function<void(Program&)>& report) {
        try {
            report(p);
            ADD_FAILURE() << "the report returned to its caller";
        } catch (const ReturnToTopMenu&) {
            ADD_FAILURE() << "the report ended before the script";
        } catch (const KeyScriptEnded&) {
        }
    }

    // What the top menu resets before the next report of the run.
    void backAtTopMenu() {
        OutputState& o = p.out;
        o.reportKind = ReportKind::None;
        o.statusFlag = StatusFlag::None;
        o.screenLine = o.printerLine = o.recordCount = 0;
        o.screenPage = o.printerPage = 1;
    }

    // The KINSCOPE.OUT lines written so far, without their CR LF.
    std::vector<std::string> fileLines() const {
        std::vector<std::string> lines;
        const std::string text = rig.dir.read(ASCII_FILE_NAME);
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            if (end == std::string::npos) {
                lines.push_back(text.substr(at));
                break;
            }
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }
    // The report lines of the last report written: what follows its file header.
    std::vector<std::string> reportLines() const {
        const std::vector<std::string> all = fileLines();
        std::size_t start = 0;
        for (std::size_t k = 0; k + 1 < all.size(); ++k) {
            if (all[k + 1] == std::string(79, '-')) start = k + 2;
        }
        return {all.begin() + static_cast<long>(start), all.end()};
    }
    // Everything the screen showed, rows joined, at the end of the run.
    std::string screenText() const {
        std::string all;
        for (int r = 1; r <= SCREEN_ROWS; ++r) all += rig.row(r) + "\n";
        return all;
    }

    TestRig rig;
    Program& p = rig.program;
};

// Lines of text for an expected report, for readable comparisons.
inline std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "|\n";
    return all;
}

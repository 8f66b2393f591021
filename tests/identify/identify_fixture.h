#pragma once
// A small family database for the Identify and line-format tests, built from GEDCOM text,
// and a program over it whose keyboard remembers the screen at every key read.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/control.h"
#include "frame/database_open.h"
#include "output/output_files.h"
#include "paf/database.h"
#include "tests/support/test_program.h"
#include "tools/gedcom2paf/database_image.h"
#include "tools/gedcom2paf/family_tree.h"
#include "tools/gedcom2paf/gedcom_reader.h"

// RIN 1 John Smith: born, died, ID number, a note, three wives (MRINs 1, 2, 3 in that order).
// RIN 2 Mary Smithson: christened in January and buried (no birth, no death).
// RIN 3 Ada Marie Fenwright: no dates at all.
// RIN 4 Ann Brown, RIN 5 Eve Green: John's later wives. RIN 6 Hans Müller: born in May.
inline constexpr const char* FAMILY_GEDCOM = R"(0 HEAD
1 CHAR UTF-8
0 @I1@ INDI
1 NAME John /Smith/
1 SEX M
1 BIRT
2 DATE 12 MAR 1850
2 PLAC Leeds, Yorkshire
1 DEAT
2 DATE 3 APR 1910
1 REFN 4711 A
1 NOTE Weaver in Leeds.
1 FAMS @F1@
1 FAMS @F2@
1 FAMS @F3@
0 @I2@ INDI
1 NAME Mary /Smithson/
1 SEX F
1 CHR
2 DATE 1 JAN 1852
1 BURI
2 DATE 5 MAY 1920
1 FAMS @F1@
0 @I3@ INDI
1 NAME Ada Marie /Fenwright/
1 SEX F
0 @I4@ INDI
1 NAME Ann /Brown/
1 SEX F
1 FAMS @F2@
0 @I5@ INDI
1 NAME Eve /Green/
1 SEX F
1 FAMS @F3@
0 @I6@ INDI
1 NAME Hans /Müller/
1 SEX M
1 BIRT
2 DATE 2 MAY 1860
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
0 @F2@ FAM
1 HUSB @I1@
1 WIFE @I4@
0 @F3@ FAM
1 HUSB @I1@
1 WIFE @I5@
0 TRLR
)";

inline constexpr int FAMILY_INDIVIDUALS = 6;
inline constexpr int MARR2_INDEX = 2;  // position of MARR2.DAT in the image

inline PafImage familyImage() {
    FamilyTree tree = readFamilyTree(readGedcom(FAMILY_GEDCOM));
    ImageCounts counts;
    std::vector<std::string> notices;
    return databaseImage(tree, counts, notices);
}

// A keyboard that keeps a copy of the screen rows at every key read.
class RecordingKeyboard : public Keyboard {
  public:
    explicit RecordingKeyboard(const Screen& screen) : screen_(screen) {}
    void push(const std::string& key) { keys_.push_back(key); }
    void pushAll(const std::vector<std::string>& keys) {
        for (const std::string& k : keys) push(k);
    }
    // A typed line: one key a character, then Enter.
    void type(const std::string& text) {
        for (char c : text) push(std::string(1, c));
        push("\r");
    }
    std::string readKey() override {
        std::string rows;
        for (int r = 1; r <= SCREEN_ROWS; ++r) {
            std::string text = screen_.rowText(r);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            rows += text + "\n";
        }
        screens.push_back(rows);
        if (keys_.empty()) throw KeyScriptEnded();
        std::string key = keys_.front();
        keys_.pop_front();
        return key;
    }
    std::size_t remaining() const { return keys_.size(); }
    std::vector<std::string> screens;  // all 25 rows, trailing blanks removed, each ended by "\n"

  private:
    const Screen& screen_;
    std::deque<std::string> keys_;
};

// A program with the supplied KINSCOPE.CFN and KINSCOPE.HLP and no database.
struct DialogRig {
    DialogRig() {
        rig.installDataFiles();
        p.settings.outputPath = rig.dir.str() + "\\";
    }

    // Every row shown on the screen while the test ran: the screens at the key reads, then
    // the screen as it stands.
    std::string everything() const {
        std::string all;
        for (const std::string& s : keys.screens) all += s;
        return all + screenNow();
    }
    std::string screenNow() const {
        std::string all;
        for (int r = 1; r <= SCREEN_ROWS; ++r) all += rig.row(r) + "\n";
        return all;
    }
    // The file as written so far: the lines held back in its buffer are written out first.
    std::string asciiFile() {
        flushReportFiles(p);
        return rig.dir.read(ASCII_FILE_NAME);
    }
    const std::string& printed() const { return rig.printer.bytes(); }
    void turnOnAsciiFile() {
        p.settings.asciiFileMode = 1;
        openAsciiFile(p);
    }

    TestRig rig;
    RecordingKeyboard keys{rig.screen};
    Program p{Platform{rig.screen, keys, rig.bell, rig.clock, rig.memory, rig.files, rig.printer}};
};

// The same over the family database, as Identify finds it.
struct IdentifyRig : DialogRig {
    // `damage` may change the image before it is written (a looping chain, say).
    explicit IdentifyRig(const std::function<void(PafImage&)>& damage = {}) {
        PafImage image = familyImage();
        if (damage) damage(image);
        writePafImage(image, rig.dir.path() / "PAF");
        p.settings.dataPath = "PAF\\";
        openDatabaseOrQuit(p);
        p.out.reportKind = ReportKind::Identify;
        p.out.echoToPrinter = 0;
    }
};

// How often text occurs in a longer text.
inline int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

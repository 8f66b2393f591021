// gedcom2paf: builds a PAF version-2 database (the six files) from a GEDCOM file.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/gedcom_outline.h"
#include "tools/gedcom2paf/large_family.h"
#include "tools/gedcom2paf/person_search.h"

namespace {
constexpr const char* USAGE =
    "usage: gedcom2paf [options] FILE.ged DIR\n"
    "       gedcom2paf --list FILE.ged [PATTERN]\n"
    "       gedcom2paf --generate N FILE.ged\n"
    "\n"
    "Builds the six files of a PAF version-2 database (NAME2.DAT, INDIV2.DAT, MARR2.DAT,\n"
    "NOTES2.DAT, NAMADD2.DAT, REPTITL2.DAT) in DIR from a GEDCOM 5.5, 5.5.1 or 7.0\n"
    "file, and prints what it built and everything it could not carry over.\n"
    "\n"
    "options:\n"
    "  --force             replace the PAF files already in DIR (of any letter case)\n"
    "  --keep N --around PERSON\n"
    "                      keep only N people (at most 1600) connected to PERSON, an xref\n"
    "                      (@I1@ or I1) or a name (\"Victoria /Hanover/\"): needed for a file\n"
    "                      of more than 1600 individuals\n"
    "  --title TEXT        the database title, instead of the HEAD's NOTE or FILE name\n"
    "  --verbose           list every line not carried over as it stood\n"
    "  --list FILE.ged [PATTERN]\n"
    "                      list the people of the file (xref, name, years of birth and\n"
    "                      death), or those whose name holds PATTERN\n"
    "  --generate N FILE.ged\n"
    "                      write a made-up family of N people as GEDCOM (for tests)\n"
    "  --help              show this text\n"
    "  --version           show the version\n";

// Returns exit status 2, which tells a wrong command line from a failed read, write or build,
// where the status is 1.
int usageError(const std::string& why) {
    std::cerr << "gedcom2paf: " << why << "\n\n" << USAGE;
    return 2;
}

// Takes digits only, so signs and blanks are refused, and at most six of them, so the largest
// value is 999999 and std::stoi cannot overflow. Zero passes; a caller that needs a positive count
// has to test for it.
bool parseCount(const std::string& text, int& count) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    count = std::stoi(text);
    return true;
}

// The people of a file, or those whose name holds the pattern.
int list(const std::vector<std::string>& operands) {
    if (operands.empty() || operands.size() > 2) {
        return usageError("--list needs a GEDCOM file and at most one pattern");
    }
    const std::string pattern = operands.size() > 1 ? operands[1] : std::string();
    try {
        FileSource source(operands[0]);
        GedcomLines lines(source);
        const GedcomOutline outline = readOutline(lines);
        const std::vector<int> people = peopleNamed(outline, pattern);
        if (people.empty()) {
            std::cerr << "gedcom2paf: " << operands[0] << ": no person's name holds \"" << pattern
                      << "\"\n";
            return 1;
        }
        std::cout << listOfPeople(outline, lines, people);
    } catch (const SourceError& failure) {
        std::cerr << "gedcom2paf: " << failure.what() << "\n";
        return 1;
    } catch (const std::exception& failure) {
        std::cerr << "gedcom2paf: " << operands[0] << ": " << failure.what() << "\n";
        return 1;
    }
    return 0;
}

int generate(const std::string& countText, const std::string& path) {
    int count = 0;
    if (!parseCount(countText, count) || count < 1) return usageError("--generate needs a count");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << largeFamilyGedcom(count);
    // Closing flushes what is still buffered, so the test below also sees a write that fails at
    // the very end.
    out.close();
    if (!out) {
        std::cerr << "gedcom2paf: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    BuildOptions options;
    bool verbose = false;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            std::cout << USAGE;
            return 0;
        } else if (a == "--version") {
            std::cout << "gedcom2paf " << KINSCOPE_VERSION << "\n";
            return 0;
        } else if (a == "--list" && i == 0) {
            return list({args.begin() + 1, args.end()});
        } else if (a == "--force") {
            options.force = true;
        } else if (a == "--verbose") {
            verbose = true;
        } else if (a == "--keep" && hasValue) {
            if (!parseCount(args[++i], options.keep)) return usageError("--keep needs a count");
        } else if (a == "--around" && hasValue) {
            options.around = args[++i];
        } else if (a == "--title" && hasValue) {
            options.title = args[++i];
        } else if (a == "--generate" && i + 2 < args.size() && args.size() == 3) {
            return generate(args[i + 1], args[i + 2]);
        } else if (a.size() > 1 && a[0] == '-') {
            return usageError("unknown option " + a);
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2) return usageError("give one GEDCOM file and one directory");
    options.gedcomName = files[0];
    BuildReport report;
    try {
        FileSource source(files[0]);
        report = buildPafDatabase(source, files[1], options);
    } catch (const SourceError& failure) {
        std::cerr << "gedcom2paf: " << failure.what() << "\n";
        return 1;
    }
    if (!report.built) {
        std::cerr << "gedcom2paf: " << (report.unreadable ? "" : files[0] + ": ") << report.error
                  << "\n";
        if (report.directoryUnchanged) std::cerr << "nothing was written\n";
        return 1;
    }
    std::cout << "built " << files[1] << " from " << files[0] << "\n"
              << summaryText(report, verbose);
    return 0;
}

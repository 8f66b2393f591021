// gedcom2paf: builds a PAF version-2 database (the six files) from a GEDCOM file.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/gedcom2paf/builder.h"
#include "tools/gedcom2paf/large_family.h"

namespace {
constexpr const char* USAGE =
    "usage: gedcom2paf [options] FILE.ged DIR\n"
    "       gedcom2paf --generate N FILE.ged\n"
    "\n"
    "Builds the six files of a PAF version-2 database (NAME2.DAT, INDIV2.DAT, MARR2.DAT,\n"
    "NOTES2.DAT, NAMADD2.DAT, REPTITL2.DAT) in DIR from a GEDCOM 5.5, 5.5.1 or 7.0\n"
    "file, and prints what it built and everything it could not carry over.\n"
    "\n"
    "options:\n"
    "  --force             replace the PAF files already in DIR (of any letter case)\n"
    "  --keep N --around XREF\n"
    "                      keep only N people (at most 1600) connected to the person XREF\n"
    "                      (@I1@ or I1): needed for a file of more than 1600 individuals\n"
    "  --verbose           list every line not carried over as it stood\n"
    "  --generate N FILE.ged\n"
    "                      write a made-up family of N people as GEDCOM (for tests)\n"
    "  --help              show this text\n";

int usageError(const std::string& why) {
    std::cerr << "gedcom2paf: " << why << "\n\n" << USAGE;
    return 2;
}

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    return !in.bad();
}

bool parseCount(const std::string& text, int& count) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    count = std::stoi(text);
    return true;
}

int generate(const std::string& countText, const std::string& path) {
    int count = 0;
    if (!parseCount(countText, count) || count < 1) return usageError("--generate needs a count");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << largeFamilyGedcom(count);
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
        } else if (a == "--force") {
            options.force = true;
        } else if (a == "--verbose") {
            verbose = true;
        } else if (a == "--keep" && hasValue) {
            if (!parseCount(args[++i], options.keep)) return usageError("--keep needs a count");
        } else if (a == "--around" && hasValue) {
            options.around = args[++i];
        } else if (a == "--generate" && i + 2 < args.size() && args.size() == 3) {
            return generate(args[i + 1], args[i + 2]);
        } else if (a.size() > 1 && a[0] == '-') {
            return usageError("unknown option " + a);
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2) return usageError("give one GEDCOM file and one directory");
    std::string gedcom;
    if (!readFile(files[0], gedcom)) {
        std::cerr << "gedcom2paf: cannot read " << files[0] << "\n";
        return 1;
    }
    BuildReport report = buildPafDatabase(gedcom, files[1], options);
    if (!report.built) {
        std::cerr << "gedcom2paf: " << files[0] << ": " << report.error << "\n";
        if (report.directoryUnchanged) std::cerr << "nothing was written\n";
        return 1;
    }
    std::cout << "built " << files[1] << " from " << files[0] << "\n"
              << summaryText(report, verbose);
    return 0;
}

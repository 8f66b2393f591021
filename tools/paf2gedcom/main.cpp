// paf2gedcom: writes a PAF version-2 database out as a GEDCOM 5.5.1 file in UTF-8.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/output_target.h"
#include "tools/paf2gedcom/exporter.h"

namespace {
constexpr const char* USAGE =
    "usage: paf2gedcom [--force] DIR FILE.ged\n"
    "       paf2gedcom --help | --version\n"
    "\n"
    "Writes the PAF version-2 database in DIR (NAME2.DAT, INDIV2.DAT, MARR2.DAT, NOTES2.DAT,\n"
    "NAMADD2.DAT, REPTITL2.DAT) as a GEDCOM 5.5.1 file in UTF-8. The database is only read.\n"
    "FILE.ged - writes to standard output; a device or a named pipe is written straight into;\n"
    "a symbolic link has the file it points to written, and stays.\n"
    "\n"
    "options:\n"
    "  --force     replace FILE.ged when it exists\n"
    "  --help      show this text\n"
    "  --version   show the version\n";

int usageError(const std::string& why) {
    std::cerr << "paf2gedcom: " << why << "\n\n" << USAGE;
    return 2;
}

int failure(const std::string& why) {
    std::cerr << "paf2gedcom: " << why << "\nnothing was written\n";
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    bool force = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << USAGE;
            return 0;
        } else if (a == "--version") {
            std::cout << "paf2gedcom " << KINSCOPE_VERSION << "\n";
            return 0;
        } else if (a == "--force") {
            force = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return usageError("unknown option " + a);
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2) return usageError("give one database directory and one GEDCOM file");
    try {
        OutputTarget out(files[1], force ? ExistingFile::Replace : ExistingFile::Keep);
        const ExportCounts counts = exportGedcom(files[0], out);
        // Beside a GEDCOM file on standard output the summary goes to standard error.
        (out.sharesStandardOutput() ? std::cerr : std::cout)
            << "wrote " << files[1] << " from " << files[0] << ": " << counts.individuals
            << " individuals, " << counts.families << " families\n";
    } catch (const OutputFileExists& exists) {
        return failure(std::string(exists.what()) + "; use --force to replace it");
    } catch (const std::exception& problem) {
        return failure(problem.what());
    }
    return 0;
}

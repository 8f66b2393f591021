#include "tools/paf2gedcom/exporter.h"

#include <stdexcept>

#include "paf/tool_database.h"
#include "platform/files.h"
#include "platform/output_target.h"
#include "tools/paf2gedcom/family_reader.h"
#include "tools/paf2gedcom/gedcom_writer.h"

namespace fs = std::filesystem;

ExportCounts exportGedcom(const std::string& dataDir, OutputTarget& out) {
    const HostFileSystem files;
    if (isDatabaseFile(out.file(), files, dataDir)) {
        throw std::runtime_error(out.name() + " is a file of the database itself");
    }
    PafDatabase db;
    openToolDatabase(db, files, dataDir);
    const ExportDatabase data = readExportDatabase(db);
    out.write(gedcomText(data));
    out.commit();
    return ExportCounts{static_cast<int>(data.people.size()),
                        static_cast<int>(data.families.size())};
}

ExportCounts exportGedcom(const std::string& dataDir, const fs::path& gedcomFile, bool force) {
    OutputTarget out(gedcomFile.string(), force ? ExistingFile::Replace : ExistingFile::Keep);
    return exportGedcom(dataDir, out);
}

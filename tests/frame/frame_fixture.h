#pragma once
// Shared set-up of the configuration tests: a rig with the supplied KINSCOPE.CFN installed and its
// settings records filled in as a previous run would have left them.
#include <string>
#include <string_view>

#include "core/configuration.h"
#include "tests/support/test_program.h"

inline std::string cfnRecord(std::string_view value) {
    return configurationRecord(value);
}

// Writes records 1-3 of the rig's KINSCOPE.CFN.
inline void storeSettings(TestRig& rig, std::string_view dataPath, std::string_view outputPath,
                          std::string_view colors) {
    auto file =
        rig.files.openRecords(CFN_FILE_NAME, CFN_RECORD_LENGTH, RecordAccess::ReadWriteExisting);
    file->write(CFN_DATA_PATH_RECORD, cfnRecord(dataPath));
    file->write(CFN_OUTPUT_PATH_RECORD, cfnRecord(outputPath));
    file->write(CFN_COLOR_RECORD, cfnRecord(colors));
}

// Record n of the rig's KINSCOPE.CFN as it stands on disk.
inline std::string storedRecord(const TestRig& rig, int n) {
    return rig.dir.read(CFN_FILE_NAME)
        .substr(static_cast<std::size_t>(n - 1) * CFN_RECORD_LENGTH, CFN_RECORD_LENGTH);
}

// The folders the path-dialog tests answer with: PAF (holding INDIV2.DAT) and OUT in the rig's
// current directory, typed as "c:paf" and "c:out" (a drive and a relative path).
inline void makePathFolders(TestRig& rig) {
    rig.dir.write("PAF/INDIV2.DAT", "");
    rig.dir.write("OUT/.keep", "");
}

inline void typeAnswer(TestRig& rig, std::string_view answer) {
    rig.keyboard.pushText(std::string(answer));
    rig.keyboard.push(std::string(1, KEY_ENTER));
}

/*
 * Puts the located configuration and help files into the run options and words the help text about
 * where they are looked for.
 */
#include "frame/start_files.h"

bool placeDataFiles(RunOptions& options, const DataFolders& folders, std::string& problem) {
    const DataFiles files = locateDataFiles(folders);
    problem = files.problem;
    // On a problem the options keep their earlier file names; problem is overwritten either way,
    // with an empty text on success.
    if (!problem.empty()) return false;
    options.configurationFile = files.configuration;
    options.helpFile = files.help;
    return true;
}

std::string dataFilesHelp(const DataFolders& folders) {
    return "KINSCOPE.CFN (the paths and colours) is read from the current folder when it is\n"
           "there, else from " +
           folders.user + "/, made on the first run from\n" + folders.installed +
           "/KINSCOPE.CFN.\n"
           "KINSCOPE.HLP is read from the current folder, else from " +
           folders.installed + "/.\n";
}

#pragma once
// The part of the start shared by kinscope and kinscope-replay: where KINSCOPE.CFN and
// KINSCOPE.HLP are read, and the text of --help that names them.
#include <string>

#include "core/run_options.h"
#include "platform/data_files.h"

// Sets where the two files are read; false, with the folders looked in in problem, when one of
// them is nowhere.
bool placeDataFiles(RunOptions& options, const DataFolders& folders, std::string& problem);
// The closing lines of --help: where the configuration and the help text are kept.
std::string dataFilesHelp(const DataFolders& folders);

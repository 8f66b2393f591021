#pragma once
// Where KINSCOPE.CFN and KINSCOPE.HLP are found. KINSCOPE.CFN: the current folder when it is
// there, else the user's configuration folder, made on the first run from the installed copy.
// KINSCOPE.HLP: the current folder, else the installed copy. The installed copies live in
// share/kinscope beside the bin folder of the program, so any installation prefix works.
#include <string>

struct DataFolders {
    std::string current;    // the folder the program was started in
    std::string user;       // $XDG_CONFIG_HOME/kinscope, or ~/.config/kinscope
    std::string installed;  // <folder of the executable>/../share/kinscope
};

// The folders of this host, from the environment and the executable's own place.
DataFolders hostDataFolders(const std::string& currentFolder);

struct DataFiles {
    // Paths for the file system (code page 437); the plain names when in the current folder.
    std::string configuration;
    std::string help;
    std::string problem;  // when one of them is nowhere: the folders looked in
};

DataFiles locateDataFiles(const DataFolders& folders);

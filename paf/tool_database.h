#pragma once
// The database as a companion tool opens it. A tool has no screen to report on, so every way
// the folder cannot be used becomes a std::runtime_error whose message names the folder.
#include <filesystem>
#include <string>

#include "paf/database.h"
#include "platform/files.h"

// The folder as the database files are named from it (ending in "/").
std::string dataPathOf(const std::string& folder);

// Opens the database in folder. Throws when the folder is not one, a file cannot be read, or
// the database holds no individuals or more than MAX_INDIVIDUALS.
void openToolDatabase(PafDatabase& db, const HostFileSystem& files, const std::string& folder);

// True when file, through any links, is one of the database's own files in folder (in any
// letter case): a tool must never write over its own input.
bool isDatabaseFile(const std::filesystem::path& file, const HostFileSystem& files,
                    const std::string& folder);

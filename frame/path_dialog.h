#pragma once
// The start-up confirmation of the two paths and the dialog that asks for them.
#include <string>
#include <string_view>

#include "platform/files.h"

struct Program;

enum class PathAnswer { Accept, Change, Quit };

// Shows both paths and asks "Is this what you want"; other keys beep and ask again.
PathAnswer confirmPaths(Program& p);
// Asks for both paths, normalises and checks them and writes them to records 1 and 2 of the
// open file. A notice (why the dialog is shown) stands above the first question.
void askPaths(Program& p, RecordFile& configuration, std::string_view notice = {});
// Names a missing output folder and offers to make it ("Create it (Y or n)?"); true when made.
bool offerToCreate(Program& p, const std::string& folder);
// Why the folder cannot serve as the data path (missing, no INDIV2.DAT ...); empty when it can.
std::string dataFolderProblem(Program& p, const std::string& folder);
// Why the folder cannot serve as the output path; empty when it can.
std::string outputFolderProblem(Program& p, const std::string& folder);

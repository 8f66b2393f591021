#pragma once
// The start-up confirmation of the two paths and the dialog that asks for them.
#include <string>
#include <string_view>

#include "platform/files.h"

struct Program;

enum class PathAnswer { Accept, Change, Quit };
// Both paths, or only the output path when the data path in use can serve.
enum class PathsAsked { Both, OutputOnly };

// Shows both paths and asks "Is this what you want"; other keys beep and ask again.
PathAnswer confirmPaths(Program& p);
// Asks for both paths (or the output path alone), normalises and checks them and writes them
// to records 1 and 2 of the open file. A notice (why the dialog is shown) stands above the
// first question. Esc at a question ends the program with the goodbye, nothing stored.
void askPaths(Program& p, RecordFile& configuration, std::string_view notice = {},
              PathsAsked asked = PathsAsked::Both);
// Names a missing output folder and offers to make it ("Create it (Y or n)?"); true when made.
bool offerToCreate(Program& p, const std::string& folder);
// Why the folder cannot serve as the data path (missing, no INDIV2.DAT ...); empty when it can.
std::string dataFolderProblem(Program& p, const std::string& folder);
// Why the folder cannot serve as the output path; empty when it can.
std::string outputFolderProblem(Program& p, const std::string& folder);

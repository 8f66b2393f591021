#pragma once
// The start-up confirmation of the two paths and the dialog that asks for them.
#include "platform/files.h"

struct Program;

enum class PathAnswer { Accept, Change, Quit };

// Shows both paths and asks "Is this what you want"; other keys beep and ask again.
PathAnswer confirmPaths(Program& p);
// Asks for both paths, normalises them and writes them to records 1 and 2 of the open file.
void askPaths(Program& p, RecordFile& configuration);

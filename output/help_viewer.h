#pragma once
// The help viewer over KINSCOPE.HLP.
#include <string>

struct Program;

inline constexpr const char* HELP_FILE_NAME = "KINSCOPE.HLP";

// Runs the viewer from the wanted page; returns when the user leaves it, with the colours set
// to textColor, backgroundColor and borderColor.
void showHelp(Program& p, int wantedPage);

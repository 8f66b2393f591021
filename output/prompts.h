#pragma once
// The one-key prompts.
#include <string>

struct Program;

inline constexpr const char* CONTINUE_PROMPT = "Press any key to continue...(Q to Quit)";

void waitForKey(Program& p, std::string& key);
void readKey(Program& p);      // key, upper case, into reply
void readKeyEcho(Program& p);  // readKey, then print reply and end the line

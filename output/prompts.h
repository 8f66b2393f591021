#pragma once
// The one-key prompts.
#include <string>
#include <string_view>

struct OutputContext;

inline constexpr const char* CONTINUE_PROMPT = "Press any key to continue...(Q to Quit)";

// A key as the prompts compare it: upper case, but an extended key (NUL + scan code) as read,
// so its scan code never turns into a letter.
std::string keyUpperCase(std::string_view key);

void waitForKey(OutputContext& p, std::string& key);
void readKey(OutputContext& p);      // key, upper case, into reply
void readKeyEcho(OutputContext& p);  // readKey, then print reply and end the line

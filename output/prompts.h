#pragma once
// The one-key prompts.
#include "output/answer.h"

struct OutputContext;

inline constexpr const char* CONTINUE_PROMPT = "Press any key to continue...(Q to Quit)";

// The continue prompt; returns the key. A caller whose report a "Q" here is to end puts the
// answer into the reply.
Answer waitForKey(OutputContext& p);
void readKey(OutputContext& p);      // the key into reply
void readKeyEcho(OutputContext& p);  // readKey, then print the key and end the line

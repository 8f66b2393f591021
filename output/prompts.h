#pragma once
// The one-key prompts.
#include "output/answer.h"

struct OutputContext;

inline constexpr const char* CONTINUE_PROMPT = "Press any key to continue...(Q to Quit)";

// The continue prompt; returns the key. Where a "Q" here is to end the report, the caller puts
// the answer into the reply.
Answer waitForKey(OutputContext& p);
void readKey(OutputContext& p);      // the key into reply
void readKeyEcho(OutputContext& p);  // readKey, then print the key and end the line

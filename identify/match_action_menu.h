#pragma once
// What to do after an Identify search has shown one individual.
struct IdentifyContext;

// Sets searchReply to Quit when the user stops the search; prints the individual on request.
void matchActionMenu(IdentifyContext& p);

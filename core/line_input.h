#pragma once
// Typed answers: the "? " prompt, the line read with echo, and the two ways an answer is taken.
#include <optional>
#include <string>
#include <string_view>

struct CoreContext;

// Prints "? " in the current colours and reads one line.
std::string askLine(CoreContext& p);
// The same, where Esc leaves the question: nothing then.
std::optional<std::string> askLineUnlessEsc(CoreContext& p);
// Reads one line without a prompt.
std::string readLine(CoreContext& p);
// Leading blanks and tabs skipped; a quoted answer ends at the next quote, else at the first comma.
std::string textAnswer(std::string_view typed);
// The leading number of the typed text (after blanks); no leading digits gives 0.
int numberAnswer(std::string_view typed);

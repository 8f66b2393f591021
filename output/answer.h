#pragma once
// A key as the pager and the prompts take it. The keys that mean the same at several prompts
// are named; any other key is its character code, upper case. An extended key (NUL + scan
// code) lies above the character codes, so that its scan code never reads as a letter.
#include <string>
#include <string_view>

enum class Answer : int {
    None = -1,  // no key read yet, or cleared before a list that reads its own pager
    Enter = 13,
    Escape = 27,
    Zero = '0',  // leaves a numbered menu
    Continue = 'C',
    Help = 'H',
    No = 'N',
    Previous = 'P',
    Quit = 'Q',  // also what Esc at the pager becomes; left in the reply, it ends the report
    Yes = 'Y',
};

// The answer of one character key: a menu's letter or digit, given upper case.
constexpr Answer keyAnswer(char key) {
    return static_cast<Answer>(static_cast<unsigned char>(key));
}

// The answer of a key as the keyboard gives it (one character, or NUL + scan code).
Answer answerOf(std::string_view key);
// The key of an answer, upper case, as the keyboard gave it; empty for None.
std::string keyText(Answer answer);
// The value of a digit key, -1 for any other answer.
int digitOf(Answer answer);
// True for a key with a character of its own to echo: not Enter, Esc, an extended or another
// control key.
bool isShowable(Answer answer);

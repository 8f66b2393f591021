#include "output/answer.h"

#include "paf/text.h"

namespace {
constexpr int EXTENDED_BASE = 0x100;  // extended keys: this plus the scan code
constexpr int FIRST_SHOWABLE = ' ';
}  // namespace

Answer answerOf(std::string_view key) {
    if (key.size() == 2 && key[0] == '\0') {
        return static_cast<Answer>(EXTENDED_BASE + static_cast<unsigned char>(key[1]));
    }
    if (key.size() != 1) return Answer::None;
    return keyAnswer(toUpperCase(key[0]));
}

std::string keyText(Answer answer) {
    const int code = static_cast<int>(answer);
    if (answer == Answer::None) return {};
    if (code >= EXTENDED_BASE) {
        return std::string(1, '\0') + static_cast<char>(code - EXTENDED_BASE);
    }
    return std::string(1, static_cast<char>(code));
}

int digitOf(Answer answer) {
    const int code = static_cast<int>(answer);
    return code >= '0' && code <= '9' ? code - '0' : -1;
}

bool isShowable(Answer answer) {
    const int code = static_cast<int>(answer);
    return code >= FIRST_SHOWABLE && code < EXTENDED_BASE;
}

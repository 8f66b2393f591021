/*
 * Builds two-byte extended keys and hands out scripted keys in the order they were queued.
 */
#include "platform/keyboard.h"

std::string extendedKey(unsigned char scanCode) {
    // The NUL is given with a count because a "\0" literal would convert to an empty string.
    return std::string(1, '\0') + static_cast<char>(scanCode);
}

ScriptedKeyboard::ScriptedKeyboard(std::vector<std::string> keys)
    : keys_(keys.begin(), keys.end()) {}

void ScriptedKeyboard::push(std::string key) {
    keys_.push_back(std::move(key));
}

void ScriptedKeyboard::pushText(std::string_view text) {
    for (char c : text) keys_.emplace_back(1, c);
}

std::string ScriptedKeyboard::readKey() {
    if (keys_.empty()) throw KeyScriptEnded();
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

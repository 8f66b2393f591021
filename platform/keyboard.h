#pragma once
// One key at a time, without echo: one character, or NUL + scan code for an extended key.
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

// Extended-key scan codes as the PC keyboard gives them after NUL.
namespace scan {
inline constexpr char UP = 72, DOWN = 80, LEFT = 75, RIGHT = 77, HOME = 71, END = 79;
inline constexpr char PAGE_UP = 73, PAGE_DOWN = 81, INSERT = 82, DELETE = 83;
inline constexpr char F1 = 59, F10 = 68;
inline constexpr unsigned char F11 = 133, F12 = 134;
}  // namespace scan

inline constexpr char KEY_ENTER = 13, KEY_ESC = 27, KEY_BACKSPACE = 8, KEY_TAB = 9;

std::string extendedKey(unsigned char scanCode);  // "\0" + scan code

class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // Blocks until a key is pressed; the screen is shown up to date first.
    virtual std::string readKey() = 0;
};

// Thrown by the scripted keyboard when its script has no key left.
struct KeyScriptEnded : std::runtime_error {
    KeyScriptEnded() : std::runtime_error("the key script has ended") {}
};

// The test double and the headless runner's keyboard: keys from a script.
class ScriptedKeyboard : public Keyboard {
  public:
    ScriptedKeyboard() = default;
    explicit ScriptedKeyboard(std::vector<std::string> keys);
    void push(std::string key);
    void pushText(std::string_view text);  // one key per character
    std::string readKey() override;
    std::size_t remaining() const { return keys_.size(); }

  private:
    std::deque<std::string> keys_;
};

/*
 * Reduces a key string to one code: "7" gives 55, a zero byte followed by "H" gives 72.
 */
#include "core/bar_menu.h"

namespace {

constexpr unsigned char FIRST_DIRECT_CODE = '1';

}  // namespace

int barMenuCode(const std::string& key) {
    if (key.empty()) return 0;
    const auto first = static_cast<unsigned char>(key.front());
    if (first >= FIRST_DIRECT_CODE) return first;
    return static_cast<unsigned char>(key.back());
}

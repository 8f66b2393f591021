#include "tools/gedcom2paf/line_cursor.h"

namespace {
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
}  // namespace

bool LineCursor::next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    std::size_t end = at_;
    while (end < text_.size() && !isLineEnd(text_[end])) ++end;
    line = text_.substr(at_, end - at_);
    at_ = end + 1;
    // The other half of a two-character end (CR LF or LF CR), never a second line end alike.
    if (end < text_.size() && at_ < text_.size() && isLineEnd(text_[at_]) &&
        text_[at_] != text_[end]) {
        ++at_;
    }
    return true;
}

#include "tools/gedcom2paf/line_cursor.h"

#include <cstring>

namespace {
constexpr std::size_t BLOCK_SIZE = 256 * 1024;

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The line that starts at `at`: where it ends and where the next line starts. A line end is
// one character, or two when the other of CR and LF follows it, never a second alike. With
// `complete` false more text may follow, and false is returned until the end is certain.
bool splitLine(std::string_view text, std::size_t at, bool complete, std::size_t& end,
               std::size_t& next) {
    end = at;
    while (end < text.size() && !isLineEnd(text[end])) ++end;
    if (!complete && end + 1 >= text.size()) return false;
    next = end + 1;
    if (next < text.size() && isLineEnd(text[next]) && text[next] != text[end]) ++next;
    return true;
}
}  // namespace

bool LineCursor::next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    std::size_t end = 0, next = 0;
    splitLine(text_, at_, true, end, next);
    line = text_.substr(at_, end - at_);
    at_ = next;
    return true;
}

SourceLines::SourceLines(GedcomSource& source, std::uint64_t start)
    : source_(source), buffer_(BLOCK_SIZE), bufferOffset_(start) {}

bool SourceLines::next(std::string_view& line) {
    std::size_t end = 0, next = 0;
    for (;;) {
        const std::string_view text(buffer_.data(), filled_);
        if (at_ < filled_ && splitLine(text, at_, ended_, end, next)) break;
        if (ended_) return false;
        readMore();
    }
    lineOffset_ = bufferOffset_ + at_;
    line = std::string_view(buffer_.data() + at_, end - at_);
    at_ = std::min(next, filled_);
    return true;
}

// Moves the bytes not yet given to the front, making room for a line longer than the buffer,
// and reads on.
void SourceLines::readMore() {
    std::memmove(buffer_.data(), buffer_.data() + at_, filled_ - at_);
    bufferOffset_ += at_;
    filled_ -= at_;
    at_ = 0;
    if (filled_ == buffer_.size()) buffer_.resize(2 * buffer_.size());
    const std::size_t count =
        source_.read(bufferOffset_ + filled_, buffer_.data() + filled_, buffer_.size() - filled_);
    filled_ += count;
    ended_ = count == 0;
}

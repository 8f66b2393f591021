#pragma once
// Steps through the lines of a text in one pass; a line ends at CR, LF, CR LF or LF CR, so
// files from every system read alike.
#include <cstddef>
#include <string_view>

class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    // The next line without its end; false after the last. A final empty line is no line.
    bool next(std::string_view& line);

  private:
    std::string_view text_;
    std::size_t at_ = 0;
};

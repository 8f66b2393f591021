#pragma once
// A failure the program does not recover from: a file that cannot be opened, read or written,
// or an internal-consistency stop. It names what failed and where; the top level restores the
// terminal, reports it and ends the program with a non-zero status.
#include <stdexcept>
#include <string>

class FatalError : public std::runtime_error {
  public:
    FatalError(std::string operation, std::string place, std::string detail = {});
    const std::string& operation() const { return operation_; }
    const std::string& place() const { return place_; }
    const std::string& detail() const { return detail_; }

  private:
    std::string operation_;
    std::string place_;
    std::string detail_;
};

// What failed: the detail, or "<operation> failed" when there is none.
std::string failureReason(const FatalError& error);
// The one-line report of the failure: "KINSCOPE: <what failed> (<operation>, <place>)".
std::string fatalReport(const FatalError& error);

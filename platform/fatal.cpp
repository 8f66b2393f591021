#include "platform/fatal.h"

// The base class is initialised first, so the message is built before the parts are moved.
FatalError::FatalError(std::string operation, std::string place, std::string detail)
    : std::runtime_error(operation + " " + place + (detail.empty() ? "" : ": " + detail)),
      operation_(std::move(operation)),
      place_(std::move(place)),
      detail_(std::move(detail)) {}

std::string failureReason(const FatalError& error) {
    return error.detail().empty() ? error.operation() + " failed" : error.detail();
}

std::string fatalReport(const FatalError& error) {
    return "KINSCOPE: " + failureReason(error) + " (" + error.operation() + ", " + error.place() +
           ")";
}

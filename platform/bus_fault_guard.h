#pragma once
// Copies to and from a shared mapping of a file that somebody else may cut short. Touching a
// mapped page beyond the file's new end raises SIGBUS; while a guard exists, a copy that does
// so stops and reports failure instead of ending the program. The handler is installed when the
// first guard is made and the earlier one restored when the last goes; a SIGBUS outside a guarded
// copy goes on to that earlier handler. Guards are made and dropped on one thread.
#include <cstddef>

class BusFaultGuard {
  public:
    BusFaultGuard();
    ~BusFaultGuard();
    BusFaultGuard(const BusFaultGuard&) = delete;
    BusFaultGuard& operator=(const BusFaultGuard&) = delete;

    // Copies size bytes; false when the copy met a bus fault (how much was copied is unknown).
    bool copy(void* to, const void* from, std::size_t size) noexcept;
};

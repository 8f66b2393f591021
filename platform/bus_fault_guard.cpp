#include "platform/bus_fault_guard.h"

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstring>

namespace {
// Where a guarded copy on this thread goes back to after a bus fault; null outside one.
thread_local sigjmp_buf* activeCopy = nullptr;
struct sigaction earlierAction {};
int guards = 0;

extern "C" void onBusFault(int signal, siginfo_t* info, void*) {
    if (activeCopy != nullptr) siglongjmp(*activeCopy, 1);
    // Not ours: the earlier handler takes over. A fault recurs when its instruction is tried
    // again; a signal somebody sent is sent again.
    ::sigaction(signal, &earlierAction, nullptr);
    if (info->si_code <= 0) ::raise(signal);
}
}  // namespace

BusFaultGuard::BusFaultGuard() {
    if (guards++ > 0) return;
    struct sigaction action {};
    action.sa_sigaction = onBusFault;
    // The handler leaves by siglongjmp without restoring a mask, so SIGBUS must stay unblocked.
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &earlierAction);
}

BusFaultGuard::~BusFaultGuard() {
    if (--guards == 0) ::sigaction(SIGBUS, &earlierAction, nullptr);
}

bool BusFaultGuard::copy(void* to, const void* from, std::size_t size) noexcept {
    sigjmp_buf back;
    if (sigsetjmp(back, 0) != 0) {
        activeCopy = nullptr;
        return false;
    }
    activeCopy = &back;
    // Keeps the copy between the two stores the handler looks at.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(to, from, size);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    activeCopy = nullptr;
    return true;
}

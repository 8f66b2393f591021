#include "platform/held_back_bytes.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/fatal.h"

namespace {

constexpr std::size_t HELD_BACK_SLOTS = 16;

// The buffers a signal handler must reach. A handler cannot be handed an object, so this one
// table is kept at file scope; it holds only lock-free atomics, which a handler may read.
std::array<std::atomic<HeldBackBytes*>, HELD_BACK_SLOTS> heldBack{};

// Signals wait while bytes leave a buffer, so a handler never writes the same bytes again.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &saved_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t saved_;
};

}  // namespace

HeldBackBytes::HeldBackBytes(int fd, std::string path)
    : fd_(fd), path_(std::move(path)), buffer_(new char[HELD_BACK_BUFFER_BYTES]) {
    for (auto& slot : heldBack) {
        HeldBackBytes* empty = nullptr;
        if (slot.compare_exchange_strong(empty, this)) return;
    }
    // Every slot taken: the bytes still reach the file at every writeOut, only not at a signal.
}

HeldBackBytes::~HeldBackBytes() {
    SignalsHeld held;
    for (auto& slot : heldBack) {
        HeldBackBytes* self = this;
        if (slot.compare_exchange_strong(self, nullptr)) break;
    }
}

void HeldBackBytes::add(std::string_view bytes) {
    if (used_.load() + bytes.size() > HELD_BACK_BUFFER_BYTES) writeOut();
    while (bytes.size() > HELD_BACK_BUFFER_BYTES) {
        // More than a buffer at once: it goes out in buffer-sized pieces.
        add(bytes.substr(0, HELD_BACK_BUFFER_BYTES));
        writeOut();
        bytes.remove_prefix(HELD_BACK_BUFFER_BYTES);
    }
    const std::size_t used = used_.load();
    std::memcpy(buffer_.get() + used, bytes.data(), bytes.size());
    used_.store(used + bytes.size());
}

void HeldBackBytes::writeOut() {
    if (used_.load() == 0) return;
    SignalsHeld held;
    writeFromBuffer();
}

void HeldBackBytes::writeFromBuffer() {
    const std::size_t used = used_.load();
    std::size_t written = 0;
    while (written < used) {
        const ssize_t n = ::write(fd_, buffer_.get() + written, used - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string detail = std::strerror(errno);
            // What was written stays written; the rest waits for the next try.
            std::memmove(buffer_.get(), buffer_.get() + written, used - written);
            used_.store(used - written);
            throw FatalError("write", path_, detail);
        }
        written += static_cast<std::size_t>(n);
    }
    used_.store(0);
}

void HeldBackBytes::writeOutForSignal() noexcept {
    const std::size_t used = used_.load();
    std::size_t written = 0;
    while (written < used) {
        const ssize_t n = ::write(fd_, buffer_.get() + written, used - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    used_.store(0);
}

void writeHeldBackBytes() noexcept {
    const int savedErrno = errno;
    for (auto& slot : heldBack) {
        if (HeldBackBytes* bytes = slot.load()) bytes->writeOutForSignal();
    }
    errno = savedErrno;
}

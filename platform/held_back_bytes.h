#pragma once
// The bytes of a report file that are not written yet. They wait in a fixed buffer, so a
// report makes one system call per buffer instead of one per line, and they stay where a
// handler of a signal that ends the program can still write them (writeHeldBackBytes).
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

inline constexpr std::size_t HELD_BACK_BUFFER_BYTES = 32768;

class HeldBackBytes {
  public:
    // fd is the open file the bytes go to; path names it in a failure.
    HeldBackBytes(int fd, std::string path);
    ~HeldBackBytes();  // lets go of the buffer without writing it
    HeldBackBytes(const HeldBackBytes&) = delete;
    HeldBackBytes& operator=(const HeldBackBytes&) = delete;

    // Keeps the bytes, writing out what is held first when they do not fit; fatal on failure.
    void add(std::string_view bytes);
    // Writes every held byte to the file; fatal on failure, keeping the bytes not written.
    void writeOut();
    // For a signal handler: what is held, written with async-signal-safe calls only.
    void writeOutForSignal() noexcept;

  private:
    void writeFromBuffer();

    int fd_;
    std::string path_;
    std::unique_ptr<char[]> buffer_;
    // Stored after the bytes are in place, so a handler sees only whole additions.
    std::atomic<std::size_t> used_{0};
};

// Writes what every HeldBackBytes holds. Meant for the handler of a signal that ends the
// program; safe to call there.
void writeHeldBackBytes() noexcept;

#pragma once
// The free working memory the program reports and sizes its sort store from: a fixed budget,
// as the PC's memory was, so that the figure and the sort's behaviour do not depend on the host.

inline constexpr long FREE_MEMORY_BYTES = 412000;  // fits the 7-character field of the menus

class MemoryBudget {
  public:
    explicit MemoryBudget(long freeBytes = FREE_MEMORY_BYTES) : freeBytes_(freeBytes) {}
    long freeBytes() const { return freeBytes_; }
    void setFreeBytes(long bytes) { freeBytes_ = bytes; }

  private:
    long freeBytes_;
};

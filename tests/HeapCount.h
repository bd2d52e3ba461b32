#pragma once
// Counts a program's heap allocations: its own operator new adds one to
// heapcount::allocations for each allocation made while heapcount::counting is
// on (from the start). Include it in exactly one source of the program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace heapcount {
inline std::atomic<long long> allocations{0};
inline std::atomic<bool> counting{true};
}  // namespace heapcount

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (heapcount::counting.load(std::memory_order_relaxed)) heapcount::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

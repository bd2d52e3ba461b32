/*
 * Supplies the parts of routines that need the engine: logging of escaped exceptions, the clocks
 * the waits read, the frame pool and the start of an awaited child. Awaiting a child links the two
 * promises, starts the child, and suspends the parent only if the child has not finished by then.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown only to learn its type. The routine then goes on to its final suspend, so a waiting
    // parent is still released.
    throw;
  } catch (const std::exception& e) {
    log::Error("routine stopped by an exception: {}", e.what());
  } catch (...) {
    log::Error("routine stopped by an unknown exception");
  }
}

namespace detail {
double GameClock() { return Time::time; }
double RealClock() { return Time::unscaledTime; }
long long FrameClock() { return Time::frameCount; }
}  // namespace detail

namespace {
// Free routine frames by size class (multiples of kGrain bytes, up to
// kClasses * kGrain); larger frames go to the heap directly.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;
struct FreeBlock {
  FreeBlock* next;
};
struct FramePool {
  FreeBlock* free[kClasses] = {};
  ~FramePool() {
    for (FreeBlock*& head : free)
      while (head) {
        FreeBlock* b = head;
        head = b->next;
        ::operator delete(b);
      }
  }
};
thread_local FramePool t_framePool;
// Rounds up, so 64 bytes give class 1 and 65 give class 2; class c uses list c - 1. Allocation and
// release must agree on this.
std::size_t SizeClass(std::size_t size) { return (size + kGrain - 1) / kGrain; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  std::size_t c = SizeClass(size);
  if (c == 0 || c > kClasses) return ::operator new(size);
  if (FreeBlock*& head = t_framePool.free[c - 1]) {
    FreeBlock* b = head;
    head = b->next;
    return b;
  }
  return ::operator new(c * kGrain);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
  std::size_t c = SizeClass(size);
  if (c == 0 || c > kClasses) return ::operator delete(p);
  auto* b = static_cast<FreeBlock*>(p);
  b->next = t_framePool.free[c - 1];
  t_framePool.free[c - 1] = b;
}

bool Routine::promise_type::ChildAwait::await_suspend(Routine::Handle parent) {
  // Ownership leaves the awaiter here; otherwise its destructor would destroy the child's frame.
  Routine::Handle h = child.Release();
  promise_type& waiting = parent.promise();
  waiting.childDone = false;
  waiting.child = &h.promise();
  // Must be set before the start, since a child that ends at once reports through this link.
  h.promise().parent = &waiting;
  Engine::Get().StartRoutine(nullptr, h);
  if (waiting.childDone) return false;  // the child ran to its end at once
  waiting.wait.kind = RoutineWait::Kind::Child;
  waiting.wait.childDone = &waiting.childDone;
  return true;
}

}  // namespace eng

#pragma once
// Routines: C++20 coroutines owned by a component, the engine's way of doing
// timed work across frames. Start one with Component::StartCoroutine; inside,
// co_await one of the waits below. A routine runs to its first wait at once,
// and stops when its owner is destroyed or its object is deactivated.
//
//   eng::Routine Blink() {
//     co_await eng::WaitForSeconds(0.5f);        // game time: stands still at time scale 0
//     co_await eng::WaitForSecondsRealtime(1);   // unscaled time
//     co_await eng::NextFrame();
//     co_await eng::WaitUntil([&] { return done; });
//     co_await OtherRoutine();                   // runs it and waits for it to finish
//   }
#include <coroutine>
#include <cstddef>
#include <functional>

namespace eng {

struct RoutineWait {
  enum class Kind { None, Frame, EndOfFrame, GameSeconds, RealSeconds, Until, Child };
  Kind kind = Kind::None;
  double until = 0;                 // target clock for the seconds waits
  long long frame = 0;              // frame the wait began in (Frame waits)
  std::function<bool()> condition;  // Until waits
  const bool* childDone = nullptr;  // Child waits: the waiting routine's flag, set as its child ends
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    // A routine awaiting another and the one it awaits name each other until
    // either ends, so the child's end reaches its parent without shared state.
    promise_type* parent = nullptr;
    promise_type* child = nullptr;
    bool childDone = false;
    promise_type() = default;
    promise_type(const promise_type&) = delete;
    ~promise_type() {
      if (parent) parent->child = nullptr;
      if (child) child->parent = nullptr;
    }
    // Routine frames come from a per-thread pool of reused blocks: a routine
    // started every few seconds costs no allocation once the pool holds one.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      if (parent) {
        parent->childDone = true;
        parent->child = nullptr;
        parent = nullptr;
      }
      return {};
    }
    void return_void() {}
    void unhandled_exception();
    template <class A>
    A&& await_transform(A&& a) { return std::forward<A>(a); }
    struct ChildAwait;
    ChildAwait await_transform(Routine&& child);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }
  explicit operator bool() const { return bool(h_); }

 private:
  Handle h_{};
};

// Identifies a started routine (for StopCoroutine); 0 is none.
using RoutineId = int;

namespace detail {
template <class F>
struct SetWait {
  F set;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { set(h.promise().wait); }
  void await_resume() const noexcept {}
};
template <class F>
SetWait<F> MakeWait(F f) { return SetWait<F>{std::move(f)}; }
double GameClock();
double RealClock();
long long FrameClock();
// How many end-of-frame waits have begun (the engine skips its end-of-frame
// routine pass while none has).
inline long long endOfFrameWaits = 0;
}  // namespace detail

inline auto WaitForSeconds(float s) {
  return detail::MakeWait([s](RoutineWait& w) {
    w.kind = RoutineWait::Kind::GameSeconds;
    w.until = detail::GameClock() + s;
  });
}
inline auto WaitForSecondsRealtime(float s) {
  return detail::MakeWait([s](RoutineWait& w) {
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = detail::RealClock() + s;
  });
}
inline auto NextFrame() {
  return detail::MakeWait([](RoutineWait& w) {
    w.kind = RoutineWait::Kind::Frame;
    w.frame = detail::FrameClock();
  });
}
inline auto WaitForEndOfFrame() {
  return detail::MakeWait([](RoutineWait& w) {
    w.kind = RoutineWait::Kind::EndOfFrame;
    ++detail::endOfFrameWaits;
  });
}
inline auto WaitUntil(std::function<bool()> cond) {
  return detail::MakeWait([c = std::move(cond)](RoutineWait& w) {
    w.kind = RoutineWait::Kind::Until;
    w.condition = c;
  });
}
inline auto WaitWhile(std::function<bool()> cond) {
  return WaitUntil([c = std::move(cond)] { return !c(); });
}

struct Routine::promise_type::ChildAwait {
  Routine child;
  bool await_ready() const noexcept { return !child; }
  bool await_suspend(Routine::Handle parent);
  void await_resume() const noexcept {}
};
inline Routine::promise_type::ChildAwait Routine::promise_type::await_transform(Routine&& child) {
  return ChildAwait{std::move(child)};
}

}  // namespace eng

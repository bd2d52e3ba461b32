#pragma once
// A widget's listener list (a button's onClick, a slider's onValueChanged).
// Listeners run in the order they were added; a listener added or removed while
// the event runs takes effect from the next time.
#include <functional>
#include <utility>
#include <vector>

namespace eng::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  // Returns an id for RemoveListener.
  int AddListener(Listener fn) {
    listeners_.emplace_back(++next_, std::move(fn));
    return next_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& [id, fn] : copy)
      if (fn) fn(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 0;
};

}  // namespace eng::ui

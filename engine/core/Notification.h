#pragma once
// A typed static notification. It starts with no listeners, so raising it
// never fails; listeners added or removed during a raise take effect next time.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Notification {
 public:
  using Handler = std::function<void(Args...)>;
  int Subscribe(Handler h) {
    handlers_.emplace_back(++next_, std::move(h));
    return next_;
  }
  void Unsubscribe(int id) {
    std::erase_if(handlers_, [id](auto& p) { return p.first == id; });
  }
  void Clear() { handlers_.clear(); }
  size_t Count() const { return handlers_.size(); }
  void Raise(Args... args) const {
    auto copy = handlers_;
    for (auto& [id, h] : copy)
      if (h) h(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int next_ = 0;
};

}  // namespace eng

#pragma once
// The shoot-out's shared records: where a goal went in, the finished-shot
// notification's shape, the computer shooter's side and one keeper level.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Notification.h"

namespace game {

// Where a goal went in (the judge's scoring areas).
enum class Area { Top = 0, Left = 1, Right = 2, Normal = 3, CornerLeft = 4, CornerRight = 5, None = 6 };
const char* AreaName(Area a);

// The finished-shot notification: goal or miss, and the area of a goal.
using GoalEvent = eng::Notification<bool, Area>;

// The side the computer shooter aims at.
enum class Direction { Left = 0, Right = 1, Both = 2 };

// One keeper level: how far the dive flies beyond its natural reach, how fast
// the keeper side-steps, and a responsiveness figure passed along with it.
struct LevelGK {
  float _responsive = 1;
  float _moveSpeed = 1;
  float _flyDistance = 0.5f;
  LevelGK() = default;
  LevelGK(float responsive, float flyDistance, float moveSpeed)
      : _responsive(responsive), _moveSpeed(moveSpeed), _flyDistance(flyDistance) {}
};

// A tuning curve: straight lines between keys (x ascending); flat beyond the ends.
struct Curve {
  std::vector<std::pair<float, float>> keys;
  float Evaluate(float x) const;
};

// The static notifications a component listens to, dropped when it goes
// (notifications outlive scenes; a listener must not).
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  ~Subscriptions() { Clear(); }
  template <class... A>
  void Add(eng::Notification<A...>& n, typename eng::Notification<A...>::Handler h) {
    int id = n.Subscribe(std::move(h));
    undo_.push_back([&n, id] { n.Unsubscribe(id); });
  }
  void Clear() {
    for (auto& u : undo_) u();
    undo_.clear();
  }

 private:
  std::vector<std::function<void()>> undo_;
};

}  // namespace game

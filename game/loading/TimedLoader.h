#pragma once
// TimedLoader: what the timed loading screens share: a bar and its percentage
// text, a routine that fills the bar over a fixed time (game time, so the bar
// stands still while the clock is stopped), and one that lets the bar follow
// a background load once it has begun.
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace eng {
struct AsyncOperation;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace game {

class TimedLoader : public eng::Component {
 public:
  eng::ui::Image* loadingBar = nullptr;    // scene-set
  eng::ui::Text* Loadingpercent = nullptr;  // scene-set
  std::shared_ptr<eng::AsyncOperation> async;

  // Shows `fill` on the bar and its percentage.
  void ShowFill(float fill);
  float shownFill() const { return shownFill_; }
  void WriteState(nlohmann::json& out) const override;

 protected:
  // Fills the bar from 0 to 1 over `seconds`; `eachFrame` runs after every step.
  eng::Routine Bar(float seconds, std::function<void()> eachFrame = {});
  // While `async` is not done, the bar shows its progress (skipped without a bar).
  eng::Routine FollowLoad();

 private:
  float shownFill_ = 0;
};

}  // namespace game

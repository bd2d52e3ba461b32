#pragma once
// SlowMotion: every fourth shot (or every shot, by mode) plays at a tenth of
// the speed from the moment the ball comes within 3 m of the goal centre,
// for six real seconds or until the turn is reset.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/penalty/PenaltyTypes.h"

namespace eng {
class GameObject;
}

namespace game {

class SlowMotion : public eng::Component {
 public:
  static inline eng::Ref<SlowMotion> share;
  bool _slowMotion = false;
  float _slowMotionRange = 3;
  float _slowMotionTimeScale = 0.1f;
  float _slowMotionTime = 6;
  float _slowMotionTimeCount = 0;
  bool _slowMotionActive = false;
  int _count = 0;
  std::string _mode = "Sometimes";
  int _slowMotionAfterCount = 4;
  float _currentTimeScale = 1;
  eng::GameObject* ball = nullptr;  // the ball it watches (the keeper's ball when unset)

  void eventShootStart();
  void reset();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override { subs_.Clear(); }

  const char* StateName() const override { return "SlowMotion"; }
  void WriteState(nlohmann::json& out) const override;
  int slowShots = 0;  // shots that actually ran slow

 private:
  Subscriptions subs_;
};

}  // namespace game

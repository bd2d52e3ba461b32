#pragma once
// MatchBot: the autoplay bot for the full match. While autoplay is on it plays
// the user's side through the same virtual controls a person uses (stick, pass,
// shoot): runs at the ball, dribbles toward the computer's goal, passes when a
// teammate is ahead and free, shoots in range, and takes throw-ins and corners
// after a short, human-like pause.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace game {

class Sphere;
class InGameState_Script;

class MatchBot : public eng::Component {
 public:
  Sphere* sphere = nullptr;             // scene-set
  InGameState_Script* inGame = nullptr; // scene-set
  eng::Transform* attackGoal = nullptr; // scene-set: the goal the user's team attacks
  eng::Transform* ownGoal = nullptr;    // scene-set: the goal the user's team defends

  void Update() override;

  int passes = 0, shots = 0, restartsTaken = 0;
  const char* StateName() const override { return "MatchBot"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  void Release();
  void PressOnInDemo();
  void Steer(eng::GameObject* me, const eng::Vec3& worldDir);
  void PlayOpen(eng::GameObject* me);
  bool TeammateFreeAhead(eng::GameObject* me) const;
  float NearestOpponentDistance(const eng::Vec3& p) const;
  void Press(const char* button);

  eng::Vec2 stick_{0, 0};
  float restartWait_ = -1;    // pause before taking a restart
  float panelWait_ = -1;      // a demo's pause before pressing on from a result panel
  float shootHold_ = -1;      // shoot held for this long, then released
  float passCooldown_ = 0;
  float shotCooldown_ = 0;
  float runOut_ = -1;
  float wing_ = 1;
  eng::GameObject* lastOwner_ = nullptr;
  float aimWait_ = 0;
  bool wasOn_ = false;
};

}  // namespace game

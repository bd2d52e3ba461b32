#pragma once
// Sphere: the match ball's controller, on the ball object ("soccer_ball").
// The hub of possession (which player carries the ball), the user's input of
// the frame (stick, pass, shoot) and the choice of the players that act: the
// user's controlled player and the computer player chasing the ball. Also keeps
// the ball's shadow and the selection marker in place and fills the shot-power bar.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Rigidbody;
class Material;
class Texture;
}  // namespace eng

namespace game {

class InGameState_Script;

class Sphere : public eng::Component {
 public:
  eng::GameObject* owner = nullptr;        // the field player carrying the ball
  eng::GameObject* inputPlayer = nullptr;  // the user's controlled player
  eng::GameObject* lastInputPlayer = nullptr;
  eng::GameObject* lastCandidatePlayer = nullptr;
  eng::GameObject* candidatePlayer = nullptr;  // the computer's chaser
  std::vector<eng::GameObject*> players;
  std::vector<eng::GameObject*> oponents;
  InGameState_Script* inGame = nullptr;
  eng::GameObject* shadowBall = nullptr;          // scene-set
  eng::GameObject* blobPlayerSelected = nullptr;  // found by tag "PlayerSelected"
  float timeToSelectAgain = 0;
  float fHorizontal = 0, fVertical = 0;
  bool bPassButton = false;
  bool bShootButton = false;
  bool bShootButtonFinished = false;
  bool pressiPhonePassButton = false;
  bool pressiPhoneShootButton = false;
  bool pressiPhoneShootButtonEnded = false;
  int shoot_power = 0;
  std::shared_ptr<eng::Material> shoot_plan;                 // scene-set: the power bar's material
  std::vector<std::shared_ptr<eng::Texture>> shoot_texture;  // scene-set: one picture per level

  eng::Rigidbody* body = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void shootpower();
  void ActivateNearestPlayer();
  void ActivateNearestOponent();

  const char* StateName() const override { return "Sphere"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  void ShowBar(int level);
};

}  // namespace game

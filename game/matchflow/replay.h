#pragma once
// replay: a simpler goal view than the replay director: a celebrating figure in
// the scorer's kit, watched by its own camera that drifts along the pitch, for
// 7 seconds; then the match goes on with a kick-off. The goal trigger does not
// call it; a scene or a control may (isGoalMade).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class MeshRenderer;
class Texture;
}  // namespace eng

namespace game {

class InGameState_Script;

class replay : public eng::Component {
 public:
  eng::GameObject* replayChar = nullptr;  // scene-set: the celebrating figure
  eng::MeshRenderer* charRend = nullptr;  // scene-set: its renderer
  std::vector<std::shared_ptr<eng::Texture>> charTex;  // scene-set: kit per team index
  eng::GameObject* skip = nullptr;        // scene-set
  eng::GameObject* menu = nullptr;        // scene-set
  InGameState_Script* _inGameState = nullptr;
  bool isGoal = false;
  eng::Vec3 defaultPos{0, 0, 0};
  eng::Quat defaultRot{1, 0, 0, 0};
  int playerClothIndex = 0;
  int OponentClothIndex = 0;

  void Awake() override;
  void LateUpdate() override;
  void isGoalMade(const std::string& team);
  void resetPos();
  void skippReplay();

  const char* StateName() const override { return "replay"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  void SetCamera(bool on);
};

}  // namespace game

#pragma once
// GoalDetermine: the goal judge. Watches the ball of every kick and decides
// goal or miss: a goal once the ball is behind the line inside the posts, under
// the bar and not past the back of the net; a miss when the ball stops short,
// drifts wide, or stays behind the line outside the goal, each for a second of
// game time. It counts the try and the goal into the match controller, tells
// where a goal went in (the five scoring areas; a post first counts as a
// corner), shows the goal marker and the areas' flash, plays the goal sound,
// pays the player's goals, announces the finished shot, and ends each turn.
//
// Needs: the reference points of the goal mouth, the area and flash boxes,
// the posts, the marker and its materials (all scene-set).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds.h"
#include "game/penalty/PenaltyTypes.h"

namespace eng {
class GameObject;
class MeshRenderer;
class Material;
class Texture;
class ParticleSystem;
}  // namespace eng

namespace game {

class GoalDetermine : public eng::Component {
 public:
  static inline eng::Ref<GoalDetermine> share;
  static inline GoalEvent EventFinishShoot;

  bool _goalCheck = false;
  eng::GameObject* _ball = nullptr;
  eng::GameObject *_pointLeft = nullptr, *_pointRight = nullptr, *_pointUp = nullptr, *_pointDown = nullptr,
                  *_pointBack = nullptr;
  // The scoring areas: boxes centred on each object, as big as its scale.
  eng::GameObject *_areaTop = nullptr, *_areaLeft = nullptr, *_areaRight = nullptr, *_areaCornerLeft = nullptr,
                  *_areaCornerRight = nullptr;
  eng::MeshRenderer *_effectTop = nullptr, *_effectLeft = nullptr, *_effectRight = nullptr,
                    *_effectCornerLeft = nullptr, *_effectCornerRight = nullptr;
  eng::GameObject *_poleLeft = nullptr, *_poleRight = nullptr;
  eng::GameObject* _prefabGoalSuccess = nullptr;
  std::shared_ptr<eng::Material> _matCenter;
  std::shared_ptr<eng::Texture> _centerNormal, _centerCritical;
  eng::GameObject* GoalEffect = nullptr;
  eng::ParticleSystem* GoalParticle = nullptr;
  Area _poleArea = Area::None;
  eng::Vec3 _contactPointWithPole{0, 0, 0};
  eng::Vec3 _posPrev{0, 0, 0}, _posCur{0, 0, 0};
  float _count1 = 0, _count2 = 0, _count3 = 0;
  float _distance = 0;
  int coinsPerGoal = 50;  // scene-set (the economy's shoot-out goal)

  void eventShoot();
  void hitPole(Area area, eng::Vec3 contactPoint);
  void reset();
  void UpdateUI();
  void ShowGoalEffect();
  void setGoalSuccesIcon(Area area, eng::Vec3 position);
  void flashingHighScoreAreas();
  void onUpdateFlashing(float val);
  void completeFlashing();
  void onUpdateColor(float val);
  void complete1();
  void animationFinished();

  // Which scoring area a ball inside the goal is in (boxes tested in order).
  Area AreaAt(eng::Vec3 p) const;

  void Awake() override;
  void OnEnable() override { _goalCheck = false; }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  const char* StateName() const override { return "GoalDetermine"; }
  void WriteState(nlohmann::json& out) const override;

  // The last verdict, for scripts and tests.
  std::string lastEvent = "None";  // "Goal", "Miss" or "None"
  Area lastArea = Area::None;
  int verdicts = 0;
  int coinsPaid = 0;
  int pendingCoins = 0;  // goals whose coins are still due

 private:
  void Miss();
  void Goal();
  void PayGoal();
  void SetEffectsEnabled(bool on);
  Subscriptions subs_;
};

}  // namespace game

#pragma once
// ShootAI: the computer shooter, the same ball component as the swipe shot
// with two additions. It plans a curved path from the spot to a random
// target in the goal (side, height and bend drawn within ranges set by the
// side, the curve level and the difficulty), and steers the ball along it
// every frame until the ball is close to the goal line. While the player is
// the shooter it runs the swipe shot instead.
#include <vector>

#include "engine/tween/Ease.h"
#include "game/penalty/Shoot.h"

namespace game {

// Heights of a kick by distance (metres): the middle of the flight and the end
// at the goal line, the end's range depending on where the middle was drawn.
struct DataShootAI {
  float _distance;
  float _yMid_Min, _yEnd_Min_When_Mid_Min, _yEnd_Max_When_Mid_Min;
  float _yMid_Max, _yEnd_Min_When_Mid_Max, _yEnd_Max_When_Mid_Max;
};

class ShootAI : public Shoot {
 public:
  static inline eng::Ref<ShootAI> shareAI;
  static inline eng::Notification<float> EventChangeCurveRange;

  std::vector<eng::Vec3> _ballPath;  // index 0 nearest the goal
  int _index = 0;
  bool _isShootByAI = false;
  std::vector<eng::GameObject*> _markers;  // one empty object per path point (a visual aid)
  float _remainTimeToNextPointZ = 0;
  float yVelocityTarget = 0;
  float _maxLeft = -3.5f, _maxRight = 3.5f;
  float _curveLevel = 0;   // scene-set
  float _difficulty = 0.5f;
  bool willBeShootByUser = true;
  Direction _shootDirection = Direction::Both;
  eng::Ease easeType = eng::Ease::InOutCubic;
  Curve _animationCurve;   // scene-set: bend allowance on the aimed side by distance
  DataShootAI dataShootAI[6] = {
      {16.5f, 2.6f, 2.1f, 2.4f, 4.3f, 0.145f, 0.76f}, {19, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.5f},
      {21, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.8f},     {23, 2.8f, 2.3f, 2.55f, 4.3f, 0.145f, 2.2f},
      {27, 3.0f, 1.8f, 2.6f, 4.3f, 0.145f, 2.6f},     {35, 3.2f, 1.6f, 2.8f, 4.3f, 0.145f, 2.8f},
  };

  void shoot();
  void shoot(Direction direction, float curveLevel, float difficulty);
  std::vector<eng::Vec3> createPath(Direction direction, float curveLevel, float difficulty, eng::Vec3 ballPosition);
  static eng::Vec3 findPointInPathAtZ(eng::Ease ease, const std::vector<eng::Vec3>& points, int slices, float z);
  // The quadratic curve through the three control points (end, middle, start),
  // eased, sampled at `slices` + 1 parameters from the goal toward the ball.
  static std::vector<eng::Vec3> SampleCurve(eng::Ease ease, const std::vector<eng::Vec3>& points, int slices);
  void reset(float x, float z) override;
  void reset() override { _isShootByAI = false; }

  void Awake() override;
  void Start() override;
  void Update() override;

  const char* StateName() const override { return "Shoot"; }  // the one ball: /Shoot/...
  void WriteState(nlohmann::json& out) const override;

  // Automation figures of the last computer kick.
  eng::Vec3 lastTarget{0, 0, 0};
  float lastBend = 0;
  int aiKicks = 0;

 private:
  void Steer();
};

}  // namespace game

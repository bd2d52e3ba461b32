/*
 * Plans a computer kick as a list of points and steers the ball through them. shoot gets the
 * points from createPath, which samples a three-point curve, and Update then calls Steer each
 * frame to bend the velocity toward the point at _index. The goal line is z = 0 and the ball
 * starts at negative z, so the path is stored from goal to ball and _index counts down.
 * _isShootByAI gates the steering, and reset clears it so that an old path no longer acts on the
 * ball.
 */
#include "game/penalty/ShootAI.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/penalty/GoalKeeperHorizontalFly.h"
#include "game/penalty/Operations.h"
#include "game/penalty/Wall.h"

namespace game {

using eng::Vec3;

void ShootAI::Awake() {
  Shoot::Awake();
  shareAI = this;
  _ballPath.clear();
  _shootDirection = Direction::Both;
  ops::Bind("ShootAI.shoot", [this] { shoot(); }, this);
  ops::BindFloatFloat("ShootAI.reset", [this](float x, float z) { reset(x, z); }, this);
}

void ShootAI::Start() {
  Shoot::Start();
  _isShootByAI = false;
  _markers.clear();
}

// Shoot::Update is not called from this override. Swipes are read only when willBeShootByUser is
// set and the keeper is computer-run or absent, and that branch returns before Steer.
void ShootAI::Update() {
  GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share;
  const bool aiKeeper = !fly || fly->IsAIControl();
  if (aiKeeper && willBeShootByUser) {
    SwipeInput();
    return;
  }
  if (_isShooting && _isShootByAI) Steer();
}

// Skips the points the ball has already passed, then moves the sideways and upward speeds part of
// the way to those that lead to the next point. With no path, or past index 0, it clears
// _isShootByAI and so ends its own calls.
void ShootAI::Steer() {
  if (!_ball || _ballPath.empty()) {
    _isShootByAI = false;
    return;
  }
  const Vec3 ball = transform->position();
  _index = std::min(_index, int(_ballPath.size()) - 1);
  while (_index > 0 && ball.z > _ballPath[size_t(_index)].z) --_index;
  if (ball.z > _ballPath[size_t(_index)].z) {
    if (--_index < 0) {
      _isShootByAI = false;  // past the last point: the ball flies on freely
      return;
    }
  }
  const Vec3 point = _ballPath[size_t(_index)];
  Vec3 d = ToFrame(point - ball);
  if (eng::SqrMagnitude(d) < 1e-8f) return;
  d = eng::Normalized(d);
  // The slopes below divide by d.z, so a point level with the ball or behind it leaves the
  // velocity unchanged for this frame.
  if (d.z <= 1e-4f) return;
  const float wantX = _zVelocity * d.x / d.z;
  yVelocityTarget = _zVelocity * d.y / d.z;
  const float vz = _ball->velocity().z;
  _remainTimeToNextPointZ = vz > 1e-6f ? std::abs(point.z - ball.z) / vz : std::numeric_limits<float>::infinity();
  // The seconds left serve as the blend weight: at 0.25 s a quarter of the gap is closed this
  // frame, at 1 s or more all of it. A ball without forward speed counts as infinitely far in time
  // and gets weight 1.
  const float k = eng::Clamp01(_remainTimeToNextPointZ);
  Vec3 v = ToFrame(_ball->velocity());
  v.x = v.x + (wantX - v.x) * k;
  v.y = v.y + (yVelocityTarget - v.y) * k;
  v.z = _zVelocity;
  _ball->SetVelocity(FromFrame(v));
}

void ShootAI::shoot() { shoot(_shootDirection, _curveLevel, _difficulty); }

void ShootAI::shoot(Direction direction, float curveLevel, float difficulty) {
  // Listeners run before the new path is built, so during this call _ballPath still holds the
  // previous kick.
  EventShoot.Raise();
  _isShootByAI = true;
  _ballPath = createPath(direction, curveLevel, difficulty, transform->position());
  _index = int(_ballPath.size()) - 1;
  ++aiKicks;
  for (eng::GameObject* m : _markers) eng::GameObject::Destroy(m);
  _markers.clear();
  for (size_t i = 0; i < _ballPath.size(); ++i) {
    eng::GameObject* m = eng::GameObject::Create("PathPoint" + std::to_string(i));
    m->transform.SetPosition(_ballPath[i]);
    _markers.push_back(m);
  }
}

// Blends the two legs of the control polygon and then the results, which gives a quadratic curve.
// Easing acts on the parameter: InOutCubic turns 0.25 into 0.0625, so samples crowd toward both
// ends. Fewer than three points or no slices gives an empty list.
std::vector<Vec3> ShootAI::SampleCurve(eng::Ease ease, const std::vector<Vec3>& p, int slices) {
  std::vector<Vec3> out;
  if (p.size() < 3 || slices < 1) return out;
  for (int k = 0; k <= slices; ++k) {
    float e = eng::Evaluate(ease, float(k) / float(slices));
    Vec3 a = eng::Lerp(p[0], p[1], e), b = eng::Lerp(p[1], p[2], e);
    out.push_back(eng::Lerp(a, b, e));
  }
  return out;
}

// Walks from the goal outward to the first sample below z and interpolates across that segment. If
// no later sample lies below z, the result is the ball's end of the curve.
Vec3 ShootAI::findPointInPathAtZ(eng::Ease ease, const std::vector<Vec3>& points, int slices, float z) {
  std::vector<Vec3> s = SampleCurve(ease, points, slices + 1);
  if (s.empty()) return {0, 0, z};
  for (size_t i = 1; i < s.size(); ++i)
    if (s[i].z < z) {
      const Vec3 &a = s[i - 1], &b = s[i];
      float t = std::abs(b.z - a.z) > 1e-6f ? eng::Clamp01((z - a.z) / (b.z - a.z)) : 0.0f;
      return eng::Lerp(a, b, t);
    }
  return s.back();
}

std::vector<Vec3> ShootAI::createPath(Direction direction, float curveLevel, float difficulty, Vec3 ball) {
  const float dist = std::hypot(std::abs(ball.x), std::abs(ball.z));
  if (direction == Direction::Both) direction = eng::Random::Range(0, 2) == 0 ? Direction::Left : Direction::Right;

  // Heights from the distance table.
  DataShootAI row = dataShootAI[5];
  // Distances under the first row use that row, and those beyond 35 keep the last one. At 22 m, u
  // is 0.5 between the 21 and 23 rows, so the lowest middle height is 2.8 and its highest end is
  // 2.475.
  for (int i = 0; i + 1 < 6; ++i)
    if (dist <= dataShootAI[i + 1]._distance) {
      const DataShootAI &a = dataShootAI[i], &b = dataShootAI[i + 1];
      float u = eng::Clamp01((dist - a._distance) / (b._distance - a._distance));
      auto L = [u](float x, float y) { return x + (y - x) * u; };
      row = {dist,
             L(a._yMid_Min, b._yMid_Min),
             L(a._yEnd_Min_When_Mid_Min, b._yEnd_Min_When_Mid_Min),
             L(a._yEnd_Max_When_Mid_Min, b._yEnd_Max_When_Mid_Min),
             L(a._yMid_Max, b._yMid_Max),
             L(a._yEnd_Min_When_Mid_Max, b._yEnd_Min_When_Mid_Max),
             L(a._yEnd_Max_When_Mid_Max, b._yEnd_Max_When_Mid_Max)};
      break;
    }
  float yMid = eng::Random::Range(row._yMid_Min, row._yMid_Max);
  const float span = std::abs(row._yMid_Max - row._yMid_Min);
  const float s = span > 1e-6f ? std::abs(yMid - row._yMid_Min) / span : 0.0f;
  // A higher middle moves the end range toward the When_Mid_Max columns. At 22 m a middle of 3.55
  // gives s = 0.5 and an end between about 1.2 and 2.24.
  const float endMin = eng::Lerpf(row._yEnd_Min_When_Mid_Min, row._yEnd_Min_When_Mid_Max, s);
  const float endMax = eng::Lerpf(row._yEnd_Max_When_Mid_Min, row._yEnd_Max_When_Mid_Max, s);
  float yEnd = eng::Random::Range(endMin, endMax);

  // The target: closer to a post the harder the shooter.
  const float L = 3.3f * eng::Clamp01(difficulty);
  const float xEnd = direction == Direction::Right ? eng::Random::Range(L, 3.45f) : eng::Random::Range(-3.45f, -L);

  // Bend allowance: narrowed on the aimed side so the ball does not curl wide.
  const float az = std::abs(ball.z);
  if (az > 32) {
    _maxLeft = -3.5f;
    _maxRight = 3.5f;
  } else {
    const float c = _animationCurve.Evaluate((az - 16.5f) / 15.5f);
    const float m = 3.5f * eng::Clamp01(c);
    _maxRight = eng::Lerpf(3.5f, m, xEnd / 3.4f);
    _maxLeft = eng::Lerpf(-3.5f, -m, xEnd / -3.4f);
  }
  // A higher curve level cuts off the weak bends: with limits of ±3.5, level 0 allows 0 to 3.5 on
  // either side, while level 1 allows only 3.325 to 3.5.
  const float k = std::clamp(0.95f * curveLevel, 0.0f, 0.95f);
  const float r1 = eng::Random::Range(_maxLeft, k * _maxLeft);
  const float r2 = eng::Random::Range(k * _maxRight, _maxRight);
  const float bend = eng::Random::Range(0, 2) == 0 ? r1 : r2;
  lastBend = bend;
  // Raise this after _maxLeft and _maxRight are set, because the panel's handler reads both to
  // place its slider.
  EventChangeCurveRange.Raise(bend);

  // Both forms meet at z = -22, where each gives -11. Farther out the middle stays 11 m ahead of
  // the ball, the same plane Wall uses.
  float zMid = ball.z < -22 ? ball.z + 11 : ball.z / 2;
  const float xMid = (ball.x + xEnd) / 2 + bend;
  Wall* wall = Wall::share;
  // A Wall object that is down replaces the table heights with free draws; with no Wall object at
  // all, the table heights stay.
  if (wall && !wall->IsWall()) {
    yEnd = eng::Random::Range(0.145f, 2.8f);
    yMid = eng::Random::Range(0.145f, 4.3f);
    zMid = ball.z / 2;
  }
  const std::vector<Vec3> control = {{xEnd, yEnd, 0}, {xMid, yMid, zMid}, ball};
  lastTarget = control[0];
  // The path begins with the point at z = -3. Samples added after it keep the goal-to-ball order
  // as long as _ballControlLimit is at least 3.
  const Vec3 entry = findPointInPathAtZ(easeType, control, 10, -3);
  std::vector<Vec3> path;
  path.push_back(entry);
  for (const Vec3& p : SampleCurve(easeType, control, 11))
    if (p.z < -_ballControlLimit) path.push_back(p);
  if (path.size() > 1) path.pop_back();  // the ball's own position
  return path;
}

void ShootAI::reset(float x, float z) {
  Shoot::reset(x, z);
  _isShootByAI = false;
}

void ShootAI::WriteState(nlohmann::json& out) const {
  Shoot::WriteState(out);
  out["_isShootByAI"] = _isShootByAI;
  out["willBeShootByUser"] = willBeShootByUser;
  out["_curveLevel"] = _curveLevel;
  out["_difficulty"] = _difficulty;
  out["_shootDirection"] = int(_shootDirection);
  out["pathPoints"] = _ballPath.size();
  out["lastTarget"] = {lastTarget.x, lastTarget.y, lastTarget.z};
  out["lastBend"] = lastBend;
  out["aiKicks"] = aiKicks;
}

}  // namespace game

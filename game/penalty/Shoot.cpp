/*
 * Turns a swipe into a kick, lets the finger bend the ball in flight and sets the ball up again
 * for each turn. Update feeds the pointer to mouseMove, which launches the ball once and from then
 * on steers it. Two flags carry the turn: _isShooting means it is still live, _isShoot that the
 * kick has been taken; reset restores both. Velocities are worked out in the ball parent's frame,
 * where z is forward, and turned back to world space before they are set. KickToward makes a kick
 * from code by building a swipe and sending it down the same path.
 */
#include "game/penalty/Shoot.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "game/penalty/CameraManager.h"
#include "game/penalty/GoalDetermine.h"
#include "game/penalty/GoalKeeper.h"
#include "game/penalty/Operations.h"
#include "game/penalty/PaneltyGamePlay.h"

namespace game {

using eng::Vec2;
using eng::Vec3;

void Shoot::Awake() {
  share = this;
  _cachedTrans = gameObject;
  _isShooting = true;
  _distanceMaxZ = 30;
  ops::Bind("Shoot.enableTouch", [this] { enableTouch(); }, this);
  ops::Bind("Shoot.disableTouch", [this] { disableTouch(); }, this);
  ops::Bind("Shoot.calculateFactors", [this] { calculateFactors(); }, this);
  ops::BindFloatFloat("Shoot.reset", [this](float x, float z) { reset(x, z); }, this);
}

void Shoot::Start() {
  if (CameraManager::share) _mainCam = CameraManager::share->_cameraMainComponent;
  // The shoot-out steps physics finely so a fast ball meets posts and gloves
  // (also the scene's declared settings; the ball insists on them).
  eng::Time::maximumDeltaTime = 0.2f;
  eng::Time::fixedDeltaTime = 0.008f;
  calculateFactors();
  EventChangeBallLimit.Raise(_ballControlLimit);
  reset();
  if (CameraManager::share) CameraManager::share->reset();
  if (GoalKeeper::share) GoalKeeper::share->reset();
  subs_.Add(GoalDetermine::EventFinishShoot, [this](bool g, Area a) { goalEvent(g, a); });
}

// The handler captures this and the notification is static, so it must be dropped here.
void Shoot::OnDestroy() { subs_.Clear(); }

void Shoot::calculateFactors() {
  screenHeight = float(eng::Screen::height);
  screenWidth = float(eng::Screen::width);
  // Without a screen size the old factors stay, which avoids dividing by zero.
  if (screenWidth <= 0 || screenHeight <= 0) return;
  factorLeftRight = factorLeftRightConstant / screenWidth;
  factorUp = factorUpConstant / screenHeight;
  factorDown = factorDownConstant / screenHeight;
  // The shortest swipe grows with the screen: 100 pixels at a height of 960, 200 at 1920.
  minDistance = screenHeight * 100 / 960;
}

// Only leaves a note; LateUpdate switches touch off, after Update has read the pointer.
void Shoot::disableTouch() { disableAtEnd_ = true; }

// Goal or miss, the turn is closed: SwipeInput returns early until reset opens the next one.
void Shoot::goalEvent(bool, Area) {
  _isShooting = false;
  _canControlBall = false;
}

Vec3 Shoot::ToFrame(const Vec3& world) const {
  return _ballParent ? _ballParent->transform.InverseTransformDirection(world) : world;
}
Vec3 Shoot::FromFrame(const Vec3& local) const {
  return _ballParent ? _ballParent->transform.TransformDirection(local) : local;
}

void Shoot::FixedUpdate() {
  if (!_ball) return;
  ballVelocity = _ball->velocity();
  Vec3 p = transform->position();
  if (_ballShadow) _ballShadow->transform.SetPosition({p.x, 0.015f, p.z});
}

void Shoot::Update() { SwipeInput(); }

void Shoot::SwipeInput() {
  if (!_isShooting) return;
  if (_enableTouch && !_isInTutorial) {
    Vec2 pos = eng::Input::mousePosition();
    if (eng::Input::GetMouseButtonDown(0)) {
      // All three points start at the press, so neither the swipe nor the first step includes
      // movement from an earlier touch.
      beginPos = _prePos = _curPos = pos;
    } else if (eng::Input::GetMouseButton(0)) {
      mouseMove(pos);
    }
  }
  if (_isShoot && _ball) {
    // The forward speed stays as kicked for as long as the shot is live.
    Vec3 v = ToFrame(_ball->velocity());
    // Sideways and vertical speed are kept, so gravity and bending still shape the flight. A hit
    // that clears _isShooting ends this, otherwise the ball would push on through the net or a
    // player.
    v.z = _zVelocity;
    _ball->SetVelocity(FromFrame(v));
  }
}

void Shoot::mouseMove(Vec2 pos) {
  if (pos == _curPos) return;
  _prePos = _curPos;
  _curPos = pos;
  const Vec2 swipe = _curPos - beginPos;
  if (!_ball) return;
  if (_isShoot) {
    // Bending: the finger steers the ball while it is still far from the goal.
    if (!_canControlBall) return;
    // With a limit of 4, a ball at z -5 can still be bent; from -4 on control is gone until reset.
    if (!(transform->position().z < -_ballControlLimit)) {
      _canControlBall = false;
      return;
    }
    const Vec2 step = _curPos - _prePos;
    Vec3 v = ToFrame(_ball->velocity());
    // The factor holds one over the screen width, so a step across a tenth of the screen adds the
    // same speed at any resolution.
    v.x += factorLeftRight * step.x * factorLeftRightMultiply;
    v.y += step.y > 0 ? factorUp * step.y : factorDown * step.y;
    _ball->SetVelocity(FromFrame(v));
    Vec3 w = _ball->angularVelocity();
    w.y += step.x * factorLeftRight;
    _ball->SetAngularVelocity(w);
    return;
  }
  if (swipe.y <= 0) return;                       // the swipe must go up the screen
  if (glm::length(swipe) < minDistance) return;   // and be long enough
  if (!_mainCam) return;
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(_mainCam->ScreenPointToRay(_curPos), hit, 100)) return;
  if (hit.collider && hit.collider->CompareTag("Ball")) return;  // still on the ball
  if (hit.gameObject && hit.gameObject->CompareTag("Ball")) return;
  _hit = hit;
  // The ball heads along the ground toward the point under the finger.
  Vec3 ballPos = transform->position();
  Vec3 target{hit.point.x, 0, hit.point.z};
  Vec3 d = ToFrame(target - ballPos);
  if (d.z <= 1e-4f) {
    // A point beside or behind the ball gives no way forward; wait for a better one.
    return;
  }
  d = eng::Normalized(d);
  _isShoot = true;
  // Sideways speed per unit of forward speed: a point 2 across and 10 ahead gives 0.2, so a
  // forward speed of 20 gets 4 sideways. The height of the swipe alone sets the upward speed.
  const float r = d.x / d.z;
  if (paneltyGamePlay) paneltyGamePlay->ResumeAnimator();
  _ball->SetVelocity(FromFrame({_zVelocity * r, swipe.y * factorUp, _zVelocity}));
  _ball->SetAngularVelocity({0, _zVelocity * r, 0});
  ++swipeKicks;
  lastSwipe = swipe;
  // Raised once speed, spin and lastSwipe are set, so listeners find the kick complete.
  EventShoot.Raise();
}

void Shoot::LateUpdate() {
  if (disableAtEnd_) {
    disableAtEnd_ = false;
    _enableTouch = false;
  }
  if (float(eng::Screen::height) != screenHeight) {
    calculateFactors();
    if (CameraManager::share) CameraManager::share->reset();
  }
}

void Shoot::OnCollisionEnter(const eng::Collision& c) {
  eng::GameObject* other = c.gameObject;
  if (other && (other->CompareTag("Player") || other->CompareTag("Obstacle") || other->CompareTag("Net") ||
                other->CompareTag("Wall"))) {
    _isShooting = false;
    if (other->CompareTag("Net") && _ball) _ball->SetVelocity(_ball->velocity() / 3.0f);
  }
  EventOnCollisionEnter.Raise(c);
}

void Shoot::reset(float x, float z) {
  if (_effect) {
    // Trail off and back on, so no streak is drawn from where the ball was.
    _effect->time = 0;
    _effect->Clear();
    auto life = _effect->Life();
    eng::TrailRenderer* trail = _effect;
    // The trail may be destroyed within this tenth of a second, so its life record is checked
    // before the pointer is used.
    Invoke([trail, life] { if (life->alive) trail->time = 1; }, 0.1f);
  }
  _ballPostitionX = x;
  EventChangeBallX.Raise(x);
  _ballPostitionZ = z;
  EventChangeBallZ.Raise(z);
  _isShoot = false;
  _isShooting = true;
  _canControlBall = true;
  if (_ball) {
    _ball->SetVelocity({0, 0, 0});
    _ball->SetAngularVelocity({0, 0, 0});
  }
  transform->SetLocalRotation(eng::Identity());
  if (_ballParent) {
    // Turns the parent's z axis toward the world origin: a ball at x 0, z -11 gives yaw 0, one at
    // x -11, z -11 gives 45.
    float yaw = 90.0f - std::atan2(-z, -x) * eng::kRad2Deg;
    _ballParent->transform.SetEulerAngles({0, yaw, 0});
  }
  // Placed after the parent has turned, so that the turn cannot carry the ball off its spot.
  transform->SetPosition({x, 0.16f, z});
  if (_ball) _ball->MovePosition({x, 0.16f, z});
  if (_ballTarget) {
    Vec3 t = _ballTarget->transform.position();
    _ballTarget->transform.SetPosition({0, t.y, t.z});
  }
  Vec3 local = _ballParent ? _ballParent->transform.InverseTransformPoint(transform->position()) : transform->position();
  // Where the ball's depth lies between the two limits: with 10 and 30, a depth of 20 gives 0.5, a
  // speed midway between _speedMin and _speedMax.
  float t = (std::abs(local.z) - _distanceMinZ) / (_distanceMaxZ - _distanceMinZ);
  _zVelocity = eng::Lerpf(_speedMin, _speedMax, t);
  EventChangeSpeedZ.Raise(_zVelocity);
  EventDidPrepareNewTurn.Raise();
}

namespace {

// The sideways ratio a swipe ending at screen point `p` gives (NaN when it gives none).
float RatioAt(const Shoot& s, Vec2 p) {
  eng::RaycastHit hit;
  if (!s._mainCam || !eng::Physics::Raycast(s._mainCam->ScreenPointToRay(p), hit, 100)) return NAN;
  if (hit.gameObject && hit.gameObject->CompareTag("Ball")) return NAN;
  Vec3 d = s.ToFrame(Vec3(hit.point.x, 0, hit.point.z) - s.transform->position());
  return d.z > 1e-4f ? d.x / d.z : NAN;
}

}  // namespace

Vec2 Shoot::AimPoint(float x) const {
  if (!_mainCam) return {0, 0};
  const Vec3 to = ToFrame(Vec3(x, 0, 0) - transform->position());
  const float want = to.x / std::max(0.1f, to.z);
  // Start on the goal's picture and correct the screen x by the ratio the ray gives.
  const Vec3 sp = _mainCam->WorldToScreenPoint({x, 1.2f, 0});
  Vec2 p{sp.x, sp.y};
  // Each round measures how the ratio changes over 4 pixels and steps by that slope. Wanting 0.2
  // with 0.1 here and 0.104 beside it moves x by 100 pixels. If a ray gives no ratio or the slope
  // is flat, the last point stands.
  for (int i = 0; i < 4; ++i) {
    const float r = RatioAt(*this, p), r2 = RatioAt(*this, p + Vec2(4, 0));
    if (std::isnan(r) || std::isnan(r2) || std::abs(r2 - r) < 1e-6f) break;
    p.x += (want - r) * 4 / (r2 - r);
  }
  return p;
}

float Shoot::SwipeHeightFor(float y) const {
  const float flight = std::abs(transform->position().z) / std::max(1.0f, _zVelocity);
  // Solves the fall under gravity for the upward speed: 11 away at speed 22 is 0.5 s, so rising by
  // 1 needs about 4.45.
  const float rise = (y - transform->position().y + 0.5f * 9.81f * flight * flight) / flight;
  // Kept just above minDistance, or mouseMove would refuse the swipe as too short.
  return std::max(rise / std::max(1e-6f, factorUp), minDistance + 2);
}

void Shoot::KickToward(float x, float y) {
  if (_isShoot || !_isShooting) return;
  const Vec2 aim = AimPoint(x);
  // The swipe starts straight below the aim point, so the single mouseMove ends exactly on it with
  // the height that was worked out.
  beginPos = _prePos = _curPos = aim - Vec2(0, SwipeHeightFor(y));
  mouseMove(aim);
}

void Shoot::WriteState(nlohmann::json& out) const {
  Vec3 p = transform->position();
  Vec3 v = _ball ? _ball->velocity() : Vec3(0);
  out["position"] = {p.x, p.y, p.z};
  out["velocity"] = {v.x, v.y, v.z};
  out["_isShoot"] = _isShoot;
  out["_isShooting"] = _isShooting;
  out["_canControlBall"] = _canControlBall;
  out["_enableTouch"] = _enableTouch;
  out["_zVelocity"] = _zVelocity;
  out["minDistance"] = minDistance;
  out["swipeKicks"] = swipeKicks;
  out["lastSwipe"] = {lastSwipe.x, lastSwipe.y};
}

}  // namespace game

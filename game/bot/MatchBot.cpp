#include "game/bot/MatchBot.h"

#include <nlohmann/json.hpp>

#include "engine/automation/Autoplay.h"
#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualControls.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/InGameState_Script.h"
#include "game/match/Player_Script.h"
#include "game/match/Sphere.h"

namespace game {

using eng::ControlSource;
using eng::GameObject;
using eng::Vec3;
using eng::VirtualControls;

namespace {
float local_z(GameObject* me, const Vec3& p) { return me->transform.InverseTransformPoint(p).z; }
VirtualControls& Controls() { return eng::Engine::Get().GetModule<VirtualControls>(); }
}  // namespace

void MatchBot::Release() {
  Controls().ClearSource(ControlSource::Bot);
  stick_ = {0, 0};
  shootHold_ = -1;
}

void MatchBot::Press(const char* button) { Controls().TapButton(ControlSource::Bot, button); }

void MatchBot::Steer(GameObject* me, const Vec3& worldDir) {
  // The stick is camera-relative: express the wanted direction in the camera's flat basis.
  Vec3 d = eng::Normalized(eng::Flat(worldDir));
  if (!inGame || eng::SqrMagnitude(d) < 1e-6f) {
    stick_ = {0, 0};
  } else {
    Vec3 right = eng::Normalized(eng::Flat(inGame->transform->right()));
    Vec3 fwd = eng::Normalized(eng::Flat(inGame->transform->forward()));
    eng::Vec2 want{glm::dot(d, right), glm::dot(d, fwd)};
    want = glm::length(want) > 1e-4f ? glm::normalize(want) : eng::Vec2(0);
    // A person turns the stick, not flips it: a reversal with the ball would be a fast turn.
    if (glm::length(stick_) > 0.1f) {
      float a = std::atan2(stick_.y, stick_.x), b = std::atan2(want.y, want.x);
      float delta = eng::DeltaAngle(a * eng::kRad2Deg, b * eng::kRad2Deg);
      float maxTurn = 12.0f;
      float turned = a * eng::kRad2Deg + std::clamp(delta, -maxTurn, maxTurn);
      want = {std::cos(turned * eng::kDeg2Rad), std::sin(turned * eng::kDeg2Rad)};
    }
    stick_ = want;
  }
  (void)me;
  Controls().SetAxis(ControlSource::Bot, "Horizontal", stick_.x);
  Controls().SetAxis(ControlSource::Bot, "Vertical", stick_.y);
}

bool MatchBot::TeammateFreeAhead(GameObject* me) const {
  // The same test the pass uses: ahead, within 5 sideways and 15 away; and unmarked.
  for (GameObject* go : sphere->players) {
    if (go == me) continue;
    Vec3 q = me->transform.InverseTransformPoint(go->transform.position());
    if (q.z > 3 && std::abs(q.x) < 5 && eng::Magnitude(q) < 15 && NearestOpponentDistance(go->transform.position()) > 4)
      return true;
  }
  return false;
}

float MatchBot::NearestOpponentDistance(const Vec3& p) const {
  float best = 1e9f;
  for (GameObject* go : sphere->oponents) best = std::min(best, eng::Distance(go->transform.position(), p));
  return best;
}

// A demo presses on from the half-time panel after 3 s, and plays again 5 s
// after full time, as a person at the keys would.
void MatchBot::PressOnInDemo() {
  if (!eng::Autoplay::demo || !inGame) return;
  const char* op = nullptr;
  float wait = 0;
  if (inGame->gameover && inGame->gameover->activeInHierarchy()) {
    op = "PauseScript.Restart";
    wait = 5;
  } else if (inGame->nexthalf && inGame->nexthalf->activeInHierarchy()) {
    op = "PauseScript.Next_half";
    wait = 3;
  }
  if (!op) {
    panelWait_ = -1;
    return;
  }
  if (panelWait_ < 0) panelWait_ = wait;
  panelWait_ -= eng::Time::unscaledDeltaTime;  // the clock stands under the panels
  if (panelWait_ <= 0 && eng::bindings::Has(op)) {
    panelWait_ = -1;
    eng::bindings::Call(op);
  }
}

void MatchBot::Update() {
  if (!eng::Autoplay::on) {
    if (wasOn_) Release();
    wasOn_ = false;
    return;
  }
  wasOn_ = true;
  PressOnInDemo();
  if (!sphere || !inGame || eng::Time::timeScale == 0) return;
  const float dt = eng::Time::deltaTime;
  passCooldown_ -= dt;
  shotCooldown_ -= dt;

  // Release a held shot: pressing and releasing makes the pending shot.
  if (shootHold_ >= 0) {
    shootHold_ -= dt;
    if (shootHold_ < 0) Controls().SetButton(ControlSource::Bot, "shoot", false);
  }

  InGameState s = inGame->state;
  GameObject* taker = inGame->candidateTosaqueBanda;
  bool ourRestart = taker && taker->CompareTag("PlayerTeam1");
  if ((s == InGameState::SAQUE_BANDA_APUNTANDO || s == InGameState::CORNER_APUNTANDO) && ourRestart) {
    Steer(taker, Vec3(0));
    if (restartWait_ < 0) restartWait_ = eng::Random::Range(0.8f, 2.0f);
    restartWait_ -= dt;
    if (restartWait_ < 0) {
      Press("pass");
      ++restartsTaken;
      restartWait_ = 5;  // one press per restart
    }
    return;
  }
  if (s != InGameState::SAQUE_BANDA_APUNTANDO && s != InGameState::CORNER_APUNTANDO) restartWait_ = -1;
  if (s != InGameState::PLAYING) {
    Steer(nullptr, Vec3(0));
    return;
  }
  GameObject* me = sphere->inputPlayer;
  if (!me) {
    Steer(nullptr, Vec3(0));
    return;
  }
  PlayOpen(me);
}

void MatchBot::PlayOpen(GameObject* me) {
  Vec3 myPos = me->transform.position();
  Vec3 ball = sphere->transform->position();
  if (sphere->owner == me) {
    Vec3 goal = attackGoal ? attackGoal->position() : Vec3(0, 0, 52.5f);
    Vec3 toGoal = goal - myPos;
    float dist = eng::Magnitude(eng::Flat(toGoal));
    // Build up along a wing, where there is room, then cut in or cross.
    if (sphere->owner != lastOwner_) {
      lastOwner_ = sphere->owner;
      wing_ = std::abs(myPos.x) > 4 ? std::copysign(1.0f, myPos.x) : (eng::Random::Range(0, 2) == 0 ? -1.0f : 1.0f);
    }
    Vec3 aim = goal;
    if (myPos.z < 12) aim = Vec3(wing_ * 26.0f, 0, myPos.z + 16.0f);
    // Drift away from a close defender while heading on.
    Vec3 dir = eng::Normalized(eng::Flat(aim - myPos));
    GameObject* nearest = nullptr;
    float nd = 1e9f;
    for (GameObject* go : sphere->oponents) {
      float d = eng::Distance(go->transform.position(), myPos);
      if (d < nd) nd = d, nearest = go;
    }
    if (nearest && nd < 5) {
      Vec3 away = eng::Normalized(eng::Flat(myPos - nearest->transform.position()));
      Vec3 side = glm::cross(eng::vec3::up, dir);
      dir = eng::Normalized(dir + side * (glm::dot(away, side) >= 0 ? 0.6f : -0.6f));
    }
    // Keep off the touchlines, unless hemmed in there: then, like a hurried
    // person, the bot now and then runs the ball out for a throw-in.
    if (std::abs(myPos.x) > 28 && nd < 2.5f && runOut_ < 0 && eng::Random::Range(0.0f, 1.0f) < 0.02f) runOut_ = 1.5f;
    if (runOut_ >= 0) {
      runOut_ -= eng::Time::deltaTime;
      Steer(me, Vec3(std::copysign(1.0f, myPos.x), 0, 0.3f));
      return;
    }
    if (std::abs(myPos.x) > 28) dir = eng::Normalized(dir + Vec3(-std::copysign(0.8f, myPos.x), 0, 0));
    Steer(me, dir);
    // Wide near the goal line: cross it in.
    if (passCooldown_ < 0 && local_z(me, goal) > 0 && myPos.z > 36 && std::abs(myPos.x) > 14) {
      Press("pass");
      ++passes;
      passCooldown_ = eng::Random::Range(1.5f, 3.0f);
      return;
    }
    Vec3 local = me->transform.InverseTransformPoint(goal);
    bool facingGoal = local.z > 0 && std::abs(local.x) < local.z * 1.2f;
    if (dist < 30 && facingGoal && shootHold_ < 0 && shotCooldown_ < 0 && !sphere->bShootButtonFinished) {
      shotCooldown_ = 2.0f;
      Controls().SetButton(ControlSource::Bot, "shoot", true);
      shootHold_ = eng::Random::Range(0.1f, 0.3f);
      ++shots;
      return;
    }
    // Under pressure: find a free teammate ahead, or play the ball long toward goal.
    if (passCooldown_ < 0 && nd < 3.0f && TeammateFreeAhead(me)) {
      Press("pass");
      ++passes;
      passCooldown_ = eng::Random::Range(1.5f, 3.0f);
    }
    return;
  }
  // Without the ball: run to where the ball will be; against a carrier, cut it off goal-side.
  Vec3 target = ball;
  if (sphere->body) target += eng::Flat(sphere->body->velocity()) * 0.35f;
  if (sphere->owner && sphere->owner->CompareTag("OponentTeam")) {
    Vec3 own = ownGoal ? ownGoal->position() : Vec3(0, 0, -52.5f);
    target = ball + eng::Normalized(eng::Flat(own - ball)) * 1.0f;
  }
  Vec3 to = target - myPos;
  if (eng::Magnitude(eng::Flat(to)) < 0.3f) {
    Steer(me, Vec3(0));
    return;
  }
  Steer(me, to);
}

void MatchBot::WriteState(nlohmann::json& out) const {
  out["on"] = eng::Autoplay::on;
  out["passes"] = passes;
  out["shots"] = shots;
  out["restartsTaken"] = restartsTaken;
}

}  // namespace game

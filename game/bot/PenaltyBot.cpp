/*
 * Drives the shoot-out through touch 0 and the "Horizontal" axis, one step per frame. Update is
 * the gate: it deals with autoplay being off, a stopped clock and the end of the game, and
 * otherwise hands the frame to the kicking or the keeping side. Kicking is a state machine in
 * which phase_ picks the touch event to send, so a swipe is spread over several frames while aim_
 * carries the finger's position between them. ReleaseAll brings the bot back to idle when it has
 * to stop midway.
 */
#include "game/bot/PenaltyBot.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/automation/Autoplay.h"
#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualControls.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/penalty/BallTarget.h"
#include "game/penalty/GoalKeeper.h"
#include "game/penalty/PaneltyGamePlay.h"
#include "game/penalty/ShootAI.h"

namespace game {

using eng::Vec2;
using eng::Vec3;

namespace {

eng::Input& In() { return eng::Engine::Get().GetModule<eng::Input>(); }
eng::VirtualControls& Controls() { return eng::Engine::Get().GetModule<eng::VirtualControls>(); }

// A draw spread around 0 (the sum of three uniforms: more small misses than big ones).
float Spread(float half) {
  // Each draw stays within half, so the sum reaches 3 * half and the division leaves 2 * half:
  // Spread(0.45f) runs from -0.9 to 0.9.
  return (eng::Random::Range(-half, half) + eng::Random::Range(-half, half) + eng::Random::Range(-half, half)) / 1.5f;
}

}  // namespace

void PenaltyBot::ReleaseAll() {
  // A touch that began must also end, or the game would go on seeing a finger held down.
  if (touching_) In().SetTouch(0, eng::TouchPhase::Ended, aim_);
  touching_ = false;
  Controls().SetAxis(eng::ControlSource::Bot, "Horizontal", 0);
  phase_ = Phase::Wait;
}

void PenaltyBot::OnDestroy() {
  // Both input modules are reached through Engine::Get(), so nothing can be released once the
  // engine is gone.
  if (eng::Engine::Exists()) ReleaseAll();
}

void PenaltyBot::Update() {
  const bool on = eng::Autoplay::on;
  if (!on) {
    // Released only on the frame autoplay goes off; later frames leave the controls alone.
    if (wasOn_) ReleaseAll();
    wasOn_ = false;
    return;
  }
  wasOn_ = true;
  PaneltyGamePlay* pg = PaneltyGamePlay::instance;
  // A stopped clock also freezes a swipe in its current phase, with the finger still down.
  if (!pg || eng::Time::timeScale == 0) return;
  if (pg->isGameOver) {
    ReleaseAll();
    if (pg->GameOverScreen && pg->GameOverScreen->activeSelf()) {
      if (resultAt_ < 0) resultAt_ = eng::Time::unscaledTime;
      if (eng::Time::unscaledTime - resultAt_ > restartAfter) {
        // With so large a start time the difference stays far below restartAfter, so later frames
        // do not call again.
        resultAt_ = 1e18;  // once
        eng::bindings::Call("PaneltyGamePlay.RestartGame");
      }
    }
    return;
  }
  if (pg->isKickMode) Kick();
  else Keep();
}

void PenaltyBot::Kick() {
  Controls().SetAxis(eng::ControlSource::Bot, "Horizontal", 0);
  ShootAI* s = ShootAI::shareAI;
  PaneltyGamePlay* pg = PaneltyGamePlay::instance;
  if (!s || !s->_mainCam) return;
  const float dt = eng::Time::deltaTime;
  switch (phase_) {
    case Phase::Wait: {
      // A new turn: wait for the kicker's run-up, then a moment more.
      if (s->_isShoot || !s->_isShooting || !s->willBeShootByUser) {
        wait_ = 0;
        return;
      }
      if (pg->PlayerAnimator && pg->PlayerAnimator->enabled()) return;  // still running up
      wait_ += dt;
      if (wait_ < aimDelay) return;
      // The target: a corner more often than the middle, with a human spread.
      const float side = eng::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
      const float x = side * eng::Random::Range(1.2f, 3.0f) + Spread(0.45f);
      const float y = eng::Random::Range(0.35f, 1.9f) + Spread(0.25f);
      const bool bend = eng::Random::Range(0, 10) < 3;
      bendFrames_ = bend ? 8 : 0;
      bendStep_ = bend ? side * eng::Random::Range(6.0f, 14.0f) : 0;
      // A bent kick starts nearer the middle and curls out toward the chosen side.
      const float aimX = x - (bend ? side * 0.06f * bendStep_ : 0);
      aim_ = s->AimPoint(aimX);
      // The height is set by the length of the swipe, not by where it ends: aim_ comes from aimX
      // alone, and begin_ lies swipeY away from it, with a slant of up to 20 either way.
      const float swipeY = s->SwipeHeightFor(y);
      begin_ = aim_ - Vec2(eng::Random::Range(-20.0f, 20.0f), swipeY);
      lastAim = {aimX, y, 0};
      In().SetTouch(0, eng::TouchPhase::Began, begin_);
      touching_ = true;
      phase_ = Phase::Flick;
      return;
    }
    case Phase::Flick:
      In().SetTouch(0, eng::TouchPhase::Moved, aim_);
      ++kicks;
      phase_ = bendFrames_ > 0 ? Phase::Bend : Phase::Up;
      if (bendFrames_ > 0) ++bends;
      return;
    case Phase::Bend:
      // The finger moves on by bendStep_ in each of 8 frames, so a step of 10 drags it 80 sideways
      // before Up lifts it.
      aim_.x += bendStep_;
      In().SetTouch(0, eng::TouchPhase::Moved, aim_);
      if (--bendFrames_ <= 0) phase_ = Phase::Up;
      return;
    case Phase::Up:
      In().SetTouch(0, eng::TouchPhase::Ended, aim_);
      touching_ = false;
      phase_ = Phase::Down;
      return;
    case Phase::Down:
      if (!s->_isShoot) phase_ = Phase::Wait;  // the next turn has begun
      return;
  }
}

void PenaltyBot::Keep() {
  // A kick turn can end with the finger still down, so the swipe is dropped before the keeper
  // moves.
  if (touching_) ReleaseAll();
  phase_ = Phase::Wait;
  GoalKeeper* gk = GoalKeeper::share;
  BallTarget* bt = BallTarget::share;
  float axis = 0;
  if (gk && bt && bt->_isShoot && bt->_ballTarget) {
    // Walk toward where the ball is heading; the screen's left (axis -1) is +x.
    const float dx = bt->_ballTarget->transform.position().x - gk->transform->position().x;
    // Within 0.5 of the target the keeper stands still, which stops it from swinging back and
    // forth. A target at x 2.0 and a keeper at 1.0 give dx 1.0 and axis -1.
    if (dx > 0.5f) axis = -1;
    else if (dx < -0.5f) axis = 1;
  }
  Controls().SetAxis(eng::ControlSource::Bot, "Horizontal", axis);
}

void PenaltyBot::WriteState(nlohmann::json& out) const {
  out["kicks"] = kicks;
  out["bends"] = bends;
  out["lastAim"] = {lastAim.x, lastAim.y};
}

}  // namespace game

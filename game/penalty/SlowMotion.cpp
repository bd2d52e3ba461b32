/*
 * Decides at each shot whether it may run slow, then lowers the global time scale once the ball
 * comes near this object. Shoot::EventShoot drives the count, FixedUpdate watches the distance and
 * the time, and reset ends the slow run.
 */
#include "game/penalty/SlowMotion.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/penalty/GoalKeeper.h"
#include "game/penalty/Operations.h"
#include "game/penalty/Shoot.h"

namespace game {

void SlowMotion::Awake() {
  share = this;
  _mode = "Sometimes";
  transform->SetPosition({0, 0, 0});  // the goal centre
  ops::Bind("SlowMotion.reset", [this] { reset(); }, this);
  ops::Bind("SlowMotion.eventShootStart", [this] { eventShootStart(); }, this);
}

void SlowMotion::Start() { subs_.Add(Shoot::EventShoot, [this] { eventShootStart(); }); }

void SlowMotion::eventShootStart() {
  ++_count;
  if (_slowMotionAfterCount == 0) {
    _count = 0;
    _slowMotion = true;
    return;
  }
  // With a count of 4, shots one to three divide to 0 and the fourth to 1; the remainder below
  // then restarts the count. A mode other than "Sometimes" or "Always" turns slow motion off.
  if (_mode == "Sometimes") _slowMotion = _count / _slowMotionAfterCount == 1;
  else _slowMotion = _mode == "Always";
  _count %= _slowMotionAfterCount;
}

void SlowMotion::FixedUpdate() {
  // The scale is set back to 1 at every fixed step and lowered again below, so a value written
  // elsewhere does not last while this component runs.
  eng::Time::timeScale = 1;
  _currentTimeScale = 1;
  if (!_slowMotion) return;
  eng::GameObject* b = ball ? ball : GoalKeeper::share ? GoalKeeper::share->_ball : nullptr;
  if (!_slowMotionActive && b && eng::Distance(b->transform.position(), transform->position()) < _slowMotionRange) {
    _slowMotionTimeCount = 0;
    _slowMotionActive = true;
    ++slowShots;
  }
  if (_slowMotionActive && _slowMotionTimeCount < _slowMotionTime) {
    // Dividing by the scale turns game time into real time: a 0.02 s step at scale 0.1 counts as
    // 0.2 s, so 6 s last about 30 steps. _slowMotionActive stays true afterwards, which prevents a
    // second start in the same turn.
    _slowMotionTimeCount += eng::Time::fixedDeltaTime / _slowMotionTimeScale;
    eng::Time::timeScale = _slowMotionTimeScale;
    _currentTimeScale = _slowMotionTimeScale;
  }
}

// _count and _slowMotion survive the reset, so the count runs on across turns.
void SlowMotion::reset() {
  _slowMotionActive = false;
  SetEnabled(true);
  eng::Time::timeScale = 1;
}

void SlowMotion::WriteState(nlohmann::json& out) const {
  out["_count"] = _count;
  out["_slowMotion"] = _slowMotion;
  out["_slowMotionActive"] = _slowMotionActive;
  out["slowShots"] = slowShots;
}

}  // namespace game

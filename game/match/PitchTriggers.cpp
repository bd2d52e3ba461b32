/*
 * Turns contacts with the pitch's volumes into match events: throw-ins, corners, goals, keeper
 * recalls, shot-area flags and referee wake-ups. The line and goal volumes share the ball and
 * state machine looked up in PitchTriggerBase::Start and act while the state is PLAYING. A line
 * call drops the ball's owner, fills in what the restart needs and moves the state on, which also
 * keeps these handlers quiet until play reopens. Both line classes reach their CallOut by two
 * routes: the ball entering the volume, and a per-frame check for a ball already past it.
 */
#include "game/match/PitchTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/Sound_Manager.h"
#include "game/match/GoalKeeper_Script.h"
#include "game/match/InGameState_Script.h"
#include "game/match/Player_Script.h"
#include "game/match/Referee.h"
#include "game/match/Score.h"
#include "game/match/Sphere.h"
#include "game/matchflow/ReplayPlayer.h"
#include "game/state/GameValues.h"

namespace game {

using eng::GameObject;

namespace {
bool IsFieldPlayer(const GameObject* go) { return go->CompareTag("PlayerTeam1") || go->CompareTag("OponentTeam"); }
bool IsKeeper(const GameObject* go) { return go->CompareTag("GoalKeeper") || go->CompareTag("GoalKeeper_Oponent"); }
}  // namespace

// A lookup that finds nothing leaves the pointer null. Playing() then answers false or the
// handlers stop at their `!sphere` test, so a scene without ball or camera triggers no calls.
void PitchTriggerBase::Start() {
  if (GameObject* ball = GameObject::Find("soccer_ball")) sphere = ball->GetComponent<Sphere>();
  if (GameObject* cam = GameObject::FindWithTag("MainCamera")) inGame = cam->GetComponent<InGameState_Script>();
}

bool PitchTriggerBase::Playing() const { return inGame && inGame->state == InGameState::PLAYING; }

// The sign of the volume's centre tells which side of the pitch it stands on, so the pitch must be
// centred near 0 on this axis. With a box from 39 to 41, a ball at 41.5 is beyond; with one from
// -41 to -39, a ball at -41.5 is.
bool PitchTriggerBase::BallBeyondOuterFace(int axis) const {
  auto* box = GetComponent<eng::Collider>();
  if (!box || !sphere) return false;
  eng::Bounds b = box->bounds();
  const float ball = sphere->transform->position()[axis];
  return b.center()[axis] > 0 ? ball > b.max[axis] : ball < b.min[axis];
}

// Mirror of the test above: a box from 39 to 41 gives 39, one from -41 to -39 gives -39. Without a
// collider the object's own position stands in for the face.
float PitchTriggerBase::InnerFace(int axis) const {
  auto* box = GetComponent<eng::Collider>();
  if (!box) return gameObject->transform.position()[axis];
  eng::Bounds b = box->bounds();
  return b.center()[axis] > 0 ? b.min[axis] : b.max[axis];
}

// ---------------------------------------------------------------------------
// Touchline
// ---------------------------------------------------------------------------

void Banda_Script::OnTriggerEnter(eng::Collider* other) {
  GameObject* go = other->gameObject;
  if (!Playing() || !sphere) return;
  if (IsFieldPlayer(go)) {
    if (sphere->owner == go) return;  // the carrier is not sent back: the ball's own entry starts the throw-in
    if (auto* p = PlayerOf(go)) {
      // The flag and the timer go together: Player_Script::Update recomputes the flag from the
      // timer, so the flag alone would be lost at the player's next update.
      p->temporallyUnselectable = true;
      p->timeToBeSelectable = 2;
      p->state = Player_State::GO_ORIGIN;
    }
  } else if (go->CompareTag("Ball")) {
    CallOut(go->transform.position());
  }
}

// A ball past the line in open play went over without crossing this volume
// (thrown along the line from outside it, or too fast to be seen inside):
// the throw-in is taken from the line, level with the ball.
void Banda_Script::Update() {
  // CallOut leaves PLAYING, so this check fires once per ball out and not again on the following
  // frames.
  if (!Playing() || !sphere || !BallBeyondOuterFace(0)) return;
  eng::Vec3 at = sphere->transform->position();
  at.x = InnerFace(0);
  eng::log::Info("ball found over the touchline at x {:.1f}: throw-in", sphere->transform->position().x);
  CallOut(at);
}

void Banda_Script::CallOut(eng::Vec3 at) {
  sphere->owner = nullptr;
  inGame->timeToChangeState = 1;
  inGame->state = InGameState::SAQUE_BANDA;
  inGame->postionBanda = at;
}

// ---------------------------------------------------------------------------
// Goal line
// ---------------------------------------------------------------------------

void Corner_Script::OnTriggerEnter(eng::Collider* other) {
  GameObject* go = other->gameObject;
  if (!Playing() || !sphere) return;
  if (IsFieldPlayer(go)) {
    if (sphere->owner == go) return;
    if (auto* p = PlayerOf(go)) {
      p->temporallyUnselectable = true;
      p->timeToBeSelectable = 0.5f;
      p->state = Player_State::GO_ORIGIN;
    }
  } else if (go->CompareTag("Ball")) {
    CallOut(go->transform.position());
  }
}

// As on the touchline: a ball found past the goal line in open play is out.
void Corner_Script::Update() {
  if (!Playing() || !sphere || !BallBeyondOuterFace(2)) return;
  eng::log::Info("ball found over the goal line at z {:.1f}", sphere->transform->position().z);
  CallOut(sphere->transform->position());
}

// The corner is taken from the flag nearer to where the ball went out. With 30 to downPosition and
// 12 to upPosition, upPosition is chosen with ratio 0.3; equal distances choose downPosition with
// -0.3.
void Corner_Script::CallOut(eng::Vec3 b) {
  sphere->owner = nullptr;
  inGame->timeToChangeState = 1.8f;
  inGame->areaCorner = area;
  inGame->saque_porteria = punto_saque_puerta;
  inGame->goalKeeper = goalKeeper;
  inGame->cornerTrigger = gameObject;
  if (auto* gk = KeeperOf(goalKeeper)) gk->state = GoalKeeper_State::GO_ORIGIN;
  float toDown = downPosition ? eng::Distance(b, downPosition->position()) : 0;
  float toUp = upPosition ? eng::Distance(b, upPosition->position()) : 0;
  if (toDown > toUp) {
    inGame->cornerSource = upPosition;
    inGame->corner_position_ratio = 0.3f;
  } else {
    inGame->cornerSource = downPosition;
    inGame->corner_position_ratio = -0.3f;
  }
  // Set after the corner fields above, so whoever sees CORNER finds them already filled in for
  // this ball.
  inGame->state = InGameState::CORNER;
}

// ---------------------------------------------------------------------------
// Goal
// ---------------------------------------------------------------------------

void Goal_Script::Awake() {
  // Invoke finds its target by these strings, so they must match the names passed in
  // OnTriggerEnter.
  BindMethod("transation", [this] { transation(); });
  BindMethod("LoadReplay", [this] { LoadReplay(); });
}

void Goal_Script::OnTriggerEnter(eng::Collider* other) {
  if (!other->gameObject->CompareTag("Ball") || !Playing() || !sphere) return;
  sphere->owner = nullptr;
  GoalKeeper_Script* gk = KeeperOf(goalKeeper);
  if (gk) {
    gk->state = GoalKeeper_State::SAQUE_PUERTA;
    gk->state = GoalKeeper_State::RESTING;
    if (!gk->is_save_ball) gk->playAnimation("Idle2");
  }
  // The keeper's tag says who conceded: a ball in the goal of "GoalKeeper_Oponent" is a point for
  // the user, one in the goal of "GoalKeeper" a point for the computer.
  if (goalKeeper && goalKeeper->CompareTag("GoalKeeper_Oponent")) {
    inGame->score_local += 1;
    eng::PlayerPrefs::SetInt(keys::kScorePlayer, inGame->score_local);
    GameValues::CountOne(GameValues::TotalGoalsMade);
    replayStr = "Player";
    Invoke("LoadReplay", 2);
    // Read by LoadReplay two seconds later, so it must be set before that call comes due.
    isplayergoal = true;
  } else if (goalKeeper && goalKeeper->CompareTag("GoalKeeper")) {
    inGame->score_visiting += 1;
    eng::PlayerPrefs::SetInt(keys::kScoreOpponent, inGame->score_visiting);
    GameValues::CountOne(GameValues::TotalGoalsRecieved);
    replayStr = "Oponent";
    Invoke("LoadReplay", 2);
    isplayergoal = false;
  }
  if (auto* sm = Sound_Manager::instance.get()) sm->PlayGoalSound();
  inGame->newGoalState();
  // The banner appears at 1.3 s and the replay starts at 2 s, both counted from the ball's entry.
  Invoke("transation", 1.3f);
  GameValues::Save();
}

void Goal_Script::transation() {
  if (Goal) Goal->SetActive(true);
}

void Goal_Script::LoadReplay() {
  if (replayPlayer) {
    replayPlayer->Play(isplayergoal);
  } else if (inGame) {
    inGame->state = InGameState::KICK_OFF;  // no replay in this stage: straight to the kick-off
  }
}

// ---------------------------------------------------------------------------
// Areas
// ---------------------------------------------------------------------------

void Area_Script::OnTriggerExit(eng::Collider* other) {
  if (IsKeeper(other->gameObject))
    if (auto* gk = KeeperOf(other->gameObject)) gk->state = GoalKeeper_State::GO_ORIGIN;
}

// These flags are static and shared with Player_Script, which reads them at a shot to decide
// whether it adds to the shot totals.
void Shoot_Area::OnTriggerEnter(eng::Collider* other) {
  if (other->gameObject->CompareTag("PlayerTeam1") && is_player_triger) Score::is_Player_enter_into_goal_area = true;
  if (other->gameObject->CompareTag("OponentTeam")) Score::is_OPlayer_enter_into_goal_area = true;
}

void Shoot_Area::OnTriggerExit(eng::Collider* other) {
  if (other->gameObject->CompareTag("PlayerTeam1") && is_player_triger) Score::is_Player_enter_into_goal_area = false;
  if (other->gameObject->CompareTag("OponentTeam")) Score::is_OPlayer_enter_into_goal_area = false;
}

void RefereeTrigger::Start() {
  // A referee already assigned is kept; the search by name is the fallback.
  if (!_ref)
    if (GameObject* r = GameObject::Find("Referee")) _ref = r->GetComponent<Referee>();
}

void RefereeTrigger::OnTriggerEnter(eng::Collider* other) {
  if (_ref && other->gameObject->name == "soccer_ball") _ref->movingState = true;
}

void RefereeTrigger::OnTriggerExit(eng::Collider* other) {
  if (_ref && other->gameObject->name == "soccer_ball") {
    _ref->stopReferee();
    _ref->movingState = false;
  }
}

}  // namespace game

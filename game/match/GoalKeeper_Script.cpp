/*
 * Runs a goalkeeper as a state machine advanced by Update. A first switch moves the dives, which
 * end in STOLE_BALL; a second handles resting, chasing and holding the ball, and is skipped while
 * `is_save_ball` is set. OnCollisionStay starts a catch, which passes through GET_BALL_DOWN,
 * UP_WITH_BALL and PASS_HAND to Throw, then GO_ORIGIN and RESTING. Most steps wait for a fraction
 * of the current animation, so changing a clip's length changes the timing of play.
 */
#include "game/match/GoalKeeper_Script.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/FigureAnimation.h"
#include "game/match/InGameState_Script.h"
#include "game/match/Player_Script.h"
#include "game/match/Score.h"
#include "game/match/Sphere.h"
#include "game/matchflow/ReplayPlayer.h"
#include "game/matchflow/ReplayRecord.h"

namespace game {

using eng::GameObject;
using eng::Vec3;

void GoalKeeper_Script::Start() {
  players = GameObject::FindGameObjectsWithTag("PlayerTeam1");
  oponents = GameObject::FindGameObjectsWithTag("OponentTeam");
  initial_Position = transform->position();
  state = GoalKeeper_State::RESTING;
}

bool GoalKeeper_Script::ZonesRecording() const { return figure::ZonesRecording(recorder1, recorder2); }

void GoalKeeper_Script::playAnimation(const std::string& name) {
  figure::Play(thisAnimator, replayRecord, recorder1, recorder2, name);
}

float GoalKeeper_Script::normalizedValue() const { return figure::Progress(thisAnimator); }

// The delay is passed as a parameter, not captured: a coroutine keeps its own copy of parameters,
// while captures would vanish with the temporary lambda at the first wait.
void GoalKeeper_Script::waitforsecond(float tmr) {
  StartCoroutine([](float t) -> eng::Routine {
    co_await eng::WaitForSeconds(t);
    Score::is_ball_to_goalkeeper = false;
  }(tmr));
}

bool GoalKeeper_Script::HoldsBall() const {
  return state == GoalKeeper_State::GET_BALL_DOWN || state == GoalKeeper_State::UP_WITH_BALL ||
         state == GoalKeeper_State::PASS_HAND;
}

// Has to be called every frame of a hold, since the ball is placed, not attached. Without a hand
// bone it sits at the keeper's own origin.
void GoalKeeper_Script::HoldBallAtHand() {
  if (!sphere) return;
  eng::Transform* hand = hand_bone ? hand_bone : transform;
  sphere->transform->SetPosition(hand->position());
  sphere->transform->SetRotation(hand->rotation());
}

// The target is lifted or lowered to the keeper's own height so that LookAt turns the body without
// tilting it.
void GoalKeeper_Script::FaceHorizontally(const Vec3& p) {
  Vec3 t = p;
  t.y = transform->position().y;
  transform->LookAt(t);
}

void GoalKeeper_Script::Update() {
  const float dt = eng::Time::deltaTime;
  Vec3 pos = transform->position();
  // Height is pinned to 0.3 every frame, so the slides and walks below cannot make the keeper
  // drift up or down.
  transform->SetPosition({pos.x, 0.3f, pos.z});
  // Read once, before any state acts: an animation started further down does not change `nv` until
  // the next frame.
  const float nv = normalizedValue();
  auto slide = [&](float speed) {  // + is the keeper's right
    transform->SetPosition(transform->position() + transform->right() * (speed * dt));
  };
  // A dive counts as over when the animator has left the clip in `animation_name`, so that name
  // must match the clip that was started. Without an animator this never turns true.
  auto diveEnded = [&] { return thisAnimator && !figure::IsPlaying(thisAnimator, animation_name); };

  switch (state) {
    case GoalKeeper_State::JUMP_LEFT:
    case GoalKeeper_State::Jump_high:
    case GoalKeeper_State::Jump_up:
    case GoalKeeper_State::Jump_down:
      if (nv < 0.45f) slide(-7);
      if (diveEnded()) state = GoalKeeper_State::STOLE_BALL;
      break;
    case GoalKeeper_State::JUMP_RIGHT:
      if (nv < 0.45f) slide(3);
      if (diveEnded()) state = GoalKeeper_State::STOLE_BALL;
      break;
    case GoalKeeper_State::JUMP_LEFT_RASO:
      if (nv < 0.45f) slide(-4);
      if (diveEnded()) state = GoalKeeper_State::STOLE_BALL;
      break;
    case GoalKeeper_State::JUMP_RIGHT_RASO:
      if (nv < 0.45f) slide(4);
      if (nv < 0.6f) state = GoalKeeper_State::STOLE_BALL;
      break;
    default: break;
  }
  // The dives above still run during a save. Past this point the ball is needed, and a state set
  // by the first switch is already acted on in this same frame.
  if (is_save_ball || !sphere) return;

  Vec3 ball = sphere->transform->position();
  switch (state) {
    case GoalKeeper_State::RESTING:
      if (nv > 0.6f) playAnimation("gk_idle");
      FaceHorizontally(ball);
      if (eng::Distance(ball, transform->position()) < 10) state = GoalKeeper_State::STOLE_BALL;
      break;
    case GoalKeeper_State::GO_ORIGIN: {
      playAnimation("Run");
      Vec3 v = transform->InverseTransformPoint(initial_Position);
      float m = eng::Magnitude(v);
      // In local space v.x is the offset to the keeper's right, so v.x / m runs from -1 to 1 and
      // the turn is at most 10 per frame: 3 to the right at distance 5 turns by 6. The check
      // avoids dividing by zero on the spot.
      if (m > 0) transform->Rotate(eng::vec3::up, v.x / m * 10, eng::Space::World);
      transform->SetPosition(transform->position() + transform->forward() * (2 * dt));
      if (m < 1) state = GoalKeeper_State::RESTING;
      break;
    }
    case GoalKeeper_State::STOLE_BALL: {
      playAnimation("stole_ball");
      Vec3 v = transform->InverseTransformPoint(ball);
      float d = eng::Distance(ball, transform->position());
      if (d > 0) transform->Rotate(eng::vec3::up, v.x / d * 10, eng::Space::World);
      transform->SetPosition(transform->position() + transform->forward() * (2 * dt));
      break;
    }
    case GoalKeeper_State::GET_BALL_DOWN:
      Score::is_ball_to_goalkeeper = true;
      waitforsecond(5);
      HoldBallAtHand();
      for (GameObject* go : oponents)
        if (auto* p = PlayerOf(go)) p->state = Player_State::MOVE_AUTOMATIC;
      if (nv > 0.8f) {
        // Takes the ball out of the physics simulation while it is carried. PASS_HAND throws only
        // if the body is still kinematic, so this flag also marks that the throw is due.
        if (sphere->body) sphere->body->isKinematic = true;
        playAnimation("Get_ball_up");
        state = GoalKeeper_State::UP_WITH_BALL;
        eng::log::Debug("go set true now");
        for (GameObject* go : oponents)
          if (auto* p = PlayerOf(go)) p->GoTheFuckBack = true;
        eng::Time::timeScale = 1;
      }
      break;
    case GoalKeeper_State::UP_WITH_BALL:
      HoldBallAtHand();
      if (nv <= 0.6f && centro_campo) FaceHorizontally(-centro_campo->position());
      if (nv > 0.6f) {
        if (inGame) inGame->restAllPlayers();
        // Counts game time, and only in the last 40 % of the animation. The new random value drawn
        // on expiry is the wait for the next hold, not for this one.
        timeToSacar -= dt;
        if (timeToSacar < 0) {
          timeToSacar = eng::Random::Range(0.5f, 1.0f);
          playAnimation("pass_hand");
          state = GoalKeeper_State::PASS_HAND;
        }
      }
      break;
    case GoalKeeper_State::PASS_HAND:
      HoldBallAtHand();
      if (nv > 0.56f && sphere->body && sphere->body->isKinematic) Throw();
      break;
    case GoalKeeper_State::Replay:
      if (nv > 0.6f) playAnimation("gk_idle");
      break;
    default: break;
  }
}

// Uses the ball and its body unchecked, so the caller must have tested both, as PASS_HAND does.
void GoalKeeper_Script::Throw() {
  // Must come before AddForce, because a kinematic body ignores forces.
  sphere->body->isKinematic = false;
  GameObject* receiver = nullptr;
  // The keeper tagged "GoalKeeper" throws to `players`, any other keeper to `oponents`.
  if (inGame) receiver = inGame->SearchPlayerNearBall(gameObject->CompareTag("GoalKeeper") ? players : oponents);
  // With nobody to throw to, the ball goes straight ahead.
  if (receiver) FaceHorizontally(receiver->transform.position());
  // The forward direction is level after FaceHorizontally, so 7000 ahead and 1500 up launch the
  // ball at about 12 degrees.
  sphere->body->AddForce(transform->forward() * 7000.0f + Vec3(0, 1500, 0), eng::ForceMode::Force);
  state = GoalKeeper_State::GO_ORIGIN;
  eng::log::Debug("go false now");
  for (GameObject* go : oponents)
    if (auto* p = PlayerOf(go)) p->GoTheFuckBack = false;
  if (inGame) inGame->automaticAllPlayers();
}

void GoalKeeper_Script::OnCollisionStay(const eng::Collision& c) {
  if (!c.gameObject || !c.gameObject->CompareTag("Ball") || !inGame || !sphere) return;
  if (inGame->state != InGameState::PLAYING) return;
  int s = int(state);
  // Compares enum values, so the order of GoalKeeper_State matters: states placed between these
  // two cannot start a catch, which keeps a dive or a hold from being restarted by contact.
  if (s >= int(GoalKeeper_State::UP_WITH_BALL) && s <= int(GoalKeeper_State::JUMP_RIGHT_RASO)) return;
  inGame->lastTouched = gameObject;
  // Only a ball whose centre is below 0.35 in the keeper's local space is gathered; a higher
  // contact still records the keeper as last to touch it.
  if (transform->InverseTransformPoint(c.gameObject->transform.position()).y < 0.35f) {
    sphere->owner = nullptr;
    playAnimation("Get_ball_down");
    state = GoalKeeper_State::GET_BALL_DOWN;
  }
}

}  // namespace game

/*
 * Runs one field player: each frame Update picks a step by `state`, moves the transform directly
 * and then counts down the lock on selection and ball contact. Possession is the shared
 * sphere->owner, so a pass or shot clears it and gives the ball a velocity, while winning the ball
 * writes this object there. Kicks take two stages: a controlling or attacking step starts the clip
 * and sets the state, then PassStep or ShotStep releases the ball once the clip has advanced far
 * enough. Collision callbacks handle gaining the ball and the tackles for it.
 */
#include "game/match/Player_Script.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/FigureAnimation.h"
#include "game/match/GoalKeeper_Script.h"
#include "game/match/InGameState_Script.h"
#include "game/match/Score.h"
#include "game/match/Sphere.h"
#include "game/matchflow/ReplayPlayer.h"
#include "game/matchflow/ReplayRecord.h"
#include "game/state/GameValues.h"

namespace game {

using eng::GameObject;
using eng::Vec3;

namespace {
float Dt() { return eng::Time::deltaTime; }
}  // namespace

bool Player_Script::IsUserTeam() const { return gameObject->CompareTag("PlayerTeam1"); }
bool Player_Script::CarriesBall() const { return sphere && sphere->owner == gameObject; }

void Player_Script::Awake() {
  // Team attributes act on the user's team only.
  if (IsUserTeam()) {
    // Attributes are offsets around a base value: Power 80 adds 0.5 to Strong, Speed 70 adds 0.2
    // to Speed, and a Power below 30 lowers Strong. Stamina is replaced rather than adjusted, and
    // Update later brings it into 1 to 64.
    int t = CheckedIndex(GameValues::SelectedTeam, kTeamCount, keys::kFlagPlayerNo);
    Strong += float(GameValues::Power[size_t(t)] - 30) / 100.0f;
    Speed += float(GameValues::Speed[size_t(t)] - 50) / 100.0f;
    stamina = float(GameValues::Attack[size_t(t)] - 30);
  }
  state = Player_State::MOVE_AUTOMATIC;
  BindMethod("EnableBodyCollider", [this] {
    if (bodyCollider) bodyCollider->SetEnabled(true);
  });
}

void Player_Script::Start() {
  // Clamped because it indexes the three-element setmode arrays.
  no_setmode = std::clamp(GameValues::GameDifficulity, 0, 2);
  // Both lists are taken once, and this player is in one of them, which is why the searches below
  // skip gameObject.
  players = GameObject::FindGameObjectsWithTag("PlayerTeam1");
  oponents = GameObject::FindGameObjectsWithTag("OponentTeam");
  if (GameObject* gp = GameObject::FindWithTag("GoalPoint")) goalPoint = &gp->transform;
  if (GameObject* ks = GameObject::FindWithTag("KickSound")) kicksound = ks->GetComponent<eng::AudioSource>();
  // The spot where the scene placed the player becomes its home: GO_ORIGIN runs back to it and
  // PositioningStep measures from it.
  initialPosition = transform->position();
  playAnimation("Idle2");
  Score::is_ball_to_goalkeeper = false;
}

// ---------------------------------------------------------------------------
// Animation helpers
// ---------------------------------------------------------------------------

bool Player_Script::ZonesRecording() const { return figure::ZonesRecording(recorder1, recorder2); }

void Player_Script::playAnimation(const std::string& name) {
  figure::Play(thisAnimator, replayRecord, recorder1, recorder2, name);
}

bool Player_Script::isPlayingAnimation(const std::string& name) const { return figure::IsPlaying(thisAnimator, name); }

float Player_Script::normalizedValue() const { return figure::Progress(thisAnimator); }

GameObject* Player_Script::NearestSelectable(const std::vector<GameObject*>& team, const eng::Transform& from) {
  GameObject* nearest = nullptr;
  float best = 1000000;
  for (GameObject* go : team) {
    auto* p = go ? go->GetComponent<Player_Script>() : nullptr;
    // Players still under the selection lock are passed over, so someone who has just kicked or
    // lost the ball is not picked. On equal distances the earlier one in the list stays.
    if (!p || p->temporallyUnselectable) continue;
    float d = eng::Magnitude(from.InverseTransformPoint(go->transform.position()));
    if (d < best) {
      best = d;
      nearest = go;
    }
  }
  return nearest;
}

void Player_Script::SetAnimatorFloats(float forward, float turn) {
  if (thisAnimator) {
    thisAnimator->SetFloat("forward", forward);
    thisAnimator->SetFloat("turn", turn);
  }
  // The replay needs the same two values to blend the movement again, so they are stored while the
  // zones record, even without an animator.
  if (replayRecord && ZonesRecording()) {
    replayRecord->_forward = forward;
    replayRecord->_turn = turn;
  }
}

void Player_Script::onCollider() {
  if (!bodyCollider) return;
  bodyCollider->SetEnabled(false);
  // Dropping the pending call restarts the wait: a second hit 0.6 s after the first brings the
  // collider back at 1.6 s, not at 1.0 s.
  CancelInvoke("EnableBodyCollider");
  Invoke("EnableBodyCollider", 1.0f);
}

void Player_Script::PlayKick() {
  if (kicksound) kicksound->Play();
}

// ---------------------------------------------------------------------------
// Shared moves
// ---------------------------------------------------------------------------

float Player_Script::AutoFactor() const { return std::clamp(stamina / 64.0f, 0.5f, 1.0f); }

// Stamina as a share of 64, held within bounds set by difficulty. With the default arrays the
// floor is 0.9, 0.7 or 0.5 for difficulty 0, 1 or 2, so a tired player at stamina 16 (0.25) moves
// at that floor. Since Update caps stamina at 64, the share itself does not pass 1.
float Player_Script::ControlFactor() const {
  int d = std::clamp(no_setmode, 0, 2);
  return std::clamp(stamina / 64.0f, setmode_lower[size_t(d)] + 0.5f, setmode_higher[size_t(d)] + 1.0f);
}

// Turns in proportion to how far sideways the target lies: s runs from -1 (left) to 1 (right), so
// a target squarely to the right with k 10 turns by 10 in this call. The turn is per call and not
// scaled by frame time.
void Player_Script::SteerToward(const Vec3& p, float k, bool behindRule) {
  Vec3 v = transform->InverseTransformPoint(p);
  float m = eng::Magnitude(v);
  float s = m > 0 ? v.x / m : 0;
  // A target exactly behind has no sideways part, so s would be 0 and the player would run away
  // from it. The forced 10 swings it round, by 100 when k is 10.
  if (behindRule && s == 0 && v.z < 0) s = 10;
  transform->Rotate(eng::vec3::up, s * k, eng::Space::World);
}

void Player_Script::Run() {
  playAnimation("Run");
  transform->SetPosition(transform->position() + transform->forward() * (Speed * AutoFactor() * Dt()));
}

void Player_Script::FacePoint(const Vec3& p) {
  Vec3 target = p;
  // Level with the player, so that looking at a high ball does not tilt the body and its forward
  // direction.
  target.y = transform->position().y;
  transform->LookAt(target);
}

// Answers true as soon as another player of the list stands ahead, that is, with a positive local
// z. The attack step uses it to pass when there is someone forward to pass to.
bool Player_Script::NoOneInFront(const std::vector<GameObject*>& team_players) const {
  for (GameObject* go : team_players)
    if (go != gameObject && transform->InverseTransformPoint(go->transform.position()).z > 0) return true;
  return false;
}

void Player_Script::LookAtGoalPoint() {
  if (!goalPoint) return;
  // Scatter on the aim: the point looked at is moved along x by -4 to 2, so repeated shots from
  // one spot differ.
  float r = eng::Random::Range(-4.0f, 2.0f);
  Vec3 g = goalPoint->position();
  transform->LookAt(Vec3(g.x + r, g.y, g.z));
}

// ---------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------

void Player_Script::Update() {
  const float dt = Dt();
  // This flag overrides `state`: the player runs home, and neither stamina nor the state steps
  // advance. The lock countdown at the end still runs.
  if (GoTheFuckBack) {
    playAnimation("Run");
    eng::log::Debug("running");
    SteerToward(initialPosition, 10, true);
    transform->SetPosition(transform->position() + transform->forward() * (3 * Speed * AutoFactor() * dt));
  } else {
    if (sphere) if_is_look_at_football = eng::Distance(sphere->transform->position(), transform->position()) > 2;
    // Recovers 2 per second, so going from 34 to the cap of 64 takes 15 s. The lower bound of 1
    // keeps it positive.
    stamina += 2 * dt;
    Vec3 p = transform->position();
    // The height is put back each frame before the state step moves the player, so pushes or a
    // tilted heading cannot add up to a drift off the ground.
    transform->SetPosition({p.x, 0.086f, p.z});
    stamina = std::clamp(stamina, 1.0f, 64.0f);

    switch (state) {
      case Player_State::RESTING:
        if (sphere) FacePoint(sphere->transform->position());
        playAnimation("Idle2");
        break;
      case Player_State::GO_ORIGIN:
        playAnimation("Run");
        SteerToward(initialPosition, 10, true);
        transform->SetPosition(transform->position() + transform->forward() * (3 * Speed * AutoFactor() * dt));
        break;
      case Player_State::CONTROLLING:
        if (IsUserTeam()) Case_Controlling();
        break;
      case Player_State::PASSING: PassStep(); break;
      case Player_State::SHOOTING: ShotStep(); break;
      case Player_State::MOVE_AUTOMATIC: PositioningStep(); break;
      case Player_State::ONE_STEP_BACK:
        if (!isPlayingAnimation("runing_back")) state = Player_State::MOVE_AUTOMATIC;
        transform->SetPosition(transform->position() - transform->forward() * (3.5f * dt));
        break;
      case Player_State::STOLE_BALL: {
        // A ball in a keeper's hands cannot be won, so the chase ends and the player goes home.
        bool keeperHolds = (P_GoalKeeper && P_GoalKeeper->HoldsBall()) || (O_GoalKeeper && O_GoalKeeper->HoldsBall());
        if (keeperHolds) {
          state = Player_State::GO_ORIGIN;
        } else if (sphere) {
          SteerToward(sphere->transform->position(), 20, false);
          Run();
        }
        break;
      }
      case Player_State::OPONENT_ATTACK: Case_Oponent_Attack(); break;
      case Player_State::PICK_BALL:
        transform->SetPosition(transform->position() + transform->forward() * (5 * dt));
        // animation_name holds the tackle clip chosen in BallContact; the lunge lasts as long as
        // that clip plays. A computer player then attacks with the ball, while a user player
        // returns to automatic play.
        if (!isPlayingAnimation(animation_name)) {
          if (!IsUserTeam()) {
            playAnimation("Run");
            state = Player_State::OPONENT_ATTACK;
          } else {
            state = Player_State::MOVE_AUTOMATIC;
          }
        }
        break;
      case Player_State::CHANGE_DIRECTION:
        // Second half of the sharp turn begun in Case_Controlling. The body was flipped there to
        // suit the clip, so it is flipped again here to face the stick's direction, and the
        // collider returns so the player can touch the ball.
        if (normalizedValue() > 0.4f) {
          if (bodyCollider) bodyCollider->SetEnabled(true);
          transform->SetForward(-transform->forward());
          if (!gameObject->CompareTag("OponentTeam")) playAnimation("Idle");
          state = Player_State::CONTROLLING;
        }
        break;
      case Player_State::SAQUE_CORNER1: state = Player_State::SAQUE_CORNER1_COUNTER; break;
      case Player_State::SAQUE_BANDA:
      case Player_State::SAQUE_CORNER1_COUNTER: break;
    }
  }
  // The lock lasts while the timer is at or above 0. Code that wants a player out of play sets the
  // timer; one starting at 2 frees the player just after 2 s. It runs after the state step, so
  // values set there count from this frame.
  timeToBeSelectable -= dt;
  temporallyUnselectable = timeToBeSelectable >= 0;
}

void Player_Script::Case_Controlling() {
  // Control follows sphere->inputPlayer: once another player has it, this one drops to automatic
  // play by itself.
  if (!sphere || sphere->inputPlayer != gameObject) {
    state = Player_State::MOVE_AUTOMATIC;
    return;
  }
  const float fv = sphere->fVertical, fh = sphere->fHorizontal;
  if (fv != 0 || fh != 0) {
    SetAnimatorFloats(fv + fh, fh);
    // Saved before the new velocity is computed, since the turn test below compares the two.
    oldVelocityPlayer = actualVelocityPlayer;
    if (!CarriesBall() && !isPlayingAnimation("Idle")) playAnimation("Idle");
    // The stick is camera-relative.
    eng::Transform* cam = inGame ? inGame->transform : nullptr;
    Vec3 right = cam ? cam->right() : eng::vec3::right;
    Vec3 fwd = cam ? cam->forward() : eng::vec3::forward;
    Vec3 pos = transform->position();
    Vec3 look = pos + right * fh + fwd * fv;
    // The camera looks down at the pitch, so its forward has a vertical part; levelling the point
    // keeps the player upright.
    look.y = pos.y;
    transform->LookAt(look);
    // Ground speed is 3.3 units per second times ControlFactor; the Speed field plays no part
    // while the user steers.
    actualVelocityPlayer = transform->forward() * (3.0f * eng::Time::smoothDeltaTime * ControlFactor() * 1.1f);
    transform->SetPosition(pos + actualVelocityPlayer);
    // A sharp turn with the ball: fast turn, the ball pushed the way the stick points.
    if (CarriesBall() &&
        glm::dot(eng::Normalized(actualVelocityPlayer), eng::Normalized(oldVelocityPlayer)) < 0) {
      playAnimation("Fast_turn");
      state = Player_State::CHANGE_DIRECTION;
      transform->SetForward(-transform->forward());
      // Ownership goes and the collider is switched off before the push, so the ball can leave
      // without being caught at once by the same player. The body has just been flipped, so the
      // negative force sends the ball where the stick points. With no owner, the pass and shot
      // tests below also fail in this frame.
      sphere->owner = nullptr;
      if (bodyCollider) bodyCollider->SetEnabled(false);
      if (sphere->body) sphere->body->AddForce(transform->forward() * -1500.0f, eng::ForceMode::Force);
    }
  } else {
    if (!isPlayingAnimation("Idle")) playAnimation("Idle");
    SetAnimatorFloats(fv, fh);
  }
  if (sphere->bPassButton && CarriesBall()) {
    playAnimation("pase");
    timeToBeSelectable = 2;
    state = Player_State::PASSING;
    sphere->pressiPhonePassButton = false;
    PlayKick();
  }
  // Passing does not release the ball yet, so if both buttons are set in one frame this block runs
  // too and the shot replaces the pass.
  if (sphere->bShootButtonFinished && CarriesBall()) {
    LookAtGoalPoint();
    playAnimation("shooting");
    timeToBeSelectable = 2;
    state = Player_State::SHOOTING;
    sphere->pressiPhoneShootButton = false;
    sphere->bShootButtonFinished = false;
    PlayKick();
    // The user's shots are counted at the button, the computer's when ShotStep releases the ball.
    if (Score::is_Player_enter_into_goal_area) {
      Score::Total_Shoot_Player += 1;
      GameValues::CountOne(GameValues::TotalShoots);
    }
  }
}

void Player_Script::PassStep() {
  timeToBeSelectable = 3;
  float nv = normalizedValue();
  // Tested apart from the release: if a slow frame carries the clip from 0.1 to 0.9, the state
  // changes and the ball still goes in the same step.
  if (nv > 0.8f) state = Player_State::MOVE_AUTOMATIC;
  if (nv > 0.2f && CarriesBall()) {
    sphere->owner = nullptr;
    const bool user = IsUserTeam();
    const std::vector<GameObject*>& team = user ? players : oponents;
    GameObject* receiver = nullptr;
    float best = 1000;
    for (GameObject* go : team) {
      if (go == gameObject) continue;
      Vec3 q = transform->InverseTransformPoint(go->transform.position());
      float value;
      if (user) {
        // The user's pass takes the straightest line within 15 units ahead and 5 to either side,
        // whatever the distance. Of mates at local (x 1, z 12) and (x 3, z 4), values 1 and 3, the
        // first gets the ball.
        if (!(q.z > 0 && std::abs(q.x) < 5 && eng::Magnitude(q) < 15)) continue;
        value = std::abs(q.x);
      } else {
        if (!(q.z > 0 && std::abs(q.x) < 15)) continue;
        // The computer weighs distance plus sideways offset instead: the same two mates score
        // about 13 and 8, so the second, closer one is chosen.
        value = eng::Magnitude(q) + std::abs(q.x);
      }
      if (value < best) {
        best = value;
        receiver = go;
      }
    }
    if (receiver) {
      // The user's control moves to the receiver at the kick, before the ball arrives.
      if (user) sphere->inputPlayer = receiver;
      Vec3 d = receiver->transform.position() - transform->position();
      // Speed grows with distance: 20 units gives 28 with a lift of 5.6, while 5 units would give
      // 7 and is raised to 15 with a lift of 3.
      float s = std::clamp(eng::Magnitude(d) * 1.4f, 15.0f, 40.0f);
      Vec3 dir = eng::Normalized(d);
      if (sphere->body) sphere->body->SetVelocity({dir.x * s, s / 5, dir.z * s});
    } else {
      // With nobody to pass to, the ball is played at 20 toward the goal this side attacks.
      eng::Transform* aim = user ? goalPoint : goalPosition;
      if (aim) FacePoint(aim->position());
      if (sphere->body) sphere->body->SetVelocity(transform->forward() * 20.0f);
    }
  }
}

void Player_Script::ShotStep() {
  timeToBeSelectable = 4;
  if (normalizedValue() > 0.1f) {
    // Leaving the state in the same step as the release means one shot per clip; the 4 s lock
    // keeps the shooter from touching the ball again straight away.
    state = Player_State::MOVE_AUTOMATIC;
    if (CarriesBall()) {
      sphere->owner = nullptr;
      Vec3 f = transform->forward();
      if (IsUserTeam()) {
        if (sphere->body) sphere->body->SetVelocity({f.x * 30, 5, f.z * 30});
      } else {
        float r = eng::Random::Range(4.0f, 10.0f);
        if (sphere->body) sphere->body->SetVelocity({f.x * 30, r, f.z * 30});
        if (Score::is_OPlayer_enter_into_goal_area) Score::Total_Shoot_OPlayer += 1;
      }
    }
  }
}

void Player_Script::PositioningStep() {
  timeToRemove += Dt();
  float h = eng::Distance(transform->position(), initialPosition);
  Vec3 ball = sphere ? sphere->transform->position() : initialPosition;
  distanceBall = eng::Distance(transform->position(), ball);
  Vec3 u = eng::Normalized(ball - transform->position());
  // Home comes first: a player farther out than its limit runs back whatever the ball does.
  if (h > maxDistanceFromPosition) {
    SteerToward(initialPosition, 20, true);
    Run();
    return;
  }
  // The spot to hold lies at the limit distance from home, in the direction from the player to the
  // ball. With home at the origin, limit 20 and the ball straight along z, it is (0, 0, 20).
  Vec3 anchor = initialPosition + u * maxDistanceFromPosition;
  if (distanceBall < 2) {
    playAnimation("runing_back");
    state = Player_State::ONE_STEP_BACK;
    return;
  }
  if (distanceBall > 2 && distanceBall < 5) {
    FacePoint(ball);
    playAnimation("Idle2");
    timeToRemove = 0;
    return;
  }
  if (distanceBall > 5) {
    Vec3 v = transform->InverseTransformPoint(anchor);
    float m = eng::Magnitude(v);
    float s = m > 0 ? v.x / m : 0;
    if (s == 0 && v.z < 0) {
      s = 10;
      transform->Rotate(eng::vec3::up, 200, eng::Space::World);
    } else if (s > 0) {
      transform->Rotate(eng::vec3::up, s * 20, eng::Space::World);
    }
    if (m < 1.5f) {
      FacePoint(ball);
      playAnimation("Idle2");
      timeToRemove = 0;
      return;
    }
    // timeToRemove returns to 0 whenever the player stands still, so it waits over a second before
    // running again and does not flicker between standing and running at the edge of a zone. It
    // starts at 3, so the first run is not delayed.
    if (timeToRemove > 1) Run();
  }
}

void Player_Script::Case_Oponent_Attack() {
  const float dt = Dt();
  actualVelocityPlayer = transform->forward() * (5 * dt);
  if (goalPosition) SteerToward(goalPosition->position(), 10, false);
  transform->SetPosition(transform->position() + transform->forward() * (Speed * AutoFactor() * dt));
  timeToPass -= dt;
  // With nobody ahead the timer stays below 0, so the pass comes as soon as a mate gets in front;
  // a new wait of 1 to 5 s is drawn then.
  if (timeToPass < 0 && NoOneInFront(oponents)) {
    timeToPass = eng::Random::Range(1.0f, 5.0f);
    state = Player_State::PASSING;
    playAnimation("pase");
    timeToBeSelectable = 3;
  }
  // Checked after the pass, so within 20 units of a goal that lies ahead, shooting wins over a
  // pass chosen in the same frame.
  if (goalPosition && eng::Distance(transform->position(), goalPosition->position()) < 20 &&
      transform->InverseTransformPoint(goalPosition->position()).z > 0) {
    state = Player_State::SHOOTING;
    playAnimation("shooting");
    timeToBeSelectable = 3;
  }
}

// ---------------------------------------------------------------------------
// Ball contact
// ---------------------------------------------------------------------------

void Player_Script::OnCollisionStay(const eng::Collision& c) {
  if (c.gameObject && c.gameObject->CompareTag("Ball")) BallContact(c.gameObject);
}

void Player_Script::BallContact(GameObject* ball) {
  if (temporallyUnselectable || !sphere || !inGame) return;
  // Recorded before possession is decided, so a touch counts even when the ball is not won.
  inGame->lastTouched = gameObject;
  GameObject* carrier = sphere->owner;
  if (carrier && carrier->tag != gameObject->tag) {
    if (carrier->CompareTag("GoalKeeper") || carrier->CompareTag("GoalKeeper_Oponent")) return;
    auto* other = carrier->GetComponent<Player_Script>();
    // Computer players challenge at each contact; the user's do so while the pass button is set.
    bool tries = !IsUserTeam() || sphere->bPassButton;
    if (!other || !tries) return;
    float r1 = eng::Random::Range(0.0f, 1.0f), r2 = eng::Random::Range(0.0f, 1.0f);
    // Each side adds a random 0 to 1 to its strength and a tie goes to the challenger: 1.2 + 0.3
    // loses to 1.0 + 0.6. The loser of the duel is locked, the old carrier for 2 s or the failed
    // challenger for 0.5 s.
    if (Strong + r1 >= other->Strong + r2) {
      other->timeToBeSelectable = 2;
      sphere->owner = gameObject;
      state = Player_State::PICK_BALL;
      int a = eng::Random::Range(1, 100);
      animation_name = a % 6 == 0 ? "tackle1" : "spin_oponent";
      playAnimation(animation_name);
    } else {
      playAnimation("runing_back");
      state = Player_State::ONE_STEP_BACK;
      timeToBeSelectable = 0.5f;
    }
    return;
  }
  // A free ball, or one held by the same team, is taken when it is below 0.35 in the player's
  // local space; a higher ball bounces off without an owner.
  if (transform->InverseTransformPoint(ball->transform.position()).y < 0.35f) {
    ball->transform.SetRotation(eng::Identity());
    sphere->owner = gameObject;
    if (!IsUserTeam()) state = Player_State::OPONENT_ATTACK;
  }
}

// First contact, unlike the continued contact above, needs neither the button nor a strength draw:
// a user player touching a ball owned by someone not tagged "PlayerTeam1" takes it.
void Player_Script::OnCollisionEnter(const eng::Collision& c) {
  if (!sphere || !sphere->owner || sphere->owner->CompareTag("PlayerTeam1")) return;
  eng::log::Debug("{} touched {}", gameObject->name, c.gameObject ? c.gameObject->name : "?");
  if (IsUserTeam() && c.gameObject && c.gameObject->CompareTag("Ball")) {
    // A tackle: the computer's carrier stays off the ball for a moment, as the
    // user's does when the computer takes it, instead of winning it straight back.
    if (GameObject* old = sphere->owner)
      if (auto* other = old->GetComponent<Player_Script>()) other->timeToBeSelectable = 2;
    sphere->owner = gameObject;
    int a = eng::Random::Range(1, 100);
    animation_name = a % 5 == 0 ? "tackle" : "spin_player";
    playAnimation(animation_name);
  }
}

}  // namespace game

/*
 * Runs a match frame by frame: it advances the clock, stops play at half time, at full time or
 * when a challenge is decided, and then hands the current restart to its step method. A restart is
 * a chain of states, worked on once per frame, with candidateTosaqueBanda, computerRestart_ and
 * the ball's isKinematic flag carrying data from one state to the next. A chain starts when code
 * outside writes its first state and fields, and it ends in PLAYING. The clock, the half flags and
 * wholeMatch are static and outlive the component, while thisHalf and restartBegan_ start afresh
 * with it.
 */
#include "game/match/InGameState_Script.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/Sound_Manager.h"
#include "game/match/Camera_Script.h"
#include "game/match/GoalKeeper_Script.h"
#include "game/match/Player_Script.h"
#include "game/match/Score.h"
#include "game/match/Sphere.h"
#include "game/matchflow/Next_half.h"
#include "game/state/GameValues.h"
#include "game/state/Launch.h"

namespace game {

using eng::GameObject;
using eng::PlayerPrefs;
using eng::Vec3;

// Null in gives null out, which lets the loops below pass over empty entries and objects without
// the component in one test.
Player_Script* PlayerOf(GameObject* go) { return go ? go->GetComponent<Player_Script>() : nullptr; }
GoalKeeper_Script* KeeperOf(GameObject* go) { return go ? go->GetComponent<GoalKeeper_Script>() : nullptr; }

// Not the opposite of OnComputerSide: a null object, or one with neither side's tags, fails both
// tests, so ask for the side you mean instead of negating the other.
bool InGameState_Script::OnUserSide(const GameObject* go) {
  return go && (go->CompareTag("PlayerTeam1") || go->CompareTag("GoalKeeper"));
}

bool InGameState_Script::OnComputerSide(const GameObject* go) {
  return go && (go->CompareTag("OponentTeam") || go->CompareTag("GoalKeeper_Oponent"));
}

void InGameState_Script::Start() {
  // A new match: count it, clear the score and the clock.
  if (PlayerPrefs::GetInt(keys::kIsMatchStart) == 1) {
    GameValues::CountOne(GameValues::TotalMatchesStarted);
    GameValues::Save();
    is_halfmatch_complete = false;
    is_fullmatch_complete = false;
    // Cleared at once, so the next Start, after the half-time reload, skips this block and keeps
    // the clock, the flags and the stored score.
    PlayerPrefs::SetInt(keys::kIsMatchStart, 0);
    timer = 0;
    wholeMatch = {};
    PlayerPrefs::SetInt(keys::kScorePlayer, 0);
    PlayerPrefs::SetInt(keys::kScoreOpponent, 0);
    PlayerPrefs::SetInt(keys::kIsGameOver, 0);
  }
  // The camera watches from the other side in the second half.
  if (cameraScript) {
    bool firstHalf = Launch::IsFirstHalf();
    cameraScript->targetOffsetPos.x = firstHalf ? 25.0f : -25.0f;
    cameraScript->targetOffsetPos.y = 10.0f;
  }
  // Read after the reset above, so a new match begins at 0-0 and a second half resumes the stored
  // score.
  score_local = PlayerPrefs::GetInt(keys::kScorePlayer);
  score_visiting = PlayerPrefs::GetInt(keys::kScoreOpponent);

  players = GameObject::FindGameObjectsWithTag("PlayerTeam1");
  oponents = GameObject::FindGameObjectsWithTag("OponentTeam");
  keeper = GameObject::FindWithTag("GoalKeeper");
  keeper_oponent = GameObject::FindWithTag("GoalKeeper_Oponent");
  state = InGameState::PLAYING;

  // The shown clock runs to 90 minutes whatever the real length: a game time of 3 gives 180
  // seconds and a single_time of 180 / 90 = 2, two seconds of play for one shown minute.
  total_seconds = CheckedGameTime(GameValues::GameTime) * 60;
  single_time = float(total_seconds / 90);

  // Hiding all the looks first leaves at most one visible, whatever the scene had switched on.
  for (GameObject* b : Balls)
    if (b) b->SetActive(false);
  if (!Balls.empty()) {
    int ball = CheckedIndex(GameValues::SelectedBall, int(Balls.size()), keys::kSelectedBall);
    if (Balls[size_t(ball)]) Balls[size_t(ball)]->SetActive(true);
  }
}

// The order matters. The clock and the Score copies are brought up to date before the half-time,
// full-time and challenge tests that read them, and the restart delay comes after those tests
// because it leaves the method early. Anything that has to run during the delay belongs above it.
void InGameState_Script::Update() {
  const float dt = eng::Time::deltaTime;
  // How long each restart takes, from the ball going out to open play again.
  bool restarting = state != InGameState::PLAYING && state != InGameState::REPLAY;
  // A restartBegan_ below zero means that no restart is being timed. The first frame of a chain
  // stores the clock and the frame that finds PLAYING again takes the difference: out at 30.0 and
  // back at 36.5 gives 6.5 seconds. A corner that turns into a goal kick keeps its first start
  // time and counts as one restart.
  if (restarting && restartBegan_ < 0) restartBegan_ = timer;
  if (state == InGameState::PLAYING && restartBegan_ >= 0) {
    for (RestartCounts* c : {&wholeMatch, &thisHalf})
      c->maxRestartSeconds = std::max(c->maxRestartSeconds, timer - restartBegan_);
    Count(&RestartCounts::restarts);
    restartBegan_ = -1;
  }
  // 1. The clock stands still during the replay.
  if (state != InGameState::REPLAY) {
    timer += dt;
    // With a single_time of 2, 91 seconds give 45.5: total_timer becomes 45, which is past the
    // half-time limit, and fTotal_timer keeps the fraction.
    total_timer = int(std::floor(timer / single_time));
    fTotal_timer = timer / single_time;
    Score::time = total_timer;
    Score::fTime = fTotal_timer;
    Score::Goal_player = score_local;
    Score::Goal_oplayer = score_visiting;
  }
  // 2. Half time.
  // (A challenge decided in the first half ends the match there: no half-time panel over its end panel.)
  if (total_timer > 44 && !is_halfmatch_complete && !is_fullmatch_complete) {
    // Taken from PlayerPrefs again, replacing the copies step 1 made from score_local and
    // score_visiting, which this class loads only in Start.
    Score::Goal_player = PlayerPrefs::GetInt(keys::kScorePlayer);
    Score::Goal_oplayer = PlayerPrefs::GetInt(keys::kScoreOpponent);
    // After the reload total_timer is still above 44, and this flag is what stops a second
    // half-time call. It also opens the way for the full-time test.
    is_halfmatch_complete = true;
    if (nexthalf) nexthalf->SetActive(true);
    if (GameOverHalfMatchEffect) GameOverHalfMatchEffect->SetActive(true);
    // This class never sets the time scale back, so whatever closes the window has to do it before
    // play can move again.
    eng::Time::timeScale = 0;
    PlayerPrefs::SetInt(keys::kIsGameOver, 1);
    if (auto* sm = Sound_Manager::instance.get()) sm->MatchHalfWistle();
    eng::log::Info("half time at {:.2f} s", timer);
  }
  // 3. Full time.
  if (total_timer > 89 && is_halfmatch_complete && !is_fullmatch_complete) {
    // Set before the challenge step, which skips a finished match, so full time and a challenge
    // result are not both announced in one frame.
    is_fullmatch_complete = true;
    if (gameover) {
      gameover->SetActive(true);
      if (auto* nh = gameover->GetComponent<Next_half>()) {
        // A challenge still open at full time has failed; its panel says so and pays for that.
        if (GameValues::isChallangeMode && !isChallangeComplete) {
          isChallangeComplete = true;
          nh->ChallangeComplete(false);
        } else {
          nh->manage_window();
        }
      }
    }
    PlayerPrefs::SetInt(keys::kIsGameOver, 1);
    if (auto* sm = Sound_Manager::instance.get()) sm->MatchFullWistle();
    eng::Time::timeScale = 0;
    eng::log::Info("full time at {:.2f} s", timer);
  }
  // 4. A challenge ends as soon as its target is met or the user falls behind;
  // the match stops under its end panel as at full time.
  if (GameValues::isChallangeMode && !is_fullmatch_complete && !isChallangeComplete) {
    Next_half* nh = gameover ? gameover->GetComponent<Next_half>() : nullptr;
    // The target is tested first, and by equality. With GoalsRequired at 2, a score of 1-1 leaves
    // the challenge open, 2-1 wins it and 0-1 loses it.
    if (Score::Goal_player == GameValues::GoalsRequired) {
      if (nh) nh->ChallangeComplete(true);
      PlayerPrefs::SetInt(keys::kIsGameOver, 1);
      if (gameover) gameover->SetActive(true);
      is_fullmatch_complete = true;
      isChallangeComplete = true;
      eng::Time::timeScale = 0;
    } else if (Score::Goal_player < Score::Goal_oplayer) {
      if (nh) nh->ChallangeComplete(false);
      PlayerPrefs::SetInt(keys::kIsGameOver, 1);
      if (gameover) gameover->SetActive(true);
      is_fullmatch_complete = true;
      if (auto* sm = Sound_Manager::instance.get()) sm->PlayMatchLose();
      isChallangeComplete = true;
      eng::Time::timeScale = 0;
    }
  }
  // 5. Restart delay.
  timeToChangeState -= dt;
  // The state's work waits until the delay has dropped below zero. The value goes on falling
  // during open play, so a new delay must be assigned, not added.
  if (timeToChangeState >= 0) return;
  // 6. The work of the current state.
  switch (state) {
    case InGameState::SAQUE_BANDA:
    case InGameState::SAQUE_BANDA_APUNTANDO:
    case InGameState::SAQUE_BANDA_SACANDO:
    case InGameState::SAQUE_BANDA_SACADO: StepThrowIn(); break;
    case InGameState::CORNER:
    case InGameState::CORNER_APUNTANDO:
    case InGameState::CORNER_SACANDO:
    case InGameState::CORNER_SACANDO_2:
    case InGameState::CORNER_SACADO: StepCorner(); break;
    case InGameState::SAQUE_PUERTA:
    case InGameState::SAQUE_PUERTA_CARRERILLA:
    case InGameState::SAQUE_PUERTA_SACANDO1: StepGoalKick(); break;
    case InGameState::KICK_OFF: {
      // All of the kick-off is done in this one frame: field players are set straight onto their
      // initial positions instead of being sent there, and the keepers only change state. Play is
      // open from the next frame.
      Count(&RestartCounts::kickOffs);
      for (auto* list : {&players, &oponents})
        for (GameObject* go : *list)
          if (auto* p = PlayerOf(go)) {
            p->state = Player_State::MOVE_AUTOMATIC;
            go->transform.SetPosition(p->initialPosition);
          }
      for (GameObject* k : {keeper, keeper_oponent})
        if (auto* gk = KeeperOf(k)) gk->state = GoalKeeper_State::RESTING;
      sphere->owner = nullptr;
      sphere->transform->SetPosition(center->position());
      sphere->body->drag = 0.5f;
      state = InGameState::PLAYING;
      break;
    }
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Throw-in
// ---------------------------------------------------------------------------

void InGameState_Script::PlaceBallAtHand(Player_Script* p) {
  // A kinematic ball is not moved by gravity or contacts, which would otherwise pull it out of the
  // hand between frames. Without a hand bone it sits at the player's own position.
  sphere->body->isKinematic = true;
  eng::Transform* hand = p->hand_bone ? p->hand_bone : &p->gameObject->transform;
  sphere->transform->SetPosition(hand->position());
}

void InGameState_Script::HoldThrower(Player_Script* p) {
  // On the point where the ball went out, facing the target, the ball in hand.
  eng::Transform& t = p->gameObject->transform;
  // Only x and z come from the exit point. Keeping the player's own height, here and in the look
  // target, leaves him on the ground and upright.
  t.SetPosition({postionBanda.x, t.position().y, postionBanda.z});
  Vec3 look = targetPlayer;
  look.y = t.position().y;
  t.LookAt(look);
  p->state = Player_State::SAQUE_BANDA;
  PlaceBallAtHand(p);
}

// The argument is a pointer to a member, so Count(&RestartCounts::corners) adds one to corners in
// both tallies and keeps them in step. It takes the int counters only; the float maximum is kept
// in Update.
void InGameState_Script::Count(int RestartCounts::*counter) {
  ++(wholeMatch.*counter);
  ++(thisHalf.*counter);
}

// Each case does one frame's work, so a throw-in takes at least four frames. The first case
// settles the thrower and the side; the later ones only read them.
void InGameState_Script::StepThrowIn() {
  const float dt = eng::Time::deltaTime;
  switch (state) {
    case InGameState::SAQUE_BANDA: {
      Count(&RestartCounts::throwIns);
      // Copied once, since lastTouched may change again while the ball is being staged. A ball
      // last touched by the user's keeper, or by nobody, falls to the user's side below.
      whoLastTouched = lastTouched;
      SetAllPlayers(Player_State::RESTING);
      sphere->owner = nullptr;
      // The computer throws only when the user's field player touched it last.
      computerRestart_ = whoLastTouched && whoLastTouched->CompareTag("PlayerTeam1");
      GameObject* thrower = TakerFor(computerRestart_ ? oponents : players);
      candidateTosaqueBanda = thrower;
      Player_Script* p = PlayerOf(thrower);
      if (computerRestart_) {
        // Marked after he was chosen but before the search, so that the nearest selectable mate is
        // somebody other than the thrower himself.
        p->temporallyUnselectable = true;
        p->timeToBeSelectable = 0.5f;
        GameObject* mate = SearchPlayerNearBall(oponents);
        targetPlayer = mate ? mate->transform.position() : center->position();
      } else {
        targetPlayer = center->position();
      }
      HoldThrower(p);
      p->playAnimation("throw");
      if (p->thisAnimator) p->thisAnimator->speed = 0;  // held in the first pose
      state = InGameState::SAQUE_BANDA_APUNTANDO;
      break;
    }
    case InGameState::SAQUE_BANDA_APUNTANDO: {
      Player_Script* p = PlayerOf(candidateTosaqueBanda);
      HoldThrower(p);
      bool go = false;
      if (!computerRestart_) {
        go = sphere->bPassButton;
      } else {
        timeToSaqueOponent -= dt;
        if (timeToSaqueOponent < 0) {
          // The corner uses the same countdown, so this value is the wait before the computer's
          // next restart of either kind. It starts at 3, becomes 5 after a computer throw-in and 3
          // again after a computer corner.
          timeToSaqueOponent = 5;
          go = true;
        }
      }
      if (go) {
        // The speed must be restored here: with the animator still held, normalizedValue would not
        // advance and the next state would never reach the release.
        if (p->thisAnimator) p->thisAnimator->speed = 1;
        p->playAnimation("throw");
        state = InGameState::SAQUE_BANDA_SACANDO;
      }
      break;
    }
    case InGameState::SAQUE_BANDA_SACANDO: {
      Player_Script* p = PlayerOf(candidateTosaqueBanda);
      float t = p->normalizedValue();
      // Below 0.04 of the clip the ball follows the hand, from there to 0.06 it stays where it
      // was, and at 0.06 it flies. The isKinematic flag doubles as the mark for a ball not yet
      // released, so the push is given once. It has to be cleared before AddForce, because a
      // kinematic body does not respond to forces.
      if (t < 0.04f && sphere->body->isKinematic) PlaceBallAtHand(p);
      if (t >= 0.06f && sphere->body->isKinematic) {
        sphere->body->isKinematic = false;
        p->onCollider();
        sphere->body->AddForce(p->transform->forward() * 4000.0f + Vec3(0, 1300, 0), eng::ForceMode::Force);
      }
      if (t > 0.06f) state = InGameState::SAQUE_BANDA_SACADO;
      break;
    }
    case InGameState::SAQUE_BANDA_SACADO: {
      // The thrower is handled on his own because he may belong to the computer, and the loop
      // below covers only the user's team.
      if (auto* p = PlayerOf(candidateTosaqueBanda)) p->state = Player_State::MOVE_AUTOMATIC;
      for (GameObject* go : players)
        if (auto* p = PlayerOf(go)) {
          p->state = Player_State::MOVE_AUTOMATIC;
          go->transform.SetPosition(p->initialPosition);
        }
      state = InGameState::PLAYING;
      break;
    }
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Corner or goal kick
// ---------------------------------------------------------------------------

void InGameState_Script::StepCorner() {
  const float dt = eng::Time::deltaTime;
  switch (state) {
    case InGameState::CORNER: {
      whoLastTouched = lastTouched;
      // The end and the last touch decide together. Behind the computer's goal, a touch by the
      // user's side gives a goal kick and one by the computer gives the user a corner; behind the
      // user's goal it is the reverse. With no recorded touch neither test below holds, and the
      // user takes a corner.
      bool behindComputerGoal = cornerTrigger && cornerTrigger->CompareTag("Corner_Oponent");
      if (behindComputerGoal && OnUserSide(whoLastTouched)) {
        // The goal kick is staged on the next frame, when Update sends the new state to
        // StepGoalKick. Returning here leaves the corner uncounted and nobody moved.
        state = InGameState::SAQUE_PUERTA;
        GameValues::CountOne(GameValues::TotalCornerPlayed);
        Score::Total_Corner_OPlayer += 1;
        eng::log::Info("corner oplayer   = {}", Score::Total_Corner_OPlayer);
        return;
      }
      if (!behindComputerGoal && OnComputerSide(whoLastTouched)) {
        state = InGameState::SAQUE_PUERTA;
        Score::Total_Corner_Player += 1;
        return;
      }
      Count(&RestartCounts::corners);
      SetAllPlayers(Player_State::RESTING);
      sphere->owner = nullptr;
      // The side that did not touch last takes the corner.
      computerRestart_ = OnUserSide(whoLastTouched);
      GameObject* taker;
      if (computerRestart_) {
        // The area is filled before the taker is chosen, so distances are measured from the new
        // positions, and a player just moved into the area can still be picked and taken out of
        // it.
        PutPlayersInCornerArea(players, TypePlayer::DEFENDER);
        PutPlayersInCornerArea(oponents, TypePlayer::ATTACKER);
        taker = TakerFor(oponents);
      } else {
        PutPlayersInCornerArea(oponents, TypePlayer::DEFENDER);
        PutPlayersInCornerArea(players, TypePlayer::ATTACKER);
        taker = TakerFor(players);
      }
      candidateTosaqueBanda = taker;
      Player_Script* p = PlayerOf(taker);
      Vec3 src = cornerSource->position();
      // The offset along x stands him beside the ball, which goes on the corner spot itself.
      taker->transform.SetPosition({src.x + corner_position_ratio, taker->transform.position().y, src.z});
      Vec3 face;
      if (computerRestart_) {
        p->temporallyUnselectable = true;
        p->timeToBeSelectable = 1.0f;
        GameObject* mate = SearchPlayerNearBall(oponents);
        face = mate ? mate->transform.position() : center->position();
      } else {
        face = center->position();
      }
      face.y = taker->transform.position().y;
      taker->transform.LookAt(face);
      // The stick held at this moment pre-aims by up to 10 degrees.
      taker->transform.Rotate(eng::vec3::up, sphere->fHorizontal * 10.0f, eng::Space::World);
      p->state = Player_State::SAQUE_CORNER1;
      sphere->body->isKinematic = true;
      sphere->transform->SetPosition(src);
      // The aim is kept as a point one unit ahead of the taker, pre-aim included. The next state
      // turns him towards this point on every frame, so a change of aim has to move the point; a
      // rotation set directly would be overwritten.
      target_saque_banda = taker->transform.position() + taker->transform.forward();
      p->playAnimation("Idle2");
      state = InGameState::CORNER_APUNTANDO;
      break;
    }
    case InGameState::CORNER_APUNTANDO: {
      GameObject* taker = candidateTosaqueBanda;
      Player_Script* p = PlayerOf(taker);
      Vec3 face = target_saque_banda;
      face.y = taker->transform.position().y;
      taker->transform.LookAt(face);
      p->state = Player_State::SAQUE_CORNER1;
      sphere->body->isKinematic = true;
      bool go = false;
      if (!computerRestart_) {
        // This script sits on the match camera, so its right is the right of the screen in both
        // halves. A stick value of 1 moves the point by 0.1 units in a frame.
        Vec3 camRight = transform->right();
        target_saque_banda += camRight * (sphere->fHorizontal / 10.0f);
        go = sphere->bPassButton;
      } else {
        timeToSaqueOponent -= dt;
        if (timeToSaqueOponent < 0) {
          timeToSaqueOponent = 3;
          go = true;
        }
      }
      if (go) {
        p->playAnimation("one_step_back");
        state = InGameState::CORNER_SACANDO;
      }
      break;
    }
    case InGameState::CORNER_SACANDO: {
      GameObject* taker = candidateTosaqueBanda;
      Player_Script* p = PlayerOf(taker);
      // He backs away at one unit per second until 0.7 of the clip has played, while the ball
      // stays fixed on the spot.
      taker->transform.SetPosition(taker->transform.position() - taker->transform.forward() * dt);
      if (p->normalizedValue() >= 0.7f) {
        p->playAnimation("corner_kick");
        state = InGameState::CORNER_SACANDO_2;
      }
      break;
    }
    case InGameState::CORNER_SACANDO_2: {
      Player_Script* p = PlayerOf(candidateTosaqueBanda);
      // The state moves on only together with the release, so the ball has to arrive here
      // kinematic, as the aiming state leaves it.
      if (p->normalizedValue() >= 0.5f && sphere->body->isKinematic) {
        sphere->body->isKinematic = false;
        sphere->body->AddForce(p->transform->forward() * 7000.0f + Vec3(0, 3300, 0), eng::ForceMode::Force);
        state = InGameState::CORNER_SACADO;
      }
      break;
    }
    case InGameState::CORNER_SACADO: {
      if (auto* p = PlayerOf(candidateTosaqueBanda)) p->state = Player_State::MOVE_AUTOMATIC;
      state = InGameState::PLAYING;
      break;
    }
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Goal kick
// ---------------------------------------------------------------------------

void InGameState_Script::StepGoalKick() {
  const float dt = eng::Time::deltaTime;
  // The keeper who takes this kick is held in goalKeeper, apart from keeper and keeper_oponent,
  // and has to be set along with the spot before the state is entered. Both are checked on every
  // step; if either is missing, play resumes, because staying in the state would hold up the match
  // for good.
  GoalKeeper_Script* gk = KeeperOf(goalKeeper);
  if (!gk || !saque_porteria) {
    eng::log::Error("goal kick without a keeper or spot; play goes on");
    state = InGameState::PLAYING;
    return;
  }
  eng::Transform& kt = goalKeeper->transform;
  switch (state) {
    case InGameState::SAQUE_PUERTA: {
      Count(&RestartCounts::goalKicks);
      Vec3 spot = saque_porteria->position();
      sphere->body->isKinematic = true;
      sphere->transform->SetPosition(spot);
      // The rotation comes first because forward() on the next line depends on it. With the spot
      // at z 40 and a forward of (0, 0, 1), the keeper stands at z 39, one unit behind the ball.
      kt.SetRotation(saque_porteria->rotation());
      kt.SetPosition(Vec3(spot.x, kt.position().y, spot.z) - kt.forward());
      gk->state = GoalKeeper_State::SAQUE_PUERTA;
      SetAllPlayers(Player_State::GO_ORIGIN);
      sphere->owner = nullptr;
      gk->playAnimation("one_step_back");
      state = InGameState::SAQUE_PUERTA_CARRERILLA;
      break;
    }
    case InGameState::SAQUE_PUERTA_CARRERILLA: {
      kt.SetPosition(kt.position() - kt.forward() * dt);
      if (gk->normalizedValue() > 0.7f) {
        gk->playAnimation("corner_kick");
        state = InGameState::SAQUE_PUERTA_SACANDO1;
      }
      break;
    }
    case InGameState::SAQUE_PUERTA_SACANDO1: {
      kt.SetPosition(kt.position() + kt.forward() * dt);
      float nv = gk->normalizedValue();
      // The kick comes at 0.6 of the clip and the state ends after 0.78, which leaves the keeper
      // time to follow through. A long frame that jumps from 0.5 to 0.8 still kicks, since the
      // release is tested first.
      if (nv >= 0.6f && sphere->body->isKinematic) {
        sphere->body->isKinematic = false;
        // The lift is fixed, so the strength also sets the angle. With a level forward, 3000 over
        // 5000 starts at about 31 degrees and 3000 over 12000 at about 14.
        float f = eng::Random::Range(5000.0f, 12000.0f);
        sphere->body->AddForce(kt.forward() * f + Vec3(0, 3000, 0), eng::ForceMode::Force);
      }
      if (nv > 0.78f) {
        gk->state = GoalKeeper_State::GO_ORIGIN;
        state = InGameState::PLAYING;
      }
      break;
    }
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Helpers called by the triggers, the keepers and the replay
// ---------------------------------------------------------------------------

void InGameState_Script::newGoalState() {
  for (auto* list : {&players, &oponents})
    for (GameObject* go : *list)
      if (auto* p = PlayerOf(go)) {
        // The throw-in state is borrowed to keep the field players in place with the idle clip; no
        // throw-in is under way.
        p->state = Player_State::SAQUE_BANDA;
        p->playAnimation("Idle2");
      }
  for (GameObject* k : {keeper, keeper_oponent})
    if (auto* gk = KeeperOf(k)) gk->state = GoalKeeper_State::RESTING;
  // This stops the clock in Update. No case there leaves REPLAY, so code outside has to write the
  // next state when the replay is over.
  state = InGameState::REPLAY;
}

GameObject* InGameState_Script::SearchPlayerNearBall(const std::vector<GameObject*>& arrayPlayers) {
  return Player_Script::NearestSelectable(arrayPlayers, *sphere->transform);
}

// The fallback compares plain distances to the ball and ignores whether a player is selectable. An
// empty team gives null.
GameObject* InGameState_Script::TakerFor(const std::vector<GameObject*>& team) {
  if (GameObject* p = SearchPlayerNearBall(team)) return p;
  GameObject* best = nullptr;
  float bestDistance = 1e9f;
  Vec3 ball = sphere->transform->position();
  for (GameObject* go : team) {
    float d = eng::Distance(go->transform.position(), ball);
    if (d < bestDistance) {
      bestDistance = d;
      best = go;
    }
  }
  eng::log::Warn("no selectable restart taker; {} takes it", best ? best->name : "nobody");
  return best;
}

void InGameState_Script::PutPlayersInCornerArea(const std::vector<GameObject*>& arrayPlayers, TypePlayer type) {
  if (!areaCorner) return;
  auto* box = areaCorner->GetComponent<eng::Collider>();
  if (!box) return;
  // Players of the wanted type get a random x and z within the collider's bounds and keep their
  // own height; the others stay where they are. Without an area or a collider nobody is moved.
  eng::Bounds b = box->bounds();
  for (GameObject* go : arrayPlayers) {
    Player_Script* p = PlayerOf(go);
    if (!p || p->type != type) continue;
    Vec3 pos = go->transform.position();
    pos.x = eng::Random::Range(b.min.x, b.max.x);
    pos.z = eng::Random::Range(b.min.z, b.max.z);
    go->transform.SetPosition(pos);
  }
}

// Covers field players only. Keepers hold their state until a restart, or newGoalState, sets it.
void InGameState_Script::SetAllPlayers(Player_State s) {
  for (auto* list : {&players, &oponents})
    for (GameObject* go : *list)
      if (auto* p = PlayerOf(go)) p->state = s;
}

void InGameState_Script::automaticAllPlayers() { SetAllPlayers(Player_State::MOVE_AUTOMATIC); }
// Gives GO_ORIGIN, not RESTING, which is the state the throw-in and the corner use to stop
// everybody.
void InGameState_Script::restAllPlayers() { SetAllPlayers(Player_State::GO_ORIGIN); }

void InGameState_Script::WriteState(nlohmann::json& out) const {
  // A script waiting on one field asks for it every frame: only that one is written then.
  auto put = [&out](const char* key, const auto& value) {
    if (StateWants(key)) out[key] = value;
  };
  put("state", ToString(state));
  put("timer", timer);
  put("is_halfmatch_complete", is_halfmatch_complete);
  put("is_fullmatch_complete", is_fullmatch_complete);
  put("score_local", score_local);
  put("score_visiting", score_visiting);
  put("total_seconds", total_seconds);
  put("single_time", single_time);
  put("total_timer", total_timer);
  put("fTotal_timer", fTotal_timer);
  put("timeToChangeState", timeToChangeState);
  put("timeToSaqueOponent", timeToSaqueOponent);
  put("isChallangeComplete", isChallangeComplete);
  if (StateWants("lastTouched")) out["lastTouched"] = lastTouched ? lastTouched->name : "";
  if (StateWants("candidateTosaqueBanda"))
    out["candidateTosaqueBanda"] = candidateTosaqueBanda ? candidateTosaqueBanda->name : "";
  // The restart counts of the whole match, and the same of this half.
  struct CountKeys {
    // The keys are matched by position, so both lists below must follow this order. It differs
    // from RestartCounts, which declares restarts before maxRestartSeconds.
    const char *throwIns, *corners, *goalKicks, *kickOffs, *maxRestartSeconds, *restarts;
  };
  auto counts = [&put](const RestartCounts& c, const CountKeys& k) {
    put(k.throwIns, c.throwIns);
    put(k.corners, c.corners);
    put(k.goalKicks, c.goalKicks);
    put(k.kickOffs, c.kickOffs);
    put(k.maxRestartSeconds, c.maxRestartSeconds);
    put(k.restarts, c.restarts);
  };
  counts(wholeMatch, {"throwIns", "corners", "goalKicks", "kickOffs", "maxRestartSeconds", "restarts"});
  counts(thisHalf, {"throwInsThisHalf", "cornersThisHalf", "goalKicksThisHalf", "kickOffsThisHalf",
                    "maxRestartSecondsThisHalf", "restartsThisHalf"});
  // Every player and keeper, for scripts and soak runs.
  if (!StateWants("players")) return;
  // This point is reached only when the players are asked for, so any other field has to be
  // written above the return.
  nlohmann::json list = nlohmann::json::array();
  auto add = [&](GameObject* go, const char* state) {
    Vec3 p = go->transform.position();
    list.push_back({{"name", go->name}, {"tag", go->tag}, {"state", state}, {"position", {p.x, p.y, p.z}}});
  };
  for (auto* team : {&players, &oponents})
    for (GameObject* go : *team)
      if (auto* ps = PlayerOf(go)) add(go, ToString(ps->state));
  for (GameObject* k : {keeper, keeper_oponent})
    if (auto* gk = KeeperOf(k)) add(k, ToString(gk->state));
  out["players"] = std::move(list);
}

}  // namespace game

/*
 * Builds the state tables that the match's figures animate with: one controller each for field
 * players, keepers, the referee and the celebrating figure. Each builder fills its controller on
 * the first call and hands out the same shared pointer afterwards. The scripts start states by
 * string, for instance Player_Script with "pase" or "runing_back", so a name changed here must
 * change there too. Several player states also use the progress or the end of a clip as their
 * timer, so lengths, loop flags and Next targets affect play as well as looks.
 */
#include "game/match/MatchAnimations.h"

#include "engine/animation/AnimatorController.h"

namespace game {

// The lambda runs only when the static is first initialised, so a change made through the returned
// pointer reaches every holder of the controller.
std::shared_ptr<eng::AnimatorController> FieldPlayerController() {
  static std::shared_ptr<eng::AnimatorController> ctrl = [] {
    auto c = std::make_shared<eng::AnimatorController>("FieldPlayer");
    // Player_Script::SetAnimatorFloats writes both floats, but the blend of "Idle" reads only
    // "forward". A value of 0.5 falls between two run keys and shows the full run; 0 shows the
    // idle pose.
    c->AddFloat("forward", 0);
    c->AddFloat("turn", 0);
    // "Idle" is the controlled player's locomotion: it runs while the stick moves it.
    c->AddState("Idle", 0.62f, true)
        .Pose("idle")
        .Blend("forward", {{-2.0f, "run"}, {-0.1f, "run"}, {0.0f, "idle"}, {0.1f, "run"}, {2.0f, "run"}});
    c->AddState("Idle2", 1.6f, true).Pose("idle");
    c->AddState("Run", 0.62f, true).Pose("run");
    // ONE_STEP_BACK ends when this state is no longer current, so the move to "Idle2" after 0.7 s
    // is what releases the player.
    c->AddState("runing_back", 0.7f, false).Pose("jog_back").Next("Idle2");
    c->AddState("pase", 0.7f, false).Pose("pass").Next("Run");
    c->AddState("shooting", 0.8f, false).Pose("shoot").Next("Run");
    // CHANGE_DIRECTION waits for 0.4 of this clip, which is 0.2 s of its 0.5 s.
    c->AddState("Fast_turn", 0.5f, false).Pose("dribble").Next("Idle");
    // PICK_BALL lasts until the clip it started has given way to another. Looping a tackle or spin
    // state would hold the player in it.
    c->AddState("tackle", 0.8f, false).Pose("tackle").Next("Run");
    c->AddState("tackle1", 0.9f, false).Pose("tackle").Next("Run");
    c->AddState("spin_player", 0.6f, false).Pose("dribble").Next("Run");
    c->AddState("spin_oponent", 0.6f, false).Pose("dribble").Next("Run");
    c->AddState("throw", 1.2f, false).Pose("throw_in").Next("Idle2");
    c->AddState("one_step_back", 1.0f, false).Pose("jog_back");
    c->AddState("corner_kick", 1.0f, false).Pose("shoot").Next("Idle2");
    c->AddState("celebrate", 1.2f, true).Pose("celebrate");
    c->AddState("sad", 2.0f, true).Pose("sad");
    c->SetDefaultState("Idle2");
    return c;
  }();
  return ctrl;
}

std::shared_ptr<eng::AnimatorController> KeeperController() {
  static std::shared_ptr<eng::AnimatorController> ctrl = [] {
    auto c = std::make_shared<eng::AnimatorController>("Keeper");
    c->AddState("gk_idle", 1.4f, true).Pose("keeper_idle");
    // Goal_Script plays "Idle2" on a keeper, so this controller needs that name beside its own
    // "gk_idle".
    c->AddState("Idle2", 1.6f, true).Pose("keeper_idle");
    c->AddState("Run", 0.62f, true).Pose("keeper_run");
    c->AddState("stole_ball", 0.8f, true).Pose("keeper_walk_side");
    c->AddState("Get_ball_down", 1.0f, false).Pose("catch");
    c->AddState("Get_ball_up", 1.2f, false).Pose("hold_ball");
    c->AddState("pass_hand", 1.0f, false).Pose("keeper_throw").Next("gk_idle");
    c->AddState("one_step_back", 1.0f, false).Pose("jog_back");
    c->AddState("corner_kick", 1.0f, false).Pose("keeper_kick").Next("gk_idle");
    c->AddState("gk_jump_left_up", 1.1f, false).Pose("dive_left").Next("gk_idle");
    c->AddState("gk_jump_right_up", 1.1f, false).Pose("dive_right").Next("gk_idle");
    c->AddState("gk_jump_left_down", 1.0f, false).Pose("dive_low_left").Next("gk_idle");
    c->AddState("gk_jump_right_down", 1.0f, false).Pose("dive_low_right").Next("gk_idle");
    c->AddState("jump_high", 1.0f, false).Pose("jump").Next("gk_idle");
    c->AddState("Jump_up", 1.0f, false).Pose("jump").Next("gk_idle");
    c->AddState("Jump_down", 1.0f, false).Pose("catch").Next("gk_idle");
    c->SetDefaultState("gk_idle");
    return c;
  }();
  return ctrl;
}

std::shared_ptr<eng::AnimatorController> RefereeController() {
  static std::shared_ptr<eng::AnimatorController> ctrl = [] {
    auto c = std::make_shared<eng::AnimatorController>("Referee");
    c->AddState("Idle", 1.6f, true).Pose("stand");
    c->AddState("Run", 0.7f, true).Pose("referee_run");
    c->AddState("whistle", 1.0f, false).Pose("referee_whistle").Next("Idle");
    c->SetDefaultState("Idle");
    return c;
  }();
  return ctrl;
}

std::shared_ptr<eng::AnimatorController> CelebrationController() {
  static std::shared_ptr<eng::AnimatorController> ctrl = [] {
    auto c = std::make_shared<eng::AnimatorController>("Celebration");
    c->AddState("Idle", 1.6f, true).Pose("stand");
    c->AddState("State1", 1.2f, true).Pose("celebrate");
    c->AddState("State2", 0.9f, true).Pose("wave");
    c->SetDefaultState("Idle");
    return c;
  }();
  return ctrl;
}

}  // namespace game

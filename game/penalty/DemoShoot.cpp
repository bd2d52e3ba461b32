/*
 * Starts each new turn of the shoot-out. Reset is the request: it shows the switch effect and
 * schedules DelayedReset, which then resets the ball, slow motion, keeper, judge, wall and cameras
 * in one go. The wall setting is kept in _isWallKick so that it carries over from turn to turn.
 */
#include "game/penalty/DemoShoot.h"

#include "engine/core/GameObject.h"
#include "game/penalty/CameraManager.h"
#include "game/penalty/GoalDetermine.h"
#include "game/penalty/GoalKeeper.h"
#include "game/penalty/GoalKeeperHorizontalFly.h"
#include "game/penalty/GoalKeeperLevel.h"
#include "game/penalty/Operations.h"
#include "game/penalty/PaneltyGamePlay.h"
#include "game/penalty/ShootAI.h"
#include "game/penalty/SlowMotion.h"
#include "game/penalty/Wall.h"

namespace game {

void DemoShoot::Awake() {
  share = this;
  BindMethod("DelayedReset", [this] { DelayedReset(); });
  ops::BindBool("DemoShoot.Reset", [this](bool v) { Reset(v); }, this);
  ops::Bind("DemoShoot.DelayedReset", [this] { DelayedReset(); }, this);
  ops::Bind("DemoShoot.OnClick_NewTurnRandomPosition", [this] { OnClick_NewTurnRandomPosition(); }, this);
  ops::Bind("DemoShoot.OnClick_NewTurnSamePosition", [this] { OnClick_NewTurnSamePosition(); }, this);
  ops::BindBool("DemoShoot.IsWallKick", [this](bool v) { SetIsWallKick(v); }, this);
}

void DemoShoot::Start() { StartCoroutine(SetInitialLevel()); }

eng::Routine DemoShoot::SetInitialLevel() {
  // Waiting a frame keeps this from depending on whether GoalKeeperLevel started before or after
  // this component.
  co_await eng::NextFrame();
  if (GoalKeeperLevel* lv = GoalKeeperLevel::share) lv->setLevel(initialGKLevel);
}

void DemoShoot::SetIsWallKick(bool v) {
  _isWallKick = v;
  if (Wall* w = Wall::share) {
    w->SetIsWall(v);
    if (v && Shoot::share) w->setWall(Shoot::share->transform->position());
  }
}

// The argument is ignored. After game over nothing is scheduled; with no PaneltyGamePlay instance
// the reset goes ahead without the effect.
void DemoShoot::Reset(bool) {
  PaneltyGamePlay* pg = PaneltyGamePlay::instance;
  if (pg && pg->isGameOver) return;
  if (pg && pg->SwitchEffect) pg->SwitchEffect->SetActive(true);
  // Requests made while one is pending merge into it: two calls 0.2 s apart give one reset, 0.75 s
  // after the first.
  if (!IsInvoking("DelayedReset")) Invoke("DelayedReset", 0.75f);
}

void DemoShoot::DelayedReset() {
  ++resets;
  // Goes first with the kick spot's coordinates, because the wall and the cameras below are placed
  // from the ball's position.
  if (ShootAI* ai = ShootAI::shareAI) ai->reset(kSpotX, kSpotZ);
  if (SlowMotion* sm = SlowMotion::share) sm->reset();
  if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share) fly->reset();
  if (GoalKeeper* gk = GoalKeeper::share) gk->reset();
  if (GoalDetermine* judge = GoalDetermine::share) judge->reset();
  if (Wall* w = Wall::share) {
    w->SetIsWall(_isWallKick);
    if (_isWallKick && Shoot::share) w->setWall(Shoot::share->transform->position());
  }
  if (CameraManager* cm = CameraManager::share) cm->reset();
}

}  // namespace game

/*
 * Start subscribes to the shot, keeper, goal and collision events; each handler picks a SOUND_NAME
 * and passes it to Play, which forwards it to the shared SoundManager. The subscriptions live in
 * subs_ until OnDestroy clears them, which matters because the finish handler holds this.
 */
#include "game/audio/SimpleSoundLogic.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/audio/SoundManager.h"
#include "game/penalty/GoalDetermine.h"
#include "game/penalty/GoalKeeper.h"
#include "game/penalty/Shoot.h"

namespace game {

namespace {
void Play(SOUND_NAME s) {
  // With no manager set, the event passes in silence.
  if (SoundManager* sm = SoundManager::share) sm->playSoundSFX(s);
}
}  // namespace

void SimpleSoundLogic::Start() {
  subs_.Add(Shoot::EventShoot, [] { Play(SOUND_NAME::Shoot); });
  subs_.Add(GoalKeeper::EventBallHitGK, [] { Play(SOUND_NAME::GoalKeeper_Catch); });
  subs_.Add(GoalDetermine::EventFinishShoot, [this](bool g, Area a) { OnShotFinished(g, a); });
  // The ball's knocks against the wall and the net (players and obstacles are silent).
  subs_.Add(Shoot::EventOnCollisionEnter, [](const eng::Collision& c) {
    if (!c.gameObject) return;
    if (c.gameObject->CompareTag("Wall")) Play(SOUND_NAME::Ball_Hit_Player_Wall);
    else if (c.gameObject->CompareTag("Net")) Play(SOUND_NAME::Ball_Hit_Net);
  });
}

void SimpleSoundLogic::OnShotFinished(bool isGoal, Area area) {
  if (!isGoal) {
    Play(SOUND_NAME::Crowd_Out);
    return;
  }
  // Area::None counts as a plain goal. Signal and cheer have separate players, so they sound
  // together.
  Play(area == Area::Normal || area == Area::None ? SOUND_NAME::Ball_Hit_Goal : SOUND_NAME::Ball_Hit_Goal_Extra);
  Play(SOUND_NAME::Crowd_Goal);
}

}  // namespace game

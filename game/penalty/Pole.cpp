/*
 * Passes the ball's contact with a post on to the judge, the sound manager and the keeper, each
 * looked up through its shared pointer and skipped when there is none.
 */
#include "game/penalty/Pole.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/audio/SoundManager.h"
#include "game/penalty/GoalDetermine.h"
#include "game/penalty/GoalKeeper.h"

namespace game {

void Pole::OnCollisionEnter(const eng::Collision& c) {
  if (!c.gameObject || !c.gameObject->CompareTag("Ball")) return;
  ++hits;
  // Without contact points, the ball's centre stands in.
  eng::Vec3 at = c.contacts.empty() ? c.gameObject->transform.position() : c.contacts.front().point;
  if (GoalDetermine* judge = GoalDetermine::share) judge->hitPole(_myPole, at);
  if (SoundManager* sm = SoundManager::share) sm->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
  if (GoalKeeper* gk = GoalKeeper::share) gk->_isTouchedTheBall = 0;
}

}  // namespace game

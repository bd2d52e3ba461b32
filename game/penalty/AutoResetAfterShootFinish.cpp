/*
 * Turns the judge's finish event into a delayed call of DemoShoot::Reset. The pending task is
 * filed under this gameObject, which is how OnNewTurn and OnDestroy can withdraw it.
 */
#include "game/penalty/AutoResetAfterShootFinish.h"

#include "game/penalty/DemoShoot.h"
#include "game/penalty/GoalDetermine.h"
#include "game/penalty/Operations.h"
#include "game/penalty/RunAfter.h"
#include "game/penalty/Shoot.h"

namespace game {

void AutoResetAfterShootFinish::Awake() {
  ops::Bind("AutoResetAfterShootFinish.OnNewTurn", [this] { OnNewTurn(); }, this);
  eng::bindings::Bind("AutoResetAfterShootFinish.OnShootFinished", [this](const eng::bindings::Args& a) {
    bool goal;
    int area = int(Area::None);
    if (!ops::ParseBool(a, 0, "AutoResetAfterShootFinish.OnShootFinished", goal)) return;
    // The area is optional and stays None when left out; a number outside 0 to 6 is clamped before
    // the cast, so 9 becomes 6.
    if (a.size() > 1 && !ops::ParseInt(a, 1, "AutoResetAfterShootFinish.OnShootFinished", area)) return;
    OnShootFinished(goal, Area(std::clamp(area, 0, 6)));
  }, this);
}

void AutoResetAfterShootFinish::Start() {
  RandomNewPos = true;
  subs_.Add(GoalDetermine::EventFinishShoot, [this](bool g, Area a) { OnShootFinished(g, a); });
  subs_.Add(Shoot::EventDidPrepareNewTurn, [this] { OnNewTurn(); });
}

void AutoResetAfterShootFinish::OnDestroy() {
  subs_.Clear();
  RunAfter::removeTasks(gameObject);
}

void AutoResetAfterShootFinish::OnShootFinished(bool, Area) {
  // DemoShoot::Reset adds its own 0.75 s wait, so with the default 0.1 the turn is reset about
  // 0.85 s after the finish. DemoShoot::share is looked up when the task runs, not when it is
  // filed.
  RunAfter::runAfter(gameObject, [] {
    if (DemoShoot* d = DemoShoot::share) d->Reset(false);
  }, resetAfter);
}

void AutoResetAfterShootFinish::OnNewTurn() { RunAfter::removeTasks(gameObject); }

}  // namespace game

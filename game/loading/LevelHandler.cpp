/*
 * Activates the one layout that matches the saved penalty level and sets the moving obstacles of
 * levels 3, 4 and 9 going. Next advances and saves the level, then hands over to the loading
 * screen.
 */
#include "game/loading/LevelHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/loading/LoadingManager.h"
#include "game/penalty/Operations.h"
#include "game/state/GameValues.h"

namespace game {

namespace {

// An obstacle that slides to `to` (world) and back, 2 s each way, for ever.
void YoYo(eng::Transform* t, eng::Vec3 to) {
  eng::Tween::MoveTo(t->gameObject, to, 2).SetLoops(-1, eng::LoopType::YoYo);
}

}  // namespace

void LevelHandler::Awake() { ops::Bind("LevelHandler.Next", [this] { Next(); }, this); }

void LevelHandler::Start() {
  const int L = CheckedIndex(GameValues::PeneltyLevel, kLastLevel + 1, "PeneltyLevel");
  if (L == kLastLevel && NextBtoon) NextBtoon->SetActive(false);
  for (size_t i = 0; i < Levels.size(); ++i)
    if (Levels[i]) Levels[i]->SetActive(int(i) == L);
  // With no layout for this level, shownLevel stays -1 and nothing is animated.
  if (size_t(L) >= Levels.size() || !Levels[size_t(L)]) return;
  shownLevel = L;
  eng::Transform& layout = Levels[size_t(L)]->transform;
  // Gives null for a layout with too few children; the callers below then skip that obstacle.
  auto child = [&](int i) -> eng::Transform* { return i < layout.childCount() ? layout.GetChild(i) : nullptr; };
  auto moveX = [](eng::Transform* t, float x) {
    if (t) YoYo(t, {x, t->position().y, t->position().z});
  };
  if (L == 3) moveX(child(0), 3);
  if (L == 4) moveX(child(0), 5);
  if (L == 9) {
    // Level 9 has two movers: the first child slides along x to 5, the second along y to 1.
    moveX(child(0), 5);
    if (eng::Transform* t = child(1)) YoYo(t, {t->position().x, 1, t->position().z});
  }
}

void LevelHandler::Next() {
  GameValues::PeneltyNext = true;
  // Capped at the last level: 8 becomes 9, and 9 stays 9. The save comes before the load is
  // requested.
  GameValues::PeneltyLevel = std::min(GameValues::PeneltyLevel + 1, kLastLevel);
  GameValues::Save();
  LoadingManager::LoadThrough(LoadingScreen, 1);
}

}  // namespace game

/*
 * Shows the child panels and then hides a few at random, once at start and on a repeating timer at
 * level 7, or whenever WallBuilt is called by name.
 */
#include "game/penalty/GoalSpotMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/penalty/Operations.h"
#include "game/state/GameValues.h"

namespace game {

void GoalSpotMode::Awake() {
  Instance = this;
  BindMethod("WallBuilt", [this] { WallBuilt(); });
  ops::Bind("GoalSpotMode.WallBuilt", [this] { WallBuilt(); }, this);
}

void GoalSpotMode::Start() {
  if (goalKeeper) goalKeeper->SetActive(false);
  if (GameValues::PeneltyLevel == 7) {
    WallBuilt();
    InvokeRepeating("WallBuilt", 5, 5);
  }
}

void GoalSpotMode::Update() {
  if (Left) Left->SetActive(false);
  if (Right) Right->SetActive(false);
}

void GoalSpotMode::WallBuilt() {
  const auto& panels = transform->children();
  if (panels.empty()) return;
  for (eng::Transform* t : panels) t->gameObject->SetActive(true);
  // The draws are independent and may repeat: 2, 5, 2 hides two panels, not three.
  for (int i = 0; i < 3; ++i) panels[size_t(eng::Random::Range(0, int(panels.size())))]->gameObject->SetActive(false);
  ++builds;
}

}  // namespace game

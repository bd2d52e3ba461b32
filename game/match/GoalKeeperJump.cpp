/*
 * Turns a ball entering a dive zone into a running save. The zone's tag is looked up in one of two
 * tables, and each zone class only chooses its table through RowFor; the shared trigger handler
 * does the rest. It writes the state straight into the keeper, whose own Update then moves the
 * body. All tests come before the first write, so a rejected ball leaves the keeper as it was.
 */
#include "game/match/GoalKeeperJump.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/match/FlythroughCameraController.h"
#include "game/match/GoalKeeper_Script.h"

namespace game {

namespace {
constexpr std::array<DiveRow, 4> kHighSaves{{
    {"GoalKeeper_Jump_Left", "gk_jump_left_up", GoalKeeper_State::JUMP_LEFT, 0.8f},
    {"GoalKeeper_Jump_Right", "gk_jump_right_up", GoalKeeper_State::JUMP_RIGHT, 0.8f},
    {"Jump_up", "Jump_up", GoalKeeper_State::Jump_up, 1.0f},
    {"jump_high", "jump_high", GoalKeeper_State::Jump_high, 1.0f},
}};
constexpr std::array<DiveRow, 3> kLowSaves{{
    {"GoalKeeper_Jump_Left", "gk_jump_left_down", GoalKeeper_State::JUMP_LEFT_RASO, 0.8f},
    {"GoalKeeper_Jump_Right", "gk_jump_right_down", GoalKeeper_State::JUMP_RIGHT_RASO, 0.85f},
    {"Jump_down", "Jump_down", GoalKeeper_State::Jump_down, 1.0f},
}};

template <size_t N>
const DiveRow* Find(const std::array<DiveRow, N>& rows, const std::string& tag) {
  for (auto& r : rows)
    if (tag == r.zoneTag) return &r;
  return nullptr;
}
}  // namespace

const DiveRow* GoalKeeperJump::RowFor(const std::string& tag) const { return Find(kHighSaves, tag); }
const DiveRow* GoalKeeperJump_Down::RowFor(const std::string& tag) const { return Find(kLowSaves, tag); }

void GoalKeeperJumpBase::OnTriggerEnter(eng::Collider* other) {
  if (!goalKeeper || !other->gameObject->CompareTag("Ball")) return;
  auto* body = other->attachedRigidbody();
  if (!body) return;
  eng::Vec3 vel = body->velocity();
  // Only a ball moving against the keeper's facing.
  eng::Vec3 v = eng::Normalized(vel);
  eng::Vec3 f = goalKeeper->transform->forward();
  // The clamp keeps rounding from pushing the dot product outside acos's domain, which would give
  // NaN. A ball coming straight at the keeper has dot -1, so 3.14 * 57 gives about 179 and passes;
  // one moving the way he faces gives 0 and is dropped.
  float a = std::acos(std::clamp(glm::dot(f, v), -1.0f, 1.0f)) * 57.0f;
  if (!(a > 90 && a < 270)) return;
  if (eng::Magnitude(vel) <= 5 || body->isKinematic) return;
  const DiveRow* row = RowFor(gameObject->tag);
  if (!row) return;
  ++saves;
  // The keeper's Update compares the playing clip with this name to tell when the dive is over.
  goalKeeper->animation_name = row->animation;
  goalKeeper->state = row->state;
  goalKeeper->playAnimation(row->animation);
  goalKeeper->is_save_ball = true;
  GoalKeeper_Script* gk = goalKeeper;
  eng::Ref<GoalKeeper_Script> keeperRef = gk;
  goalKeeper->Invoke([keeperRef] {
    if (keeperRef) keeperRef->is_save_ball = false;
  }, row->saveWindow);
  if (camera_goalkeeper) {
    if (auto* cam = camera_goalkeeper->GetComponent<eng::Camera>()) cam->SetEnabled(true);
    if (auto* fly = camera_goalkeeper->GetComponent<FlythroughCameraController>()) fly->SlideTo(1);
  }
}

}  // namespace game

/*
 * Runs one endless coroutine that counts whole seconds, then waits on Scroll to slide the texture
 * to the next quarter. Both work on currentPart and currentOffset, and Apply adds that offset to
 * base_, which Start must read before the coroutine begins.
 */
#include "game/ads/BannerControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
constexpr float kStep = 0.25f;      // one image of four
constexpr float kSlideSpeed = 0.1f;  // texture heights per second
}  // namespace

void BannerControl::Start() {
  if (stayTime < 0.1f) stayTime = 10;
  if (auto* r = GetComponent<eng::MeshRenderer>(); r && !r->materials.empty() && r->materials[0])
    base_ = r->materials[0]->mainTextureOffset;
  StartCoroutine(Run());
}

eng::Vec2 BannerControl::shownOffset() const {
  if (auto* r = GetComponent<eng::MeshRenderer>(); r && !r->materials.empty() && r->materials[0])
    return r->materials[0]->mainTextureOffset;
  return base_;
}

void BannerControl::Apply() {
  if (auto* r = GetComponent<eng::MeshRenderer>(); r && !r->materials.empty() && r->materials[0])
    r->materials[0]->mainTextureOffset = {base_.x, base_.y + currentOffset};
}

eng::Routine BannerControl::Run() {
  co_await eng::WaitForSeconds(waitPeriod);
  for (;;) {
    co_await eng::WaitForSeconds(1);
    currentTime += 1;
    // The count moves in steps of one second, so a stayTime of 2.5 waits for 3.
    if (currentTime < stayTime) continue;
    co_await Scroll();
    currentTime = 0;
    if (++currentPart >= 5) {
      currentOffset = 0;
      Apply();
      currentPart = 1;
    }
  }
}

eng::Routine BannerControl::Scroll() {
  // Targets are absolute: part 1 ends at 0.25, part 4 at 1.0, after which Run resets to part 1.
  const float target = currentPart * kStep;
  while (currentOffset < target) {
    // The clamp lands exactly on the target, so frame-time errors do not build up from slide to
    // slide.
    currentOffset = std::min(target, currentOffset + kSlideSpeed * eng::Time::deltaTime);
    Apply();
    if (currentOffset < target) co_await eng::NextFrame();
  }
}

}  // namespace game

#pragma once
// Easing curves: how a tween's progress (0..1 in time) maps to progress in
// value. In starts slow, Out ends slow, InOut does both. Back overshoots,
// Elastic springs and Bounce bounces, so those leave 0..1 on the way, but every
// curve starts at exactly 0 and ends at exactly 1.
namespace eng {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
constexpr int kEaseCount = int(Ease::InOutBounce) + 1;

// The eased progress at time fraction `t` (clamped to 0..1).
float Evaluate(Ease ease, float t);
const char* EaseName(Ease ease);  // "InOutQuad"

}  // namespace eng

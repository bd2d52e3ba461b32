#pragma once
// A value between minValue and maxValue set by pressing or dragging along the
// bar (volume settings, power bars the player drags). The fill stretches from
// the start to the value and the handle sits at the value; onValueChanged
// hears every change made by the pointer or by SetValue.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {
class Transform;
}

namespace eng::ui {

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  UiEvent<float> onValueChanged;
  Ref<RectTransform> fillRect;    // anchored from the start to the value
  Ref<RectTransform> handleRect;  // anchored at the value

  // A new slider object `name` under `parent`: a 600x40 bar with a "Fill" and
  // a round "Handle".
  static Slider* Create(Transform* parent, const std::string& name, float minValue = 0,
                        float maxValue = 1, float value = 0);

  // The value, clamped to the range (and rounded with wholeNumbers).
  float value() const { return Constrain(value_); }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e.position); }
  void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }
  void RefreshVisuals() override;
  // Arrows along the bar step a tenth of the range (one, with whole numbers).
  bool OnMove(Vec2 direction) override;
  void OnSubmit() override {}

 private:
  float Constrain(float v) const;
  void SetFromPointer(Vec2 screenPos);
  float value_ = 0;
};

}  // namespace eng::ui

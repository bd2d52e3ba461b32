#pragma once
// A background: an image, dark and see-through by default, that stretches over
// its parent and catches presses so nothing behind it can be clicked.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace eng::ui {

class Panel : public Image {
 public:
  Panel() { color = Color(0, 0, 0, 0.6f); }

  // A new object `name` under `parent`, stretched over it, with a panel of `color`.
  static Panel* Create(Transform* parent, const std::string& name,
                       Color color = Color(0, 0, 0, 0.6f)) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Of(go)->StretchToParent();
    Panel* p = go->AddComponent<Panel>();
    p->color = color;
    return p;
  }
};

}  // namespace eng::ui

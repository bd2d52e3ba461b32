#include "game/penalty/KeeperButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

KeeperButton* KeeperButton::Create(eng::Transform* parent, const std::string& name, const std::string& label,
                                   const std::string& operation) {
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  eng::ui::RectTransform::Of(go)->sizeDelta = {200, 200};
  auto* bg = go->AddComponent<eng::ui::Image>();
  bg->color = eng::Color(0.1f, 0.1f, 0.1f, 0.55f);
  auto* b = go->AddComponent<KeeperButton>();
  b->onClickOperation = operation;
  eng::ui::Text::Create(&go->transform, "Text", label, 110);
  return b;
}

}  // namespace game

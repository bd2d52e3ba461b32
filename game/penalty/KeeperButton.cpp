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
  // A pale disc with a dark arrow, like the match's drawn buttons; the whole
  // square still takes the finger, so a thumb near its corner walks the keeper.
  auto* bg = go->AddComponent<eng::ui::Image>();
  bg->color = eng::Color(1, 1, 1, 0.45f);
  bg->SetPicture(eng::ui::Image::Disc(256));
  auto* b = go->AddComponent<KeeperButton>();
  b->onClickOperation = operation;
  eng::ui::Text* t = eng::ui::Text::Create(&go->transform, "Text", label, 110, eng::Color(0.05f, 0.05f, 0.05f, 0.9f));
  t->bold = true;
  return b;
}

}  // namespace game

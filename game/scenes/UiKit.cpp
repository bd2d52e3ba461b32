/*
 * Wraps the engine's text, image and button creation so that each widget is made under its parent
 * and then placed by one anchor, a position and a size. The table builders walk the team indices
 * in order, so entry i of each table belongs to team i, and flag paths come from a single function
 * shared by widget and table.
 */
#include "game/scenes/UiKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/assets/Teams.h"

namespace game::uikit {

using eng::Color;
using eng::Transform;
using eng::Vec2;
namespace ui = eng::ui;

// Team 3 gives "Flags/3". The index is not checked here, so callers pass one below kTeamCount.
std::string FlagPicture(int team) { return "Flags/" + std::to_string(team); }

ui::Text* Label(Transform* parent, const std::string& name, const std::string& text, float size, Vec2 anchor,
                Vec2 pos, Vec2 box, Color color) {
  ui::Text* t = ui::Text::Create(parent, name, text, size, color);
  ui::RectTransform::Of(t->gameObject)->SetRect(anchor, pos, box);
  t->outlineWidth = 2;
  t->outlineColor = Color(0, 0, 0, 0.8f);
  return t;
}

ui::Image* Flag(Transform* parent, const std::string& name, int team, Vec2 anchor, Vec2 pos, Vec2 size) {
  // The size goes in again through SetRect, which sets anchor, position and size together.
  ui::Image* img = ui::Image::Create(parent, name, Color::White(), size);
  ui::RectTransform::Of(img->gameObject)->SetRect(anchor, pos, size);
  img->SetPicture(FlagPicture(team));
  img->preserveAspect = true;
  return img;
}

ui::Button* Button(Transform* parent, const std::string& name, const std::string& label, const std::string& op,
                Vec2 anchor, Vec2 pos, Vec2 size) {
  ui::Button* b = ui::Button::Create(parent, name, label, op);
  ui::RectTransform::Of(b->gameObject)->SetRect(anchor, pos, size);
  return b;
}

ui::Image* Box(Transform* parent, const std::string& name, Color c, Vec2 anchor, Vec2 pos, Vec2 size) {
  ui::Image* img = ui::Image::Create(parent, name, c, size);
  ui::RectTransform::Of(img->gameObject)->SetRect(anchor, pos, size);
  return img;
}

// Each call builds a new vector, so a window that looks entries up repeatedly should keep its own
// copy.
std::vector<std::string> FlagTable() {
  std::vector<std::string> t;
  for (int i = 0; i < kTeamCount; ++i) t.push_back(FlagPicture(i));
  return t;
}
std::vector<std::string> NameTable() {
  std::vector<std::string> t;
  for (int i = 0; i < kTeamCount; ++i) t.push_back(TeamName(i));
  return t;
}
std::vector<std::string> CodeTable() {
  std::vector<std::string> t;
  for (int i = 0; i < kTeamCount; ++i) t.push_back(TeamCode(i));
  return t;
}

}  // namespace game::uikit

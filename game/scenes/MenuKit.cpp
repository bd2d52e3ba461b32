/*
 * Builds the shared widgets by calling the engine's UI factories and then setting anchor, picture,
 * colours and text limits on what they return. The bigger helpers are put together from the
 * smaller ones: Coins uses Card, Picture and Label, and Dialog puts a Card and a Label on a dimmed
 * panel. Nothing is stored here, so a caller that wants to change a widget later has to keep the
 * returned pointer.
 */
#include "game/scenes/MenuKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/assets/MenuArt.h"
#include "game/assets/Teams.h"
#include "game/audio/Sound_Manager.h"

namespace game::menu {

namespace ui = eng::ui;

namespace {

Color StyleColour(Style s) {
  switch (s) {
    case Style::Primary: return Color::Rgb8(255, 170, 30);
    case Style::Secondary: return Color::Rgb8(40, 120, 230);
    case Style::Accent: return Color::Rgb8(40, 190, 90);
    case Style::Danger: return Color::Rgb8(215, 55, 55);
    case Style::Plain: return Color::Rgb8(70, 86, 120);
  }
  // Reached only by a value outside the enum, since the switch has a case for each style.
  return Color::White();
}

}  // namespace

ui::Image* Backdrop(eng::Transform* parent, const std::string& name) {
  ui::Image* img = ui::Image::Create(parent, name);
  ui::RectTransform::Of(img->gameObject)->StretchToParent();
  img->SetPicture(kMenuBackdrop);
  return img;
}

ui::Image* Card(eng::Transform* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Color tint) {
  ui::Image* img = ui::Image::Create(parent, name, tint, size);
  ui::RectTransform::Of(img->gameObject)->SetRect(anchor, pos, size);
  img->SetPicture(kMenuCard);
  return img;
}

eng::GameObject* Screen(eng::Transform* parent, const std::string& name, bool shown) {
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  ui::RectTransform::Of(go)->StretchToParent();
  go->SetActive(shown);
  return go;
}

ui::Text* Label(eng::Transform* parent, const std::string& name, const std::string& text, float size, Vec2 anchor,
                Vec2 pos, Vec2 box, Color color) {
  ui::Text* t = ui::Text::Create(parent, name, text, size, color);
  ui::RectTransform::Of(t->gameObject)->SetRect(anchor, pos, box);
  t->outlineWidth = 2;
  t->outlineColor = Color(0, 0, 0, 0.7f);
  t->bestFit = true;
  // Best fit may shrink the text to half the asked size but no further: a 44 label stops at 22.
  t->minFontSize = size * 0.5f;
  return t;
}

ui::Button* Button(eng::Transform* parent, const std::string& name, const std::string& label,
                   const std::string& operation, eng::bindings::Args args, Vec2 anchor, Vec2 pos, Vec2 size,
                   Style style) {
  ui::Button* b = ui::Button::Create(parent, name, label, operation);
  b->onClickArgs = std::move(args);
  ui::RectTransform::Of(b->gameObject)->SetRect(anchor, pos, size);
  // The background is the Image on the button's own object, so this relies on ui::Button::Create
  // having added one.
  auto* bg = b->gameObject->GetComponent<ui::Image>();
  bg->SetPicture(kMenuButton);
  bg->color = StyleColour(style);
  if (ui::Text* t = b->label()) {
    // The text follows the button's height up to a cap: 100 high gives 42, while 170 would give
    // 71.4 and is held at 64.
    t->fontSize = std::min(64.0f, size.y * 0.42f);
    t->bold = true;
    t->outlineWidth = 2;
    t->outlineColor = Color(0, 0, 0, 0.55f);
    t->bestFit = true;
    t->minFontSize = 16;
    ui::RectTransform::Of(t->gameObject)->StretchToParent(14, 6, 14, 6);
  }
  // The manager is looked up at each click, so a button may be built before it exists; without one
  // the click is silent.
  b->onClick.AddListener([] {
    if (Sound_Manager* s = Sound_Manager::instance.get()) s->PlayClickSound();
  });
  return b;
}

ui::Image* Picture(eng::Transform* parent, const std::string& name, const std::string& path, Vec2 anchor, Vec2 pos,
                   Vec2 size) {
  ui::Image* img = ui::Image::Create(parent, name, Color::White(), size);
  ui::RectTransform::Of(img->gameObject)->SetRect(anchor, pos, size);
  img->SetPicture(path);
  img->preserveAspect = true;
  // A flag laid over a team button must let the tap through to that button.
  img->raycastTarget = false;
  return img;
}

ui::Image* Bar(eng::Transform* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Color fill,
               float amount) {
  ui::Image* trough = ui::Image::Create(parent, name, Color(0, 0, 0, 0.55f), size);
  ui::RectTransform::Of(trough->gameObject)->SetRect(anchor, pos, size);
  trough->raycastTarget = false;
  // The fill is a child of the trough, inset by 3 units, so hiding the returned image leaves the
  // empty trough in place.
  ui::Image* f = ui::Image::Create(&trough->gameObject->transform, "Fill", fill, size);
  ui::RectTransform::Of(f->gameObject)->StretchToParent(3);
  f->type = ui::ImageType::Filled;
  f->fillMethod = ui::FillMethod::Horizontal;
  f->fillAmount = amount;
  f->raycastTarget = false;
  return f;
}

ui::Text* Coins(eng::Transform* parent, const std::string& name, Vec2 anchor, Vec2 pos) {
  ui::Image* pill = Card(parent, name, anchor, pos, {250, 70}, Color(0, 0, 0, 0.55f));
  pill->raycastTarget = false;
  Picture(&pill->gameObject->transform, "Coin", kMenuCoin, {0, 0.5f}, {38, 0}, {54, 54});
  ui::Text* t = Label(&pill->gameObject->transform, "Amount", "0", 40, {0, 0.5f}, {150, 0}, {170, 60},
                      colour::Gold);
  t->alignment = ui::TextAnchor::MiddleLeft;
  // Replaces the x of 150 set above: the 170-wide box now spans 75 to 245, clear of the coin,
  // which ends at 65.
  ui::RectTransform::Of(t->gameObject)->anchoredPosition = {160, 0};
  return t;
}

eng::Transform* Dialog(eng::Transform* parent, const std::string& name, const std::string& title, Vec2 size,
                       eng::GameObject** layer) {
  ui::Panel* dim = ui::Panel::Create(parent, name, Color(0, 0, 0, kOverlayDim));
  ui::Image* card = Card(&dim->gameObject->transform, "Card", {0.5f, 0.5f}, {0, 0}, size, colour::Card);
  Label(&card->gameObject->transform, "Title", title, 54, {0.5f, 1}, {0, -60}, {size.x - 60, 80}, colour::Gold);
  // The dim layer is the card's parent, so switching this one object shows or hides the whole
  // dialog.
  dim->gameObject->SetActive(false);
  if (layer) *layer = dim->gameObject;
  return &card->gameObject->transform;
}

}  // namespace game::menu

#pragma once
// The look of the menus and loading screens in one place: the stadium
// backdrop, cards, glossy buttons in a few colours (each plays the click
// sound), labels with an outline, flags, bars with a fill, the coin counter.
// Every screen of the main menu, the first scene and the cut-scene is built
// from these, so they share one style.
#include <string>
#include <vector>

#include "engine/core/Bindings.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace game::menu {

using eng::Color;
using eng::Vec2;

enum class Style { Primary, Secondary, Accent, Danger, Plain };

namespace colour {
constexpr Color Gold = Color::Rgb8(255, 206, 64);
constexpr Color Ink = Color::Rgb8(10, 18, 40);
constexpr Color Card = Color::Rgb8(16, 30, 66);
constexpr Color Muted = Color::Rgb8(170, 190, 220);
}  // namespace colour

// How dark the screen behind a dialog or an overlaid screen becomes: enough that its
// title and buttons no longer read around the (opaque) card on top.
constexpr float kOverlayDim = 0.94f;

// A full-screen picture of the stadium at night (first child of `parent`, behind everything).
eng::ui::Image* Backdrop(eng::Transform* parent, const std::string& name = "Backdrop");
// A rounded panel, `size` canvas units, its centre `pos` from `anchor`.
eng::ui::Image* Card(eng::Transform* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                     Color tint = Color(colour::Card.r, colour::Card.g, colour::Card.b, 0.92f));
// A screen object that fills its parent (shown and hidden by the menu controller).
eng::GameObject* Screen(eng::Transform* parent, const std::string& name, bool shown = false);
eng::ui::Text* Label(eng::Transform* parent, const std::string& name, const std::string& text, float size,
                     Vec2 anchor, Vec2 pos, Vec2 box, Color color = Color::White());
eng::ui::Button* Button(eng::Transform* parent, const std::string& name, const std::string& label,
                        const std::string& operation, eng::bindings::Args args, Vec2 anchor, Vec2 pos,
                        Vec2 size = {340, 100}, Style style = Style::Primary);
// A picture by resource path (flags, kits, balls), kept in shape.
eng::ui::Image* Picture(eng::Transform* parent, const std::string& name, const std::string& path, Vec2 anchor,
                        Vec2 pos, Vec2 size);
// A bar: a dark trough with a filled image over it; returns the fill.
eng::ui::Image* Bar(eng::Transform* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Color fill,
                    float amount = 0.5f);
// A coin icon and the balance text beside it; returns the text.
eng::ui::Text* Coins(eng::Transform* parent, const std::string& name, Vec2 anchor, Vec2 pos);
// A dialog: a dimmed full-screen layer with an opaque card in the middle, hidden; returns the card's transform.
eng::Transform* Dialog(eng::Transform* parent, const std::string& name, const std::string& title, Vec2 size,
                       eng::GameObject** layer);

}  // namespace game::menu

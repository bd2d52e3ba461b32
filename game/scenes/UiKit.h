#pragma once
// Small builders every screen shares: a text label with the game's outline,
// a team flag, a button bound to an operation, a plain coloured box, and the
// per-team tables of flag pictures, names and codes that the windows index by
// team. Each places its widget on `parent` by anchor, position and size, in
// the canvas's 1920x1080 reference pixels.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Transform;
namespace ui {
class Text;
class Image;
class Button;
}  // namespace ui
}  // namespace eng

namespace game::uikit {

eng::ui::Text* Label(eng::Transform* parent, const std::string& name, const std::string& text, float size,
                     eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 box, eng::Color color = eng::Color::White());
// The flag of team `team`, keeping the picture's shape inside `size`.
eng::ui::Image* Flag(eng::Transform* parent, const std::string& name, int team, eng::Vec2 anchor, eng::Vec2 pos,
                     eng::Vec2 size);
// A button that calls `op` ("Class.operation") when pressed.
eng::ui::Button* Button(eng::Transform* parent, const std::string& name, const std::string& label,
                        const std::string& op, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size = {320, 96});
eng::ui::Image* Box(eng::Transform* parent, const std::string& name, eng::Color c, eng::Vec2 anchor, eng::Vec2 pos,
                    eng::Vec2 size);

// The resource path of team `team`'s flag picture.
std::string FlagPicture(int team);
// One entry per team index: flag picture paths, full names, three-letter codes.
std::vector<std::string> FlagTable();
std::vector<std::string> NameTable();
std::vector<std::string> CodeTable();

}  // namespace game::uikit

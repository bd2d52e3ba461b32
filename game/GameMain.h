#pragma once
// The game's entry into the engine: registers the build list of scenes, the
// static records the automation state shows, and the autoplay bot. The engine's
// modules are installed before it (eng::InstallModules).
namespace eng {
class Engine;
}

namespace game {

void Install(eng::Engine& engine);
// The scene a windowed start opens first.
int FirstScene();

}  // namespace game

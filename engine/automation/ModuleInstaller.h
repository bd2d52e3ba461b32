#pragma once
// Creates every engine module, row by row of the module table (ModuleSlot.h),
// before the game installs its scenes. The window and headless start-ups, the
// benchmarks and the game's test fixture all start through it, so no module of
// the engine's own is first made in the middle of a frame. Calling it again
// adds nothing.
namespace eng {

class Engine;

void InstallModules(Engine& engine);

}  // namespace eng

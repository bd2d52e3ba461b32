#pragma once
// The one ordered table of the frame's modules. Every module hook (BeginFrame,
// FixedStep, Animate, Render, EndFrame and the scene and destroy notices) runs
// the modules in this order, first row first; a module names its row through
// Module::Slot(). Modules outside the table (a test's probe, a game service)
// keep the default row, Other, and run after the table's, in creation order.
#include <array>

namespace eng {

enum class ModuleSlot : int {
  Window,           // the window's events (or the headless device), the GL context
  Gamepad,          // controllers' events
  Input,            // key, mouse and touch edges
  UiPointer,        // the interface reads the pointer before any gameplay sees it
  VirtualControls,  // axes and buttons from every source, after the interface took its share
  Prefs,            // the preference store: saves when a scene unloads
  Physics,          // fixed steps, trigger and collision callbacks
  Animation,        // animators and the IK pass
  Tweens,           // after the animators, so a tween can move a posed bone
  Scene,            // the cameras draw the world
  UiDrawing,        // the widgets' quads, after the cameras
  FrameTimes,       // the frame-time display (F3), over the widgets
  AudioMixer,       // groups and exposed volumes
  Audio,            // mixes the frame's sound at its end
  Overlay,          // overlay quads and the swap: the last thing drawn
  Other,
};

constexpr std::array<const char*, int(ModuleSlot::Other) + 1> kModuleSlotNames{
    "Window", "Gamepad", "Input",  "UiPointer",  "VirtualControls", "Prefs", "Physics", "Animation",
    "Tweens", "Scene",   "UiDrawing", "FrameTimes", "AudioMixer", "Audio", "Overlay", "Other",
};

constexpr const char* ModuleSlotName(ModuleSlot s) { return kModuleSlotNames[size_t(s)]; }

}  // namespace eng

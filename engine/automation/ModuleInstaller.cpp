#include "engine/automation/ModuleInstaller.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualControls.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsModule.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FrameTimeDisplay.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void InstallModules(Engine& engine) {
  // In table order; each module's own row decides where its hooks run.
  engine.GetModule<GraphicsDevice>();  // opened by GraphicsDevice::Open
  engine.GetModule<Gamepad>();
  engine.GetModule<Input>();
  engine.GetModule<ui::UiSystem>();  // with its drawing pass
  engine.GetModule<ui::FrameTimeDisplay>();  // after the widgets' quads, so on top
  engine.GetModule<VirtualControls>();
  engine.GetModule<PrefsModule>();
  engine.GetModule<PhysicsWorld>();
  engine.GetModule<AnimationSystem>();
  engine.GetModule<Tweens>();
  engine.GetModule<Renderer>();
  engine.GetModule<AudioMixer>();
  engine.GetModule<AudioSystem>();
  engine.GetModule<OverlayPass>();
}

}  // namespace eng

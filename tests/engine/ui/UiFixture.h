#pragma once
// A headless engine with the input module, a 1280x720 screen and helpers that
// drive the pointer through Input exactly as the window or a script does.
#include <gtest/gtest.h>

#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    eng::Screen::width = 1280;
    eng::Screen::height = 720;
    input = &engine.GetModule<eng::Input>();
  }
  ~UiTest() override {
    eng::Screen::width = 1280;
    eng::Screen::height = 720;
    eng::bindings::Clear();
  }

  void Frame() { engine.Frame(1 / 60.f); }
  void MoveMouse(eng::Vec2 p) {
    input->SetMousePosition(p);
    Frame();
  }
  void Press(eng::Vec2 p) {
    input->SetMousePosition(p);
    input->SetMouseButton(0, true);
    Frame();
  }
  void Release(eng::Vec2 p) {
    input->SetMousePosition(p);
    input->SetMouseButton(0, false);
    Frame();
  }
  void Click(eng::Vec2 p) {
    Press(p);
    Release(p);
  }
  eng::ui::UiSystem& ui() { return eng::ui::UiSystem::Get(); }

  eng::Engine engine;
  eng::Input* input = nullptr;
};

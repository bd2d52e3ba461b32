/*
 * Gives render tests an engine, an off-screen GL device and a small screen, then lets them compare
 * pixels with expected colours. A test places cameras and boxes, calls Draw to render and read the
 * image back, and checks it through At and Near. Screen size, render settings and queued overlay
 * quads are shared by the whole process, so they are set before each test and put back after it.
 */
#pragma once
// A small off-screen screen (160x90) with a GL context through EGL, and
// helpers to put coloured boxes in front of a camera and read pixels back.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace eng::test {

struct Rgb {
  int r, g, b;
};

// Image rows run from the top, while callers count y from the bottom as screen points do: in a
// 90-row image y = 0 reads row 89. Both x and y must lie inside the image.
inline Rgb At(const Image& img, int x, int yFromBottom) {
  const uint8_t* p = &img.rgba[(size_t(img.height - 1 - yFromBottom) * size_t(img.width) + size_t(x)) * 4];
  return {p[0], p[1], p[2]};
}

inline ::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance = 3) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want ("
                                       << want.r << "," << want.g << "," << want.b << ")";
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::width = 160;
    Screen::height = 90;
    RenderSettings::Reset();
    Overlay2D::Pending().clear();
    GraphicsDevice::Open(true);
    device = GraphicsDevice::Current();
    // Skipping here keeps the test body from running without a context; TearDown still runs.
    if (!device->MakeCurrent()) GTEST_SKIP() << "no off-screen GL context could be made (EGL/llvmpipe missing?)";
  }
  void TearDown() override {
    Screen::width = 1280;
    Screen::height = 720;
    RenderSettings::Reset();
    Overlay2D::Pending().clear();
  }

  Camera* MakeCamera(Vec3 pos = {0, 0, 0}, Color background = Color::Black()) {
    auto* go = GameObject::Create("Camera");
    go->tag = "MainCamera";
    go->transform.SetPosition(pos);
    auto* cam = go->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = background;
    return cam;
  }

  MeshRenderer* MakeBox(Vec3 pos, Color color, const std::string& shader = "Unlit/Color", Vec3 size = {1, 1, 1}) {
    auto* go = GameObject::Create("Box");
    go->transform.SetPosition(pos);
    go->transform.SetLocalScale(size);
    return go->AddComponent<MeshRenderer>(resources::LoadMesh("Box"), Material::Create(shader, color));
  }

  Image Draw() {
    Image img;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns an Image.
    EXPECT_TRUE(device->DrawOffscreen());
    EXPECT_TRUE(device->ReadPixels(img));
    return img;
  }

  Engine engine;
  GraphicsDevice* device = nullptr;
};

}  // namespace eng::test

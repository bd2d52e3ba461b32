// Camera maths the game uses to aim and to place markers: rays through
// pixels, world points on screen, and which camera is the main one.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

using namespace eng;

namespace {

// Fixture that gives each test its own Engine and a 1280 by 720 screen, on which the expected
// pixel values below depend. Make places a camera and turns it toward a target.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The size is static and would carry over from a test that changed it, so it is set before
    // each one.
    Screen::width = 1280;
    Screen::height = 720;
  }
  Camera* Make(const std::string& name, Vec3 pos, Vec3 target) {
    auto* go = GameObject::Create(name);
    go->transform.SetPosition(pos);
    go->transform.LookAt(target);
    return go->AddComponent<Camera>();
  }
  Engine engine;
};

TEST_F(CameraTest, RaysAndScreenPointsAgree) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera* cam = Make("c", {3, 4, -10}, {0, 0, 0});
    cam->orthographic = ortho;
    CameraRay centre = cam->ScreenPointToRay({640, 360});
    EXPECT_NEAR(glm::dot(centre.direction, cam->transform->forward()), 1, 1e-4f);

    for (Vec3 world : {Vec3(0, 0, 0), Vec3(2, 1, 3), Vec3(-4, 0.5f, 8)}) {
      Vec3 s = cam->WorldToScreenPoint(world);
      // Depth is measured along the view direction, not straight to the point, and
      // ScreenToWorldPoint needs that same depth to get back to the start.
      EXPECT_NEAR(s.z, glm::dot(world - cam->transform->position(), cam->transform->forward()), 1e-3f);
      EXPECT_NEAR(glm::length(cam->ScreenToWorldPoint(s) - world), 0, 2e-3f);
      // Only the pixel goes in, so the depth is lost and just directions can be compared: the
      // cross product of two parallel unit vectors is zero.
      CameraRay r = cam->ScreenPointToRay({s.x, s.y});
      Vec3 toWorld = world - r.origin;
      EXPECT_NEAR(glm::length(glm::cross(Normalized(toWorld), r.direction)), 0, 1e-3f);
    }
    GameObject::Destroy(cam->gameObject);
    engine.Frame(0.016f);
  }
}

TEST_F(CameraTest, LookingForwardPlusXIsOnTheRightAndUpIsUp) {
  Camera* cam = Make("c", {0, 0, 0}, {0, 0, 1});
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 5}).x, 640);
  EXPECT_GT(cam->WorldToScreenPoint({0, 1, 5}).y, 360);
  // The viewport's bottom-left corner at 10 m.
  Vec3 corner = cam->ViewportToWorldPoint({0, 0, 10});
  EXPECT_LT(corner.x, 0);
  EXPECT_LT(corner.y, 0);
  EXPECT_NEAR(corner.z, 10, 1e-3f);
  // 30 degrees is half the vertical field of view, so at 10 m the bottom edge lies 10 * tan(30),
  // about 5.77 m, below the axis.
  EXPECT_NEAR(corner.y, -10 * std::tan(30 * kDeg2Rad), 1e-3f);
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirst) {
  Camera* a = Make("a", {0, 0, 0}, {0, 0, 1});
  Camera* b = Make("b", {0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(Camera::main(), a);
  b->gameObject->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), b);
  // b keeps its tag, so this shows that a disabled camera loses its claim to one that is merely
  // enabled.
  b->SetEnabled(false);
  EXPECT_EQ(Camera::main(), a);
  a->gameObject->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace

namespace eng {
namespace {

// The renderer puts the default light and sky back before each scene builds.
TEST(RenderSettingsOnLoad, EachSceneStartsFromTheDefaultLightAndSky) {
  Engine engine;
  engine.GetModule<Renderer>();
  RenderSettings::Reset();
  const Color ambient = RenderSettings::ambientLight, sky = RenderSettings::skyColor;
  Color seen[2];
  int load = 0;
  engine.scenes.Add(0, "Night", [&] {
    // Read before the night values overwrite it; the first build fills slot 0, the second slot 1.
    seen[load++ % 2] = RenderSettings::ambientLight;
    RenderSettings::ambientLight = Color(0.1f, 0.1f, 0.2f);
    RenderSettings::skyColor = Color::Black();
    RenderSettings::fog = true;
  });
  // The first pass leaves night settings behind, and the second shows whether they leak into the
  // next build.
  for (int i = 0; i < 2; ++i) {
    engine.scenes.LoadScene("Night");
    engine.Frame(0.01f);
  }
  EXPECT_EQ(seen[1], ambient);  // the second build started from the default, not the night
  engine.scenes.Add(1, "Day", [&] {
    EXPECT_EQ(RenderSettings::skyColor, sky);
    EXPECT_FALSE(RenderSettings::fog);
  });
  engine.scenes.LoadScene("Day");
  engine.Frame(0.01f);
  // These settings are static and outlive this engine, so later tests would otherwise inherit
  // them.
  RenderSettings::Reset();
}

}  // namespace
}  // namespace eng

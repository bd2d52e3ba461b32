// What the player sees: objects where the camera says, the right colours,
// blending, the overlay on top, batching, and a screenshot that matches.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/HumanoidRig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TrailRenderer.h"
#include "RenderFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

// MakeBox centres a cube on its position, so the half-metre boxes have their front faces at z =
// 4.75. Those points are projected below rather than the centres, because the pixel has to fall on
// the visible face. With the view centre at (80, 45), the right box lands near x = 113 and the
// upper one near y = 71, which only an unmirrored, upright picture satisfies.
TEST_F(RenderTest, ScreenshotIsUprightWithPlusXOnTheRight) {
  MakeCamera({0, 0, 0}, Color::Rgb8(10, 20, 30));
  MakeBox({0, 0, 5}, Color(1, 0, 0));
  MakeBox({2, 0, 5}, Color(0, 0, 1), "Unlit/Color", {0.5f, 0.5f, 0.5f});  // right
  MakeBox({0, 1.6f, 5}, Color(0, 1, 0), "Unlit/Color", {0.5f, 0.5f, 0.5f});  // above

  auto path = (std::filesystem::temp_directory_path() / ("render_test_shot_" + std::to_string(::getpid()) + ".png")).string();
  std::string error;
  // Through the platform's capture, which the device hooks up when it opens.
  ASSERT_TRUE(Platform::CaptureScreenshot(path, error)) << error;
  Image png;
  ASSERT_TRUE(Image::ReadPng(path, png));
  std::filesystem::remove(path);
  ASSERT_EQ(png.width, 160);
  ASSERT_EQ(png.height, 90);

  EXPECT_TRUE(Near(At(png, 80, 45), {255, 0, 0}));
  EXPECT_TRUE(Near(At(png, 2, 2), {10, 20, 30}));
  EXPECT_TRUE(Near(At(png, 157, 87), {10, 20, 30}));
  // Project where the small boxes must be and look there.
  Camera* cam = Camera::main();
  Vec3 right = cam->WorldToScreenPoint({2, 0, 4.75f}), up = cam->WorldToScreenPoint({0, 1.6f, 4.75f});
  EXPECT_GT(right.x, 100);
  EXPECT_GT(up.y, 60);
  EXPECT_TRUE(Near(At(png, int(right.x), int(right.y)), {0, 0, 255}));
  EXPECT_TRUE(Near(At(png, int(up.x), int(up.y)), {0, 255, 0}));
}

// The expected greys are (ambient + sun * cosine) * 255. Facing the light that is (0.2 + 0.6) *
// 255 = 204, from behind 0.2 * 255 = 51, and at 60 degrees (0.2 + 0.6 * 0.5) * 255 = 127.5, read
// as 128. LookRotation takes the direction the light travels, not the direction to the sun.
TEST_F(RenderTest, SunLightsTheFacesTurnedTowardIt) {
  RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f);
  MakeCamera();
  MakeBox({0, 0, 5}, Color::White(), "Diffuse");
  auto* sunGo = GameObject::Create("Sun");
  auto* sun = sunGo->AddComponent<Light>();
  sun->intensity = 0.6f;

  // Shining along +z, like the camera looks: the face we see is lit fully.
  sunGo->transform.SetRotation(LookRotation({0, 0, 1}));
  EXPECT_TRUE(Near(At(Draw(), 80, 45), {204, 204, 204}));
  // Shining from behind the box: only ambient light on our side.
  sunGo->transform.SetRotation(LookRotation({0, 0, -1}));
  EXPECT_TRUE(Near(At(Draw(), 80, 45), {51, 51, 51}));
  // At 60 degrees: half the sun.
  sunGo->transform.SetRotation(LookRotation({std::sin(60 * kDeg2Rad), 0, std::cos(60 * kDeg2Rad)}));
  EXPECT_TRUE(Near(At(Draw(), 80, 45), {128, 128, 128}));
}

// Flat faces are lit once per corner, other surfaces per pixel: a tilted,
// stretched box must come out the same either way, and a mesh's own vertex
// colours must still show.
TEST_F(RenderTest, LightPerCornerMatchesLightPerPixelAndVertexColoursShow) {
  RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f);
  MakeCamera();
  auto* sunGo = GameObject::Create("Sun");
  sunGo->AddComponent<Light>()->intensity = 0.7f;
  sunGo->transform.SetRotation(LookRotation({0.5f, -0.4f, 0.8f}));
  MeshRenderer* box = MakeBox({0, 0, 5}, Color(0.9f, 0.8f, 0.7f), "Diffuse", {2.5f, 0.6f, 1.5f});
  box->transform->SetEulerAngles({20, 35, 10});
  ASSERT_TRUE(box->mesh->flatShaded());
  const Image perCorner = Draw();
  // Seen from both sides, the same faces take the per-pixel path.
  box->materials[0]->doubleSided = true;
  const Image perPixel = Draw();
  int compared = 0;
  for (int y = 0; y < 90; y += 2)
    for (int x = 0; x < 160; x += 2) {
      Rgb a = At(perCorner, x, y), b = At(perPixel, x, y);
      if (a.r + a.g + a.b == 0 && b.r + b.g + b.b == 0) continue;
      ++compared;
      ASSERT_TRUE(Near(a, b, 2)) << x << "," << y;
    }
  EXPECT_GT(compared, 100);

  box->gameObject->SetActive(false);
  MeshData quad = MeshData::Quad();
  quad.colors.assign(quad.positions.size(), Color(1, 0, 0));
  auto* go = GameObject::Create("Coloured");
  go->transform.SetPosition({0, 0, 3});
  go->AddComponent<MeshRenderer>(Mesh::Create(quad), Material::Create("Unlit/Color", Color(1, 1, 0.5f)));
  EXPECT_TRUE(Near(At(Draw(), 80, 45), {255, 0, 0}));
}

TEST_F(RenderTest, FogTurnsFarThingsToTheFogColour) {
  RenderSettings::fog = true;
  RenderSettings::fogColor = Color(0, 1, 0);
  RenderSettings::fogStartDistance = 5;
  RenderSettings::fogEndDistance = 15;
  MakeCamera();
  MakeBox({-1, 0, 3}, Color(1, 0, 0), "Unlit/Color", {0.5f, 0.5f, 0.5f});  // nearer than the fog
  MakeBox({1.5f, 0, 10}, Color(1, 0, 0), "Unlit/Color");                   // about half way in
  MakeBox({0, 0, 40}, Color(1, 0, 0), "Unlit/Color", {8, 8, 1});           // past its end
  Image img = Draw();
  Camera* cam = Camera::main();
  Vec3 nearBox = cam->WorldToScreenPoint({-1, 0, 2.75f}), midBox = cam->WorldToScreenPoint({1.5f, 0, 9.5f});
  EXPECT_TRUE(Near(At(img, int(nearBox.x), int(nearBox.y)), {255, 0, 0}));
  // The front face at 9.5 m lies 4.5 m into a 10 m fog range, so red and green both have to show.
  // The loose bounds check that they mix without fixing the exact ratio.
  Rgb mid = At(img, int(midBox.x), int(midBox.y));
  EXPECT_GT(mid.r, 60);
  EXPECT_GT(mid.g, 60);
  EXPECT_TRUE(Near(At(img, 80, 45), {0, 255, 0}));
}

// The board about fills the width of the view and more than its height, so each texel covers one
// quarter of the image around (80, 45). Image row 0 is the top row, while At counts y from the
// bottom: the red texel at (0, 0) shows at y = 60. The texel with alpha 0 falls under the cutoff
// of 0.5 and lets the blue background through.
TEST_F(RenderTest, TexturedFacesShowThePictureUprightWithCutoutHoles) {
  MakeCamera({0, 0, 0}, Color(0, 0, 1));
  Image picture(2, 2, Color(0, 1, 0));   // bottom row green
  picture.Set(0, 0, Color(1, 0, 0));     // top-left red
  picture.Set(1, 0, Color(1, 1, 1, 0));  // top-right see-through
  auto tex = Texture::FromImage(picture);
  // Nearest sampling without mipmaps keeps the four texels as flat colours; smoothing would blur
  // them into each other at this size.
  tex->filter = TextureFilter::Nearest;
  tex->mipmaps = false;
  auto* board = MakeBox({0, 0, 2}, Color::White(), "Unlit/Texture", {4, 4, 0.1f});
  board->material()->mainTexture = tex;
  board->material()->alphaCutoff = 0.5f;
  Image img = Draw();
  EXPECT_TRUE(Near(At(img, 50, 60), {255, 0, 0}));
  EXPECT_TRUE(Near(At(img, 110, 60), {0, 0, 255}));
  EXPECT_TRUE(Near(At(img, 50, 30), {0, 255, 0}));
  EXPECT_TRUE(Near(At(img, 110, 30), {0, 255, 0}));
}

TEST_F(RenderTest, ShrunkenPicturesShowTheMeanOfTheirPixels) {
  // A one-pixel checkerboard drawn at a thirteenth of its size: with a whole set
  // of mip levels it reads as mid grey, without them as black, white or nothing.
  // It is painted by a worker, levels and all, as the art kit's pictures are.
  MakeCamera({0, 0, 0}, Color(0, 0, 1));
  auto tex = Texture::Lazy(
      [] {
        Image img(128, 128, Color::Black());
        for (int y = 0; y < 128; ++y)
          for (int x = (y & 1); x < 128; x += 2) img.Set(x, y, Color::White());
        return img;
      },
      "checkers", Texture::Painter::AnyThread);
  Quad2D q;
  q.min = {40, 20};
  q.max = {50, 30};
  q.texture = tex;
  Overlay2D::Submit(q);
  Image img = Draw();
  for (int x = 41; x < 50; x += 3) EXPECT_TRUE(Near(At(img, x, 25), {128, 128, 128}, 6)) << x;
}

TEST_F(RenderTest, OrthographicCameraInAViewportRect) {
  MakeCamera({0, 0, 0}, Color(0, 0, 1));
  Camera* side = MakeCamera({0, 0, 0}, Color(0, 1, 0));
  // MakeCamera tags every camera MainCamera, so this one is untagged to leave the first as the
  // main one. Its higher depth makes it draw after the first camera, which clears the whole screen
  // and would otherwise wipe the right half.
  side->gameObject->tag = "Untagged";
  side->depth = 1;
  side->orthographic = true;
  // orthographicSize is half the view height, so 4 m span 90 pixels, or 22.5 pixels per metre. The
  // 1 m box reaches 11.25 pixels from its centre at any distance: 9 pixels up is still red, 14 is
  // background. The rect takes the right half, whose centre is x = 120.
  side->orthographicSize = 2;  // 4 m tall view
  side->rect = {0.5f, 0, 0.5f, 1};
  MakeBox({0, 0, 40}, Color(1, 0, 0));  // 1 m box far away: tiny in perspective, 1/4 of the height in ortho

  Image img = Draw();
  EXPECT_TRUE(Near(At(img, 20, 45), {0, 0, 255}));   // left half: the main camera
  EXPECT_TRUE(Near(At(img, 120, 45), {255, 0, 0}));  // centre of the right half
  EXPECT_TRUE(Near(At(img, 120, 45 + 9), {255, 0, 0}));
  EXPECT_TRUE(Near(At(img, 120, 45 + 14), {0, 255, 0}));
  EXPECT_TRUE(Near(At(img, 85, 45), {0, 255, 0}));
}

TEST_F(RenderTest, TransparentMaterialsBlendBackToFront) {
  RenderSettings::ambientLight = Color::White();  // lit shader, no sun: colours come out as given
  MakeCamera({0, 0, 0}, Color(0, 0, 1));
  MakeBox({-1, 0, 5}, Color(1, 1, 1, 0.5f), "Transparent/Diffuse");
  // Made near-first, so creation order would draw them the wrong way round.
  MakeBox({1, 0, 4}, Color(0, 1, 0, 0.5f), "Transparent/Diffuse", {1, 1, 0.1f});
  MakeBox({1, 0, 6}, Color(1, 0, 0, 0.5f), "Transparent/Diffuse", {1, 1, 0.1f});

  Image img = Draw();
  Camera* cam = Camera::main();
  // Halving toward each layer in turn, blue (0, 0, 1) becomes (0.5, 0, 0.5) under red and (0.25,
  // 0.5, 0.25) under green, which is (64, 128, 64). The wrong order would give (128, 64, 64). The
  // sampled x is 99, while the far box ends near 99.6, so a small move of either box loses the
  // overlap.
  Vec3 white = cam->WorldToScreenPoint({-1, 0, 4.5f}), pair = cam->WorldToScreenPoint({1, 0, 4});
  EXPECT_TRUE(Near(At(img, int(white.x), int(white.y)), {128, 128, 255}));
  // Blue behind, red over it, green over both.
  EXPECT_TRUE(Near(At(img, int(pair.x), int(pair.y)), {64, 128, 64}, 4));
}

struct FakeUi : Module {
  ModuleSlot Slot() const override { return ModuleSlot::UiDrawing; }
  void Render() override {
    Quad2D q;
    q.min = {10, 5};
    q.max = {20, 15};
    q.color = Color(1, 1, 0);
    Overlay2D::Submit(q);
  }
};

TEST_F(RenderTest, OverlayDrawsOnTopFromTheBottomLeft) {
  MakeCamera({0, 0, 0}, Color::Black());
  MakeBox({0, 0, 2}, Color(1, 0, 0));  // fills the middle
  engine.GetModule<FakeUi>();          // submits from its Render hook, like the UI

  Image picture(2, 2);
  picture.Set(0, 0, Color(1, 0, 0));  // top-left
  picture.Set(1, 0, Color(0, 1, 0));
  picture.Set(0, 1, Color(0, 0, 1));
  picture.Set(1, 1, Color(1, 1, 1));
  auto tex = Texture::FromImage(picture);
  tex->filter = TextureFilter::Nearest;
  tex->mipmaps = false;
  Quad2D textured;
  textured.min = {70, 35};
  textured.max = {90, 55};
  textured.texture = tex;
  Quad2D half;  // a plain quad over the middle, clipped to its left half
  half.min = {60, 60};
  half.max = {100, 70};
  half.color = Color(0, 1, 1, 0.5f);
  // The clip holds x, y, width and height, so 60 to 80 stays visible. Over the red box, half cyan
  // gives (128, 128, 128) at x = 70, while x = 90 remains pure red.
  half.clip = {60, 60, 20, 10};
  Overlay2D::Submit(textured);
  Overlay2D::Submit(half);

  Image img = Draw();
  EXPECT_TRUE(Near(At(img, 15, 10), {255, 255, 0}));
  EXPECT_TRUE(Near(At(img, 25, 10), {0, 0, 0}));
  EXPECT_TRUE(Near(At(img, 75, 50), {255, 0, 0}));   // picture's top-left at the quad's top-left
  EXPECT_TRUE(Near(At(img, 85, 50), {0, 255, 0}));
  EXPECT_TRUE(Near(At(img, 75, 40), {0, 0, 255}));
  EXPECT_TRUE(Near(At(img, 85, 40), {255, 255, 255}));
  EXPECT_TRUE(Near(At(img, 70, 65), {128, 128, 128}));  // half cyan over red
  EXPECT_TRUE(Near(At(img, 90, 65), {255, 0, 0}));      // clipped away
  // The UI's quads are gone; ones submitted outside the Render hooks wait for the frame's own pass.
  EXPECT_EQ(Overlay2D::Pending().size(), 2u);
  engine.Frame(1.0f / 60);  // headless: the last frame drew nothing, so they are dropped
  EXPECT_TRUE(Overlay2D::Pending().empty());
}

// Every box gets a Material of its own but shares one mesh, so at most two draw calls means boxes
// with different materials are merged, with the colour carried per instance. Each box has 12
// triangles, 6000 in all.
TEST_F(RenderTest, FiveHundredBoxesDrawInAHandfulOfCalls) {
  MakeCamera({0, 0, -30});
  auto mesh = resources::LoadMesh("Box");
  for (int i = 0; i < 500; ++i) {
    Color c = i == 0 ? Color(1, 0, 0) : i == 1 ? Color(0, 1, 0) : Color(0.5f, 0.5f, 0.5f);
    auto* go = GameObject::Create("b");
    // Fills 20 rows of 25, left to right and upward: box 0 sits at (-12, -10) and box 1 at (-11,
    // -10), where the colours are read later.
    go->transform.SetPosition({float(i % 25) - 12.0f, float(i / 25) - 10.0f, 0});
    go->transform.SetLocalScale(Vec3(0.8f));
    go->AddComponent<MeshRenderer>(mesh, Material::Create("Diffuse", c));
  }
  Image img = Draw();
  const auto& stats = engine.GetModule<Renderer>().stats();
  EXPECT_LE(stats.drawCalls, 2);
  EXPECT_EQ(stats.triangles, 500 * 12);
  // Each instance keeps its own colour.
  Camera* cam = Camera::main();
  Vec3 first = cam->WorldToScreenPoint({-12, -10, -0.4f}), second = cam->WorldToScreenPoint({-11, -10, -0.4f});
  Rgb a = At(img, int(first.x), int(first.y)), b = At(img, int(second.x), int(second.y));
  EXPECT_GT(a.r, 2 * a.g);
  EXPECT_GT(b.g, 2 * b.r);
}

TEST_F(RenderTest, SkinnedVerticesFollowTheirBone) {
  MakeCamera({0, 1, -4});
  MeshData figure;
  figure.Append(MeshData::Box(Vec3(0.4f)), glm::translate(Mat4(1), RestPosition(Bone::Head)), 0,
                int(Bone::Head));
  auto* root = GameObject::Create("Figure");
  auto* mr = root->AddComponent<MeshRenderer>(Mesh::Create(figure), Material::Create("Unlit/Color", Color(1, 0, 0)));
  mr->bones.assign(size_t(kBoneCount), nullptr);
  auto* head = GameObject::Create("Head", &root->transform);
  head->transform.SetLocalPosition(RestPosition(Bone::Head));
  mr->bones[size_t(Bone::Head)] = &head->transform;

  Camera* cam = Camera::main();
  Vec3 rest = cam->WorldToScreenPoint(RestPosition(Bone::Head) + Vec3(0, 0, -0.2f));
  EXPECT_TRUE(Near(At(Draw(), int(rest.x), int(rest.y)), {255, 0, 0}));

  head->transform.SetLocalPosition(RestPosition(Bone::Head) + Vec3(1, 0, 0));
  Vec3 moved = cam->WorldToScreenPoint(RestPosition(Bone::Head) + Vec3(1, 0, -0.2f));
  Image img = Draw();
  EXPECT_TRUE(Near(At(img, int(rest.x), int(rest.y)), {0, 0, 0}));
  EXPECT_TRUE(Near(At(img, int(moved.x), int(moved.y)), {255, 0, 0}));

  // Culling goes by where the bones put the parts: the figure's root far out of
  // view with its head bone carried back in front of the camera still draws,
  // and with the head out of view too nothing is drawn.
  const Renderer& renderer = engine.GetModule<Renderer>();
  root->transform.SetPosition({60, 0, 0});
  head->transform.SetLocalPosition(RestPosition(Bone::Head) + Vec3(-60, 0, 0));
  EXPECT_TRUE(Near(At(Draw(), int(rest.x), int(rest.y)), {255, 0, 0}));
  EXPECT_EQ(renderer.stats().triangles, 12);
  head->transform.SetLocalPosition(RestPosition(Bone::Head));
  EXPECT_TRUE(Near(At(Draw(), int(rest.x), int(rest.y)), {0, 0, 0}));
  EXPECT_EQ(renderer.stats().triangles, 0);
}

// A renderer's far mesh is drawn where the view shows it small: far away, but
// not through a camera zoomed in on it.
TEST_F(RenderTest, FarMeshIsDrawnWhereTheViewShowsItSmall) {
  Camera* cam = MakeCamera();
  auto* go = GameObject::Create("Ball");
  auto sphere = Mesh::Create(MeshData::Sphere(0.5f, 16));
  auto* r = go->AddComponent<MeshRenderer>(sphere, Material::Create("Unlit/Color", Color(1, 0, 0)));
  r->farMesh = Mesh::Create(MeshData::Box(Vec3(0.8f)));
  r->farViewFraction = 0.1f;
  const Renderer& renderer = engine.GetModule<Renderer>();
  struct Case {
    float distance, fov;
    bool far;
  };
  const Case cases[] = {{3, 60, false}, {40, 60, true}, {40, 4, false}};
  for (const Case& c : cases) {
    go->transform.SetPosition({0, 0, c.distance});
    cam->fieldOfView = c.fov;
    EXPECT_TRUE(Near(At(Draw(), 80, 45), {255, 0, 0})) << c.distance << " m at " << c.fov << " degrees";
    EXPECT_EQ(renderer.stats().triangles, c.far ? 12 : sphere->triangleCount(0)) << c.distance << " m at " << c.fov;
  }
}

TEST_F(RenderTest, BlobShadowsTrailsAndParticlesDraw) {
  MakeCamera({0, 3, -4})->transform->LookAt({0, 0, 2});
  MakeBox({0, -0.5f, 2}, Color::White(), "Unlit/Color", {20, 1, 20});  // the ground, top at y = 0
  auto* ball = GameObject::Create("Ball");
  ball->transform.SetPosition({0, 0.3f, 2});
  auto* blob = ball->AddComponent<BlobShadow>();
  blob->size = 1;
  blob->opacity = 0.8f;
  Camera* cam = Camera::main();
  Vec3 under = cam->WorldToScreenPoint({0, 0, 2});

  Image low = Draw();
  EXPECT_LT(At(low, int(under.x), int(under.y)).r, 150);
  ball->transform.SetPosition({0, 10, 2});  // above its fade height: no shadow
  EXPECT_TRUE(Near(At(Draw(), int(under.x), int(under.y)), {255, 255, 255}));

  auto* streak = GameObject::Create("Streak");
  auto* trail = streak->AddComponent<TrailRenderer>();
  // Equal start and end values make the sampled pixel independent of how old that part of the
  // trail is.
  trail->startColor = trail->endColor = Color(1, 0, 0);
  trail->startWidth = trail->endWidth = 0.3f;
  auto* sparks = GameObject::Create("Sparks");
  sparks->transform.SetPosition({-2, 1, 2});
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->startSpeedMin = ps->startSpeedMax = 0;
  ps->startSize = ps->endSize = 0.5f;
  ps->colorOverLife = {Color(0, 0, 1)};
  ps->rateOverTime = 0;
  ps->Emit(3);
  // Eleven frames move the streak from x = 0 to x = 2, which leaves the sampled point x = 1 in the
  // middle of the trail.
  for (int i = 0; i <= 10; ++i) {
    streak->transform.SetPosition({0.2f * float(i), 1, 2});
    engine.Frame(1.0f / 60);
  }
  EXPECT_GT(trail->positionCount(), 3);
  Image img = Draw();
  Vec3 onTrail = cam->WorldToScreenPoint({1, 1, 2}), onSpark = cam->WorldToScreenPoint({-2, 1, 2});
  EXPECT_TRUE(Near(At(img, int(onTrail.x), int(onTrail.y)), {255, 0, 0}, 6));
  EXPECT_TRUE(Near(At(img, int(onSpark.x), int(onSpark.y)), {0, 0, 255}, 6));
}

TEST(RenderBackends, SdlOffscreenAndRawEglGiveTheSamePixels) {
  Screen::width = 96;
  Screen::height = 64;
  Image images[2];
  const GraphicsDevice::Backend backends[2] = {GraphicsDevice::Backend::SdlOffscreen,
                                               GraphicsDevice::Backend::EglSurfaceless};
  for (int i = 0; i < 2; ++i) {
    // The engine lives for one turn of the loop, so the second backend starts from an empty scene.
    // The backend is chosen before Open, which sets up the device.
    Engine engine;
    GraphicsDevice::headlessBackend = backends[i];
    GraphicsDevice::Open(true);
    GraphicsDevice* device = GraphicsDevice::Current();
    if (!device->MakeCurrent()) {
      // headlessBackend is static and outlives this test, so it goes back to Auto before the skip
      // leaves the function.
      GraphicsDevice::headlessBackend = GraphicsDevice::Backend::Auto;
      GTEST_SKIP() << "backend " << i << " gives no GL context here";
    }
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->transform->SetPosition({0, 1, -3});
    cam->transform->LookAt({0, 0, 0});
    GameObject::Create("Sun")->AddComponent<Light>()->transform->SetEulerAngles({50, 30, 0});
    auto* go = GameObject::Create("Ball");
    go->AddComponent<MeshRenderer>(resources::LoadMesh("Sphere"), Material::Create("Diffuse", Color(0.9f, 0.6f, 0.2f)));
    ASSERT_TRUE(device->DrawOffscreen());
    ASSERT_TRUE(device->ReadPixels(images[i]));
  }
  GraphicsDevice::headlessBackend = GraphicsDevice::Backend::Auto;
  Screen::width = 1280;
  Screen::height = 720;
  // Compares the raw bytes without tolerance: a single differing channel value fails.
  EXPECT_EQ(images[0].rgba, images[1].rgba);
}

// No device is opened, so the capture has to return false and fill in a reason that names the
// graphics device.
TEST(RenderWithoutDevice, ScreenshotFailsWithAReason) {
  Engine engine;
  std::string error;
  EXPECT_FALSE(render::CaptureScreenshot("/tmp/never.png", error));
  EXPECT_NE(error.find("graphics device"), std::string::npos);
}

}  // namespace

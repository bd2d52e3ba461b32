// A match-sized stage drawn off-screen at 1280x720: a striped pitch, stands,
// 40 advertising boards, a crowd of 3000 small boxes, 25 skinned figures of
// about 1000 triangles, a ball, goals and blob shadows. Reports milliseconds
// per frame (the GPU's work included) and draw calls per frame.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/HumanoidRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TrailRenderer.h"

using namespace eng;

namespace {

// Metres along x and z. The pitch plane takes both, and the goals stand at plus and minus half the
// length, x = 52.5, so changing the length moves them along with the turf; the stands and boards
// have their own fixed distances.
constexpr float kPitchLength = 105, kPitchWidth = 68;

Image PitchPicture() {
  Image img(512, 512, Color::Rgb8(58, 128, 52));
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      // Sixteen bands of 32 pixels: x 0..31 is light, 32..63 dark, and so on.
      bool stripe = (x / 32) % 2 == 0;
      Color c = stripe ? Color::Rgb8(64, 140, 56) : Color::Rgb8(54, 122, 48);
      // Border lines are three pixels wide (0..2 and 509..511), the halfway line covers x
      // 255..257, and the centre circle is a ring about 3 pixels thick at 45 pixels from the
      // middle.
      bool line = x < 3 || x > 508 || y < 3 || y > 508 || std::abs(x - 256) < 2 ||
                  std::abs(std::hypot(x - 256.0, y - 256.0) - 45) < 1.5;
      img.Set(x, y, line ? Color::Rgb8(235, 240, 235) : c);
    }
  return img;
}

Image BoardPicture(Color a, Color b) {
  Image img(128, 16, a);
  // One block in each 32-pixel cell, starting at x 4, 36, 68 and 100.
  for (int x = 0; x < 128; x += 32) img.FillRect(x + 4, 4, 20, 8, b);
  return img;
}

// A crude capsule man in the rig's rest pose, each part bound to its bone.
// Sub-meshes: 0 skin, 1 shirt, 2 shorts, 3 socks and boots.
MeshData CapsuleMan() {
  MeshData m;
  m.name = "CapsuleMan";
  // Moves a shape to its place in the rest pose and ties all of it to one bone, so parts turn
  // rigidly with no blending at the joints. The slot becomes the sub-mesh index and must agree
  // with the order of the materials given to each figure.
  auto part = [&](MeshData shape, Bone bone, Vec3 centre, int slot) {
    m.Append(shape, glm::translate(Mat4(1), centre), slot, int(bone));
  };
  // A bone's rest position shifted vertically by dy; the negative offsets below centre a limb
  // under its joint.
  auto at = [](Bone b, float dy) { return RestPosition(b) + Vec3(0, dy, 0); };
  part(MeshData::Sphere(0.11f, 8), Bone::Head, at(Bone::Head, 0.1f), 0);
  part(MeshData::Capsule(0.17f, 0.62f, 10), Bone::Chest, at(Bone::Chest, 0.02f), 1);
  part(MeshData::Capsule(0.16f, 0.32f, 8), Bone::Hips, at(Bone::Hips, 0.0f), 2);
  for (Bone b : {Bone::LeftUpperArm, Bone::RightUpperArm}) part(MeshData::Capsule(0.055f, 0.32f, 6), b, at(b, -0.13f), 1);
  for (Bone b : {Bone::LeftLowerArm, Bone::RightLowerArm}) part(MeshData::Capsule(0.045f, 0.3f, 6), b, at(b, -0.13f), 0);
  for (Bone b : {Bone::LeftHand, Bone::RightHand}) part(MeshData::Sphere(0.05f, 4), b, at(b, -0.04f), 0);
  for (Bone b : {Bone::LeftUpperLeg, Bone::RightUpperLeg}) part(MeshData::Capsule(0.08f, 0.46f, 6), b, at(b, -0.21f), 2);
  for (Bone b : {Bone::LeftLowerLeg, Bone::RightLowerLeg}) part(MeshData::Capsule(0.065f, 0.45f, 6), b, at(b, -0.21f), 3);
  for (Bone b : {Bone::LeftFoot, Bone::RightFoot}) part(MeshData::Box({0.1f, 0.08f, 0.26f}), b, at(b, -0.02f) + Vec3(0, 0, 0.06f), 3);
  return m;
}

// Builds the whole scene in its constructor. The engine is the first member, so it exists before
// any object is created and is destroyed after the other members; the Transform pointers are
// borrowed from game objects and never freed here.
struct Stage {
  Engine engine;
  std::vector<Transform*> limbs;  // upper arms and legs, swung each frame
  Transform* ball = nullptr;
  // Triangles of a single figure, not of the whole stage.
  int triangles = 0;

  Stage() {
    Screen::width = 1280;
    Screen::height = 720;
    // The result is not looked at here: the benchmark checks for a current device once the stage
    // is built, and skips if there is none.
    GraphicsDevice::Open(true);
    // A fixed seed repeats the same shirts and figure positions in each run. The crowd draws its
    // numbers before the figures do, so a change in the number of fans also moves the players.
    Random::InitState(7);
    RenderSettings::ambientLight = Color(0.45f, 0.47f, 0.52f);

    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform.SetPosition({0, 16, -48});
    camGo->transform.LookAt({0, 0, -4});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 45;
    cam->farClipPlane = 400;

    auto* sun = GameObject::Create("Sun");
    sun->transform.SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->intensity = 0.8f;

    auto box = resources::LoadMesh("Box");
    auto quad = resources::LoadMesh("Quad");
    auto plane = [&](Vec2 size, Color c, std::shared_ptr<Texture> tex, Vec3 pos) {
      auto* go = GameObject::Create("Ground");
      go->transform.SetPosition(pos);
      go->AddComponent<MeshRenderer>(Mesh::Create(MeshData::Plane(size, 4)), Material::Create("Diffuse", c, tex));
    };
    auto pitchTex = Texture::FromImage(PitchPicture(), "pitch");
    plane({kPitchLength, kPitchWidth}, Color::White(), pitchTex, {0, 0, 0});
    // One centimetre lower than the pitch, so the two overlapping planes do not flicker through
    // each other.
    plane({160, 120}, Color::Rgb8(50, 100, 44), nullptr, {0, -0.01f, 0});

    // Stands: three rising tiers along each side and behind each goal.
    auto solid = [&](Vec3 pos, Vec3 size, Color c) {
      auto* go = GameObject::Create("Stand");
      go->transform.SetPosition(pos);
      go->transform.SetLocalScale(size);
      go->AddComponent<MeshRenderer>(box, Material::Create("Diffuse", c));
    };
    struct Side {
      Vec3 centre, out;  // middle of the front row, direction away from the pitch
      float length;
    };
    const Side sides[] = {{{0, 0, 42}, {0, 0, 1}, 110},
                          {{0, 0, -42}, {0, 0, -1}, 110},
                          {{60, 0, 0}, {1, 0, 0}, 76},
                          {{-60, 0, 0}, {-1, 0, 0}, 76}};
    auto mat = Material::Create("Diffuse", Color(0.6f, 0.6f, 0.6f));
    for (const Side& s : sides) {
      // The outward direction turned a quarter in the ground plane: out (0,0,1) gives along
      // (1,0,0), and out (1,0,0) gives (0,0,-1). The sign can flip, which is why the size below
      // takes absolute values.
      Vec3 along = Vec3(s.out.z, 0, -s.out.x);
      for (int tier = 0; tier < 3; ++tier) {
        // Tiers step 4 outwards, equal to their depth, so they touch without overlapping: tier 0
        // covers 1..5 beyond the side's centre, tier 1 covers 5..9.
        Vec3 c = s.centre + s.out * (3.0f + tier * 4.0f) + Vec3(0, 1 + tier * 1.5f, 0);
        Vec3 size = glm::abs(along) * s.length + glm::abs(s.out) * 4.0f + Vec3(0, 2 + tier * 3.0f, 0);
        // The y term cancels the tier's rise, leaving each box centred at y = 1 while its height
        // grows 2, 5, 8. The tops therefore come out at 2, 3.5 and 5, and the taller boxes reach
        // below the ground.
        solid(c - Vec3(0, (2 + tier * 3.0f) * 0.5f - 1, 0), size, Color::Rgb8(120, 124, 132));
        // The crowd on this tier's top.
        int n = int(s.length / 0.5f * 2);
        // Side lengths 110 and 76 give n / 2 = 220 and 152, so the cap of 150 decides in both
        // cases: 300 fans a tier, 3600 in all.
        for (int i = 0; i < n / 2 && i < 150; ++i)
          for (int row = 0; row < 2; ++row) {
            auto* p = GameObject::Create("Fan");
            // Spreads the row over 95% of the side, from -52.25 to about 51.6 for a length of 110.
            // The divisor is the cap in the loop above; change them together or the row no longer
            // fills its side.
            float u = (float(i) / 150.0f - 0.5f) * s.length * 0.95f;
            Vec3 base = c + along * u + s.out * (row * 1.4f - 0.7f);
            p->transform.SetPosition({base.x, 2 + tier * 3.0f + 0.3f + (c.y - 1 - tier * 1.5f), base.z});
            p->transform.SetLocalScale({0.45f, 0.6f, 0.35f});
            Color shirt = Color(Random::Range(0.1f, 1.0f), Random::Range(0.1f, 1.0f), Random::Range(0.1f, 1.0f));
            // Each fan needs a material of its own, because setting the colour on the shared one
            // would repaint the entire crowd.
            auto m = mat->Clone();
            m->color = shirt;
            p->AddComponent<MeshRenderer>(box, m);
          }
      }
      // Advertising boards round the pitch: ten per side, four designs.
      for (int i = 0; i < 10; ++i) {
        auto* b = GameObject::Create("Board");
        // Brings the boards in from the stands to z = 36 on the long sides and x = 56 behind the
        // goals, just outside the pitch's edges at 34 and 52.5.
        Vec3 edge = s.centre - s.out * (s.out.z != 0 ? 6.0f : 4.0f);
        // Subtracting 4.5 centres the ten boards. On a side of 110 they are 9.9 apart, from -44.55
        // to 44.55; on one of 76, 6.84 apart, still more than a board's width of 6.
        b->transform.SetPosition(edge + along * ((float(i) - 4.5f) * s.length * 0.09f) + Vec3(0, 0.45f, 0));
        b->transform.SetRotation(LookRotation(s.out));
        b->transform.SetLocalScale({6, 0.9f, 1});
        // Painted when the first board is made, then shared by all boards and by any later Stage
        // in the same process.
        static std::shared_ptr<Texture> designs[4] = {
            Texture::FromImage(BoardPicture(Color(0.9f, 0.1f, 0.1f), Color::White())),
            Texture::FromImage(BoardPicture(Color(0.1f, 0.2f, 0.8f), Color(1, 0.9f, 0))),
            Texture::FromImage(BoardPicture(Color(0.1f, 0.1f, 0.1f), Color(0.2f, 0.9f, 0.3f))),
            Texture::FromImage(BoardPicture(Color(1, 0.6f, 0), Color(0.1f, 0.1f, 0.1f)))};
        b->AddComponent<MeshRenderer>(quad, Material::Create("Unlit/Texture", Color::White(), designs[i % 4]));
      }
    }

    // Goals: posts and bars.
    auto post = resources::LoadMesh("Cylinder");
    for (float x : {-kPitchLength / 2, kPitchLength / 2}) {
      for (float z : {-3.66f, 3.66f}) {
        auto* p = GameObject::Create("Post");
        p->transform.SetPosition({x, 1.22f, z});
        p->transform.SetLocalScale({0.12f, 1.22f, 0.12f});
        p->AddComponent<MeshRenderer>(post, Material::Create("Diffuse"));
      }
      auto* bar = GameObject::Create("Bar");
      bar->transform.SetPosition({x, 2.44f, 0});
      // Lays the cylinder's long axis along z, across the goal mouth; scale applies before
      // rotation, so the y scale still sets the bar's length.
      bar->transform.SetEulerAngles({90, 0, 0});
      bar->transform.SetLocalScale({0.12f, 3.72f, 0.12f});
      bar->AddComponent<MeshRenderer>(post, Material::Create("Diffuse"));
    }

    // 25 figures: two teams, two keepers, the referee.
    auto figure = Mesh::Create(CapsuleMan());
    for (int s = 0; s < figure->subMeshCount(); ++s) triangles += figure->triangleCount(s);
    auto skin = Material::Create("Diffuse", Color::Rgb8(224, 172, 140));
    auto socks = Material::Create("Diffuse", Color::White());
    const Color kits[5] = {Color(0.85f, 0.1f, 0.1f), Color(0.1f, 0.3f, 0.9f), Color(0.1f, 0.8f, 0.2f),
                           Color(0.9f, 0.8f, 0.1f), Color(0.1f, 0.1f, 0.1f)};
    for (int i = 0; i < 25; ++i) {
      // Figures 0..10 wear kit 0, 11..21 kit 1, and 22, 23 and 24 kits 2, 3 and 4. A 26th figure
      // would index past the end of kits.
      int kit = i < 11 ? 0 : i < 22 ? 1 : 2 + (i - 22);
      auto* root = GameObject::Create("Player");
      root->transform.SetPosition({Random::Range(-45.0f, 45.0f), 0, Random::Range(-30.0f, 30.0f)});
      root->transform.SetEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
      std::vector<Transform*> bones(size_t{kBoneCount});
      for (int b = 0; b < kBoneCount; ++b) {
        const BoneDef& d = kHumanoidRig[size_t(b)];
        // Relies on the rig table listing a parent before its children, since a later parent's
        // entry would still be null here. A negative parent hangs the bone from the figure's root.
        Transform* parent = d.parent < 0 ? &root->transform : bones[size_t(d.parent)];
        auto* bone = GameObject::Create(d.name, parent);
        bone->transform.SetLocalPosition({d.x, d.y, d.z});
        bones[size_t(b)] = &bone->transform;
      }
      for (Bone b : {Bone::LeftUpperArm, Bone::RightUpperArm, Bone::LeftUpperLeg, Bone::RightUpperLeg})
        limbs.push_back(bones[size_t(b)]);
      auto shirt = Material::Create("Diffuse", kits[kit]);
      auto shorts = Material::Create("Diffuse", kit == 0 ? Color::White() : Color(0.1f, 0.1f, 0.2f));
      auto* mr = root->AddComponent<MeshRenderer>();
      mr->mesh = figure;
      // In the slot order used by CapsuleMan: 0 skin, 1 shirt, 2 shorts, 3 socks.
      mr->materials = {skin, shirt, shorts, socks};
      mr->BindRigBones(&root->transform);
      root->AddComponent<BlobShadow>()->size = 0.9f;
    }

    auto* ballGo = GameObject::Create("Ball");
    ballGo->transform.SetPosition({0, 0.11f, 0});
    ballGo->transform.SetLocalScale(Vec3(0.22f));
    ballGo->AddComponent<MeshRenderer>(resources::LoadMesh("Sphere"), Material::Create("Diffuse"));
    ballGo->AddComponent<BlobShadow>()->size = 0.35f;
    ball = &ballGo->transform;
    // Runs one engine frame during set-up; the timed loop only animates and draws, and never calls
    // Frame.
    engine.Frame(1.0f / 60);
  }

  // What a match frame changes: limbs swing, the ball rolls.
  void Animate(float t) {
    // The index serves as a phase, so neighbouring limbs are one radian out of step. Each swings
    // 35 degrees either way, about every 0.79 seconds of stage time.
    for (size_t i = 0; i < limbs.size(); ++i)
      limbs[i]->SetLocalEulerAngles({std::sin(t * 8 + float(i)) * 35.0f, 0, 0});
    ball->SetPosition({std::sin(t) * 10, 0.11f, std::cos(t) * 6});
  }
};

void BM_MatchStageOffscreen(benchmark::State& state) {
  Stage stage;
  GraphicsDevice* device = GraphicsDevice::Current();
  if (!device || !device->MakeCurrent()) {
    state.SkipWithError("no off-screen GL context");
    return;
  }
  // When the variable is set, its value is the picture's file path. The capture comes before the
  // timed loop, so it adds nothing to the figures.
  if (const char* shot = std::getenv("RENDER_STAGE_SHOT")) {
    std::string error;
    render::CaptureScreenshot(shot, error);
  }
  float t = 0;
  // Time advances by a fixed step instead of the clock, so the nth frame has the same pose on a
  // fast or slow machine.
  for (auto _ : state) {
    stage.Animate(t += 1.0f / 60);
    device->DrawOffscreen();
    // Waits for the GPU; without it the loop would mostly time the queuing of commands.
    device->Finish();
  }
  const auto& stats = stage.engine.GetModule<Renderer>().stats();
  // Plain counters, read once after the loop and reported as they are, not divided by iterations.
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = double(stats.triangles);
  state.counters["meshRenderers"] = double(stage.engine.GetModule<Renderer>().meshRendererCount());
  state.counters["figureTriangles"] = stage.triangles;
}
// The two seconds are counted in CPU time, as UseRealTime is not set, so a run that mostly waits
// for the GPU takes longer by the clock.
BENCHMARK(BM_MatchStageOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

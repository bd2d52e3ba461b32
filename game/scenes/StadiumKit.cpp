#include "game/scenes/StadiumKit.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/ads/BannerControl.h"
#include "game/assets/Meshes.h"
#include "game/assets/Textures.h"
#include "game/career/Groundchange.h"
#include "game/scenes/MatchSceneData.h"
#include "game/scenes/SceneKit.h"

namespace game::stadium {

using eng::Color;
using eng::GameObject;
using eng::Vec3;
using namespace matchdata;
using kit::Drawn;
using kit::Lit;

namespace {
constexpr float kWallX = kBoardX + 1, kWallZ = kBoardZ + 1;
constexpr float kStandX = kBoardX + 7.5f, kStandZ = kBoardZ + 7.5f;
}  // namespace

void Lighting() {
  eng::RenderSettings::ambientLight = Color(0.46f, 0.48f, 0.52f);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform.SetEulerAngles({52, -35, 0});
  auto* light = sun->AddComponent<eng::Light>();
  light->intensity = 1.05f;
  light->color = Color(1.0f, 0.97f, 0.9f);
}

void Pitch() {
  // The playing surface: mown grass under the painted lines.
  GameObject* pitch = Drawn("Pitch", MakePlane(kWallX * 2 + 4, kWallZ * 2 + 4, {8, 10}, 1),
                            {Lit(Color::White(), "Textures/grass_0")});
  pitch->transform.SetPosition({0, kGround - 0.002f, 0});
  // A new grass look for every match, kept through the half-time reload.
  auto* looks = pitch->AddComponent<Groundchange>();
  for (int i = 0; i < kGrassLooks; ++i) looks->ground.push_back("Textures/grass_" + std::to_string(i));
  looks->ground_m = pitch->GetComponent<eng::MeshRenderer>()->materials[0];
  auto lines = kit::Unlit(Color::White(), "Textures/pitch_lines", true);
  // The lines picture is the pitch at one pixel scale: its width along the
  // length, laid along z goal to goal, metre for metre; drawn only near paint.
  GameObject* lineQuad = Drawn("PitchLines", MakePitchLines(), {lines});
  lineQuad->transform.SetPosition({0, kGround + 0.003f, 0});
  lineQuad->transform.SetEulerAngles({0, 90, 0});
  // The ground the ball bounces on.
  GameObject* ground = kit::SolidBox("Ground", {0, kGround - 0.5f, 0}, {kWallX * 2 + 4, 1, kWallZ * 2 + 4});
  ground->tag = "ground";
  if (auto* c = ground->GetComponent<eng::Collider>()) {
    c->material.bounciness = 0.45f;
    c->material.friction = 0.6f;
  }
  // Walls behind the boards keep the ball in the stadium.
  kit::SolidBox("WallEast", {kWallX, 4, 0}, {1, 8, kWallZ * 2 + 2});
  kit::SolidBox("WallWest", {-kWallX, 4, 0}, {1, 8, kWallZ * 2 + 2});
  kit::SolidBox("WallNorth", {0, 4, kWallZ}, {kWallX * 2 + 2, 8, 1});
  kit::SolidBox("WallSouth", {0, 4, -kWallZ}, {kWallX * 2 + 2, 8, 1});
}

void AdBoards() {
  // Advertising boards around the pitch: a tall texture of four stacked images.
  auto boardMesh = eng::Mesh::Create(MakeAdBoard(6, 0.9f));  // one mesh: the boards draw together
  auto frame = Lit(Color::Rgb8(40, 44, 52));  // top and ends
  int b = 0;
  auto board = [&](Vec3 pos, float yaw) {
    auto m = Lit(Color::White(), "Textures/adboards");
    m->mainTextureScale = {1, 0.25f};
    m->mainTextureOffset = {0, 0.25f * float(b++ % 4)};
    GameObject* go = Drawn("AdBoard", boardMesh, {m, frame});
    go->transform.SetPosition(pos);
    go->transform.SetEulerAngles({0, yaw, 0});
    // Every board slides to its next image at the same moment, each from its own.
    auto* scroll = go->AddComponent<BannerControl>();
    scroll->stayTime = 8;
    scroll->waitPeriod = 2;
  };
  for (float z = -kBoardZ + 3; z <= kBoardZ - 2.9f; z += 6) {
    board({kBoardX, 0, z}, -90);
    board({-kBoardX, 0, z}, 90);
  }
  for (float x = -kBoardX + 3; x <= kBoardX - 2.9f; x += 6) {
    board({x, 0, kBoardZ}, 180);
    board({x, 0, -kBoardZ}, 0);
  }
}

void Stands() {
  // Stands with the crowd on all four sides.
  auto standMat = Lit(Color::Rgb8(150, 150, 160));
  auto crowdMat = Lit(Color::White(), "Textures/crowd");
  auto stand = [&](Vec3 pos, float yaw, float length) {
    GameObject* s = Drawn("Stand", MakeStand(length, 12, 0.9f, 0.5f), {standMat, crowdMat});
    s->transform.SetPosition(pos);
    s->transform.SetEulerAngles({0, yaw, 0});
  };
  // Behind the boards, beyond every place the match camera goes.
  stand({kStandX, 0, 0}, -90, kStandZ * 2);
  stand({-kStandX, 0, 0}, 90, kStandZ * 2);
  stand({0, 0, kStandZ}, 180, kStandX * 2);
  stand({0, 0, -kStandZ}, 0, kStandX * 2);
}

GameObject* Goal(const char* name, float sign) {
  const float s = sign;
  const float line = s * kHalfLength;
  GameObject* goal = Drawn(name, MakeGoal(kGoalHalfWidth * 2, kGoalHeight, kGoalDepth),
                           {Lit(Color::White()), kit::Lit(Color::White(), "Textures/net")});
  goal->transform.SetPosition({0, kGround, line});
  goal->transform.SetEulerAngles({0, s > 0 ? 0.0f : 180.0f, 0});
  if (auto* r = goal->GetComponent<eng::MeshRenderer>(); r && r->materials.size() > 1) {
    r->materials[1]->SetShader("Transparent/Diffuse");
    r->materials[1]->doubleSided = true;
  }
  // The frame and the net stop the ball.
  const float top = kGround + kGoalHeight;
  for (float x : {-kGoalHalfWidth - kPostRadius, kGoalHalfWidth + kPostRadius}) {
    GameObject* post = GameObject::Create("Post", &goal->transform);
    post->transform.SetPosition({x, kGround + kGoalHeight / 2, line + s * kPostRadius});
    auto* cap = post->AddComponent<eng::CapsuleCollider>();
    cap->radius = kPostRadius;
    cap->height = kGoalHeight + kPostRadius * 2;
    cap->material.bounciness = 0.6f;
    post->tag = "Post";
  }
  GameObject* bar = GameObject::Create("Crossbar", &goal->transform);
  bar->transform.SetPosition({0, top + kPostRadius, line + s * kPostRadius});
  auto* barCap = bar->AddComponent<eng::CapsuleCollider>();
  barCap->radius = kPostRadius;
  barCap->height = kGoalHalfWidth * 2 + kPostRadius * 4;
  barCap->direction = 0;
  barCap->material.bounciness = 0.6f;
  auto net = [&](const char* name, Vec3 c, Vec3 size) {
    GameObject* n = kit::SolidBox(name, c, size, &goal->transform);
    n->tag = "Net";
    if (auto* col = n->GetComponent<eng::Collider>()) col->material.bounciness = 0.05f;
  };
  net("NetBack", {0, kGround + kGoalHeight / 2, line + s * (kGoalDepth + 0.1f)}, {kGoalHalfWidth * 2 + 0.4f, kGoalHeight + 0.2f, 0.2f});
  net("NetTop", {0, top + 0.15f, line + s * kGoalDepth / 2}, {kGoalHalfWidth * 2 + 0.4f, 0.2f, kGoalDepth + 0.2f});
  net("NetLeft", {-kGoalHalfWidth - 0.2f, kGround + kGoalHeight / 2, line + s * kGoalDepth / 2}, {0.2f, kGoalHeight, kGoalDepth});
  net("NetRight", {kGoalHalfWidth + 0.2f, kGround + kGoalHeight / 2, line + s * kGoalDepth / 2}, {0.2f, kGoalHeight, kGoalDepth});
  return goal;
}

std::pair<GameObject*, GameObject*> CornerFlags(float lineZ) {
  auto flagMesh = eng::Mesh::Create(MakeCornerFlag(1.5f));
  std::pair<GameObject*, GameObject*> out;
  for (float x : {-kHalfWidth, kHalfWidth}) {
    GameObject* f = Drawn("CornerFlag", flagMesh, {Lit(Color::White()), Lit(Color::Rgb8(250, 210, 20))});
    f->transform.SetPosition({x, kGround, lineZ});
    (x < 0 ? out.first : out.second) = f;
  }
  return out;
}

}  // namespace game::stadium

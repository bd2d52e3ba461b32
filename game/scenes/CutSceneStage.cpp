#include "game/scenes/CutSceneStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/assets/Meshes.h"
#include "game/assets/Teams.h"
#include "game/audio/Sound_Manager.h"
#include "game/loading/CutSceneHandler.h"
#include "game/loading/CutSceneLoading.h"
#include "game/loading/CutSceneTimeline.h"
#include "game/loading/IntroCameraAnim.h"
#include "game/match/MatchAnimations.h"
#include "game/scenes/LoadingScreens.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/UiKit.h"
#include "game/scenes/SceneKit.h"
#include "game/state/GameValues.h"

namespace game {

namespace ui = eng::ui;
using eng::Color;
using eng::GameObject;
using eng::Vec3;
using namespace menu;

namespace {

constexpr float kFlight = 6;  // seconds of the camera flight and of the whole cut-scene

void Ground() {
  eng::RenderSettings::ambientLight = Color(0.46f, 0.48f, 0.52f);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform.SetEulerAngles({52, -35, 0});
  sun->AddComponent<eng::Light>();
  GameObject* pitch = kit::Drawn("Pitch", MakePlane(94, 135, {8, 10}, 1), {kit::Lit(Color::White(), "Textures/grass_0")});
  pitch->transform.SetPosition({0, -0.002f, 0});
  GameObject* lines = kit::Drawn("PitchLines", MakePlane(68.4f, 105.4f),
                                 {kit::Unlit(Color::White(), "Textures/pitch_lines", true)});
  lines->transform.SetPosition({0, 0.003f, 0});
  lines->transform.SetEulerAngles({0, 90, 0});
  auto standMat = kit::Lit(Color::Rgb8(150, 150, 160));
  auto crowdMat = kit::Lit(Color::White(), "Textures/crowd");
  const std::pair<Vec3, float> stands[] = {
      {{46, 0, 0}, -90}, {{-46, 0, 0}, 90}, {{0, 0, 66.5f}, 180}, {{0, 0, -66.5f}, 0}};
  for (auto& [pos, yaw] : stands) {
    GameObject* s = kit::Drawn("Stand", MakeStand(std::abs(yaw) == 90 ? 150.0f : 100.0f, 12, 0.9f, 0.5f),
                               {standMat, crowdMat});
    s->transform.SetPosition(pos);
    s->transform.SetEulerAngles({0, yaw, 0});
  }
  for (float s : {-1.0f, 1.0f}) {
    GameObject* g = kit::Drawn("Goal", MakeGoal(), {kit::Lit(Color::White()), kit::Lit(Color(1, 1, 1, 0.6f), "Textures/net")});
    g->transform.SetPosition({0, 0, s * 52.5f});
    g->transform.SetEulerAngles({0, s > 0 ? 180.0f : 0.0f, 0});
  }
}

// Both teams side by side along the halfway line, facing the camera's last point.
void LineUp(int home, int away) {
  for (int side = 0; side < 2; ++side) {
    int team = side == 0 ? home : away;
    const KitDesc& k = Team(team).kit;
    for (int i = 0; i < 6; ++i) {
      auto f = kit::MakeFigure(side == 0 ? "Home" : "Away", "Kits/team_" + std::to_string(team), k.shorts, k.socks,
                               kSkinTones[size_t((i + side) % 6)], kHairColours[size_t(i % 6)], FieldPlayerController());
      float x = (side == 0 ? -1.0f : 1.0f) * (1.2f + float(i) * 1.1f);
      f.root->transform.SetPosition({x, 0, 0});
      f.root->transform.SetEulerAngles({0, 180, 0});
    }
  }
}

}  // namespace

void BuildCutSceneStage() {
  eng::Time::timeScale = 1;
  int player = eng::PlayerPrefs::GetInt("flag_player_no"), opponent = eng::PlayerPrefs::GetInt("flag_oplayer_no");
  bool firstHalf = eng::PlayerPrefs::GetString("isHalfTime") == "False";
  int home = CheckedIndex(firstHalf ? player : opponent, kTeamCount, "flag_player_no");
  int away = CheckedIndex(firstHalf ? opponent : player, kTeamCount, "flag_oplayer_no");
  Ground();
  LineUp(home, away);

  GameObject* camGo = GameObject::Create("MainCamera");
  camGo->tag = "MainCamera";
  camGo->transform.SetPosition({-40, 28, -70});
  camGo->transform.LookAt(Vec3(0, 0, 0));
  auto* cam = camGo->AddComponent<eng::Camera>();
  cam->fieldOfView = 50;
  auto* fly = camGo->AddComponent<IntroCameraAnim>();
  fly->AnimationTime = kFlight;
  // Over the corner, along the stand, down to the teams at the halfway line.
  const Vec3 points[] = {{-20, 24, -60}, {20, 18, -45}, {30, 10, -20}, {12, 4, -11}, {0, 2.2f, -8}};
  for (int i = 0; i < 5; ++i) {
    GameObject* p = kit::Marker("CameraPoint" + std::to_string(i), points[i]);
    fly->CameraPath.push_back(&p->transform);
  }
  auto* sm = GameObject::Create("SoundManager")->AddComponent<Sound_Manager>();
  sm->CollectAllAudiosources = true;
  sm->UseDefaultClips();

  ui::Canvas* canvas = ui::Canvas::Create("Canvas");
  eng::Transform* root = &canvas->gameObject->transform;
  ui::Image* banner = Card(root, "Banner", {0.5f, 1}, {0, -110}, {1400, 170}, Color(0.02f, 0.05f, 0.14f, 0.85f));
  eng::Transform* B = &banner->gameObject->transform;
  auto* handler = canvas->gameObject->AddComponent<CutSceneHandler>();
  handler->flage = uikit::FlagTable();
  handler->name_flages = uikit::NameTable();
  handler->sp_Pflage = Picture(B, "HomeFlag", "Flags/0", {0, 0.5f}, {120, 0}, {170, 106});
  handler->text_player = Label(B, "HomeName", "", 50, {0, 0.5f}, {400, 0}, {380, 80});
  Label(B, "Versus", "VS", 70, {0.5f, 0.5f}, {0, 0}, {160, 100}, colour::Gold);
  handler->text_oplayer = Label(B, "AwayName", "", 50, {1, 0.5f}, {-400, 0}, {380, 80});
  handler->sp_oflage = Picture(B, "AwayFlag", "Flags/0", {1, 0.5f}, {-120, 0}, {170, 106});
  auto* timeline = GameObject::Create("CutScene")->AddComponent<CutSceneTimeline>();
  timeline->duration = kFlight + 0.5f;
  handler->CutScene = timeline;
  handler->LoadingScreen = BuildCutSceneLoader(root)->gameObject;
}

}  // namespace game

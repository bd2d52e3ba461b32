#include "game/scenes/CutSceneStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
#include "game/scenes/StadiumKit.h"
#include "game/state/GameValues.h"
#include "game/state/Launch.h"
#include "game/state/PrefKeys.h"

namespace game {

namespace ui = eng::ui;
using eng::Color;
using eng::GameObject;
using eng::Vec3;
using namespace menu;

namespace {

constexpr float kFlight = 6;  // seconds of the camera flight and of the whole cut-scene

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
  int player = eng::PlayerPrefs::GetInt(keys::kFlagPlayerNo), opponent = eng::PlayerPrefs::GetInt(keys::kFlagOplayerNo);
  bool firstHalf = Launch::IsFirstHalf();
  int home = CheckedIndex(firstHalf ? player : opponent, kTeamCount, keys::kFlagPlayerNo);
  int away = CheckedIndex(firstHalf ? opponent : player, kTeamCount, keys::kFlagOplayerNo);
  // The match's own stadium, so the flight shows the ground the teams will play in.
  stadium::Lighting();
  stadium::Pitch();
  stadium::AdBoards();
  stadium::Stands();
  stadium::Goal("GoalUser", -1);
  stadium::Goal("GoalComputer", 1);
  LineUp(home, away);

  GameObject* camGo = GameObject::Create("MainCamera");
  camGo->tag = "MainCamera";
  camGo->transform.SetPosition({-36, 22, -56});
  camGo->transform.LookAt(Vec3(0, 0, 0));
  auto* cam = camGo->AddComponent<eng::Camera>();
  cam->fieldOfView = 50;
  auto* fly = camGo->AddComponent<IntroCameraAnim>();
  fly->AnimationTime = kFlight;
  // From above the corner flag, across the stand behind the goal, down in front of the teams at the
  // halfway line; the last leg points straight at the line-up so the flight ends facing both teams.
  const Vec3 points[] = {{-22, 18, -46}, {0, 15, -42}, {18, 11, -30}, {12, 5, -20}, {0, 2.2f, -14}, {0, 1.9f, -9}};
  for (int i = 0; i < 6; ++i) {
    GameObject* p = kit::Marker("CameraPoint" + std::to_string(i), points[i]);
    fly->CameraPath.push_back(&p->transform);
  }
  auto* sm = GameObject::Create("SoundManager")->AddComponent<Sound_Manager>();
  sm->CollectAllAudiosources = true;
  sm->UseDefaultClips();

  ui::Canvas* canvas = ui::Canvas::Create("Canvas");
  canvas->fitInside = true;  // every button on screen at any window shape
  eng::Transform* root = &canvas->gameObject->transform;
  ui::Image* banner = Card(root, "Banner", {0.5f, 1}, {0, -110}, {1400, 170}, Color(0.02f, 0.05f, 0.14f, 0.85f));
  eng::Transform* B = &banner->gameObject->transform;
  auto* handler = canvas->gameObject->AddComponent<CutSceneHandler>();
  handler->flage = uikit::FlagTable();
  handler->name_flages = uikit::NameTable();
  // Home flag and name on the left, away on the right, "VS" between them.
  constexpr eng::Vec2 mid{0.5f, 0.5f};
  handler->sp_Pflage = Picture(B, "HomeFlag", "Flags/0", mid, {-580, 0}, {170, 106});
  handler->text_player = Label(B, "HomeName", "", 50, mid, {-300, 0}, {360, 80});
  Label(B, "Versus", "VS", 70, mid, {0, 0}, {160, 100}, colour::Gold);
  handler->text_oplayer = Label(B, "AwayName", "", 50, mid, {300, 0}, {360, 80});
  handler->sp_oflage = Picture(B, "AwayFlag", "Flags/0", mid, {580, 0}, {170, 106});
  auto* timeline = GameObject::Create("CutScene")->AddComponent<CutSceneTimeline>();
  timeline->duration = kFlight + 0.5f;
  handler->CutScene = timeline;
  handler->LoadingScreen = BuildCutSceneLoader(root)->gameObject;
}

}  // namespace game

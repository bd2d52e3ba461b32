#include "game/scenes/MenuScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/assets/MenuArt.h"
#include "game/assets/Meshes.h"
#include "game/assets/Teams.h"
#include "game/audio/Sound_Manager.h"
#include "game/career/ClothChange.h"
#include "game/frontend/MainManager.h"
#include "game/frontend/MainMenuHandler.h"
#include "game/loading/LoadingManager.h"
#include "game/match/MatchAnimations.h"
#include "game/scenes/LoadingScreens.h"
#include "game/scenes/MenuCareerScreens.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/MenuScreens.h"
#include "game/scenes/SceneKit.h"
#include "game/state/GameValues.h"
#include "game/state/PrefKeys.h"

namespace game {

namespace ui = eng::ui;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
using namespace menu;

namespace {

constexpr eng::Vec2 C{0.5f, 0.5f};

// The camera, a backdrop wall far behind the stage, light, and the figure that
// wears the kit on the kit screen (it stands in the right part of the view).
GameObject* Stage3D() {
  GameObject* camGo = GameObject::Create("MainCamera");
  camGo->tag = "MainCamera";
  camGo->transform.SetPosition({0, 1.1f, -6});
  camGo->transform.LookAt(Vec3(0, 1.0f, 0));
  auto* cam = camGo->AddComponent<eng::Camera>();
  cam->clearFlags = eng::CameraClearFlags::SolidColor;
  cam->backgroundColor = colour::Ink;
  cam->fieldOfView = 40;
  // The stadium picture on a wall wide enough for any window shape.
  constexpr float kWallW = 50, kWallH = 28.2f, kDistance = 36;
  auto picture = kit::Unlit(eng::Color::White(), kMenuBackdrop);
  picture->mainTextureScale = {1, -1};  // the plane stands up facing the camera; the picture the right way up
  picture->mainTextureOffset = {0, 1};
  GameObject* wall = kit::Drawn("Backdrop", MakePlane(kWallW, kWallH), {picture});
  wall->transform.SetPosition({0, 1.0f, 30});
  wall->transform.SetEulerAngles({-90, 0, 0});
  // Wider windows than 16:9 see more of the wall's plane: grow it (in shape) until it covers the view.
  float seenH = 2 * kDistance * std::tan(eng::kDeg2Rad * cam->fieldOfView / 2);
  float aspect = eng::Screen::height > 0 ? float(eng::Screen::width) / float(eng::Screen::height) : 16.0f / 9;
  float grow = std::max({1.0f, seenH / kWallH, seenH * aspect / kWallW});
  wall->transform.SetLocalScale({grow, 1, grow});
  GameObject* sun = GameObject::Create("Light");
  sun->transform.SetEulerAngles({35, 20, 0});
  sun->AddComponent<eng::Light>();

  int team = CheckedIndex(GameValues::SelectedTeam, kTeamCount, keys::kFlagPlayerNo);
  const KitDesc& k = ShopKit(CheckedIndex(GameValues::PlayerUniform, kKitCount, keys::kPlayerUniform));
  auto f = kit::MakeFigure("Player", "Kits/shop_" + std::to_string(GameValues::PlayerUniform), k.shorts, k.socks,
                           kSkinTones[size_t(team % 6)], kHairColours[size_t(team % 6)], FieldPlayerController());
  f.root->transform.SetPosition({2.1f, -0.1f, 0});
  f.root->transform.SetEulerAngles({0, 200, 0});
  f.root->SetActive(false);
  return f.root;
}

// A screen of the career (its layer and back button here, its contents from the career builders).
GameObject* CareerScreen(Transform* root, const char* name, const char* backOp, eng::bindings::Args backArgs,
                         void (*content)(Transform*, MainManager*), MainManager* m) {
  GameObject* s = Screen(root, name);
  content(&s->transform, m);
  Button(&s->transform, "Back", "BACK", backOp, std::move(backArgs), {0, 0}, {200, 90}, {300, 100}, Style::Plain);
  return s;
}

}  // namespace

void BuildMainMenu() {
  eng::Time::timeScale = 1;
  GameObject* player = Stage3D();
  auto* sm = GameObject::Create("SoundManager")->AddComponent<Sound_Manager>();
  sm->UseDefaultClips();

  ui::Canvas* canvas = ui::Canvas::Create("Canvas");
  canvas->fitInside = true;  // every button on screen at any window shape
  Transform* root = &canvas->gameObject->transform;
  GameObject* holder = GameObject::Create("MainManager");
  auto* m = holder->AddComponent<MainManager>();
  m->Player = player;
  // The preview figure wears the selected kit, or the one looked at in the shop.
  auto* cloth = player->AddComponent<ClothChange>();
  m->PlayerClothChange = [cloth](int id) { cloth->ChangeCloth(id); };

  // Screens, back to front.
  MainScreen(root, m);
  ModeScreen(root, m);
  TeamScreen(root, m);
  MatchViewScreen(root, m);
  FormationScreen(root, m);
  KitScreen(root, m);
  BallScreen(root, m);
  m->TournamentScreen = CareerScreen(root, "TournamentScreen", "MainManager.OpenTournamentScreen", {"false"},
                                     TournamentContent, m);
  m->TournamentMatchScreen = CareerScreen(root, "TournamentMatchScreen", "MainManager.OpenTournamentMatchScreen",
                                          {"false"}, TournamentMatchContent, m);
  m->ChallangeScreen =
      CareerScreen(root, "ChallangeScreen", "MainManager.OpenChallangeScreen", {"false"}, ChallengeContent, m);
  UpgradeScreen(root, m);
  SettingsScreen(root, m);
  StatsScreen(root, m);
  m->ShopScreen = CareerScreen(root, "ShopScreen", "MainManager.Openshop", {"false"}, ShopContent, m);
  TopBar(root, m);

  // The mode locks: the challenges open at shoot-out level 2, the tournament at level 3.
  auto* handler = holder->AddComponent<MainMenuHandler>();
  handler->ModePanal = m->PlayModeScreen;
  auto lock = [&](const char* card, const char* text) {
    Transform* c = root;
    for (Transform* ch : m->PlayModeScreen->transform.children())
      if (ch->gameObject->name == card) c = ch;
    // The padlock sits in the card's top corner and the reason between the
    // description and PLAY, so the title and description still read under the shade.
    ui::Image* cover = Card(c, "Lock", C, {0, 0}, {390, 560}, eng::Color(0, 0, 0, 0.55f));
    Picture(&cover->gameObject->transform, "Padlock", kMenuLock, C, {150, 250}, {84, 84});
    Label(&cover->gameObject->transform, "Why", text, 30, C, {0, -72}, {340, 56}, colour::Gold)->bestFit = false;
    return cover->gameObject;
  };
  handler->FreeModeLock.push_back(lock("ChallengesCard", "Reach penalty level 2"));
  handler->TournamentLock.push_back(lock("TournamentCard", "Reach penalty level 3"));

  Profile(root, &m->MainMenuScreen->transform);
  Popups(root);
  LoadingManager* loader = BuildLoadingOverlay(root);
  m->LoadingScreen = loader->gameObject;
  ExitToast(root, m->MainMenuScreen);
}

}  // namespace game

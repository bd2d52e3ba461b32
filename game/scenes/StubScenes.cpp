#include "game/scenes/StubScenes.h"

#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/assets/Teams.h"
#include "game/state/GameValues.h"
#include "game/state/Launch.h"

namespace game {

namespace ui = eng::ui;
using eng::PlayerPrefs;

namespace {

// Loads a scene after a delay (real time, so a stopped clock cannot hold it).
struct LoadAfter : eng::Component {
  std::string scene;
  float seconds = 1;
  double started = 0;
  bool done = false;
  void Start() override { started = eng::Time::unscaledTime; }
  void Update() override {
    if (!done && eng::Time::unscaledTime - started >= seconds) {
      done = true;
      eng::Engine::Get().scenes.LoadScene(scene);
    }
  }
};

ui::Canvas* Stage(const std::string& title, eng::Color background) {
  eng::Time::timeScale = 1;
  auto* camGo = eng::GameObject::Create("StageCamera");
  auto* cam = camGo->AddComponent<eng::Camera>();
  cam->clearFlags = eng::CameraClearFlags::SolidColor;
  cam->backgroundColor = background;
  ui::Canvas* canvas = ui::Canvas::Create("Canvas");
  ui::Text* t = ui::Text::Create(&canvas->gameObject->transform, "Title", title, 96);
  ui::RectTransform::Of(t->gameObject)->SetRect({0.5f, 0.5f}, {0, 250}, {1600, 160});
  t->outlineWidth = 4;
  return canvas;
}

}  // namespace

void StartQuickMatch() {
  // A random opponent other than the player's own team.
  int own = CheckedIndex(GameValues::SelectedTeam, kTeamCount, keys::kFlagPlayerNo);
  int opp = eng::Random::Range(0, kTeamCount - 1);
  if (opp >= own) ++opp;
  Launch::QuickMatch(own, opp);
  GameValues::Save();
  eng::Engine::Get().scenes.LoadScene("GamePlay");
}

void BuildStartScene() {
  ui::Canvas* c = Stage("SOCCER", eng::Color::Rgb8(16, 60, 30));
  auto* go = eng::GameObject::Create("QuickMatchLauncher");
  struct Launch : eng::Component {
    bool done = false;
    void Update() override {
      if (!done) {
        done = true;
        StartQuickMatch();
      }
    }
  };
  go->AddComponent<Launch>();
  (void)c;
}

void BuildMenuStage() {
  GameValues::LoadValues();  // the main menu reloads the saved record each time
  ui::Canvas* c = Stage("MAIN MENU", eng::Color::Rgb8(14, 40, 80));
  auto* holder = eng::GameObject::Create("MenuStage");
  struct Ops : eng::Component {
    void Awake() override { eng::bindings::Bind("MainManager.StartQuickMatch", [] { StartQuickMatch(); }, this); }
  };
  holder->AddComponent<Ops>();
  ui::Button* b = ui::Button::Create(&c->gameObject->transform, "QuickMatch", "QUICK MATCH", "MainManager.StartQuickMatch");
  ui::RectTransform::Of(b->gameObject)->SetRect({0.5f, 0.5f}, {0, 0}, {520, 130});
}

void BuildCutSceneStage() {
  ui::Canvas* c = Stage("KICK-OFF", eng::Color::Rgb8(10, 30, 20));
  auto* go = eng::GameObject::Create("CutScene");
  auto* l = go->AddComponent<LoadAfter>();
  l->scene = "GamePlay";
  l->seconds = 1.0f;
  (void)c;
}

void BuildPenaltyStage() {
  ui::Canvas* c = Stage("PENALTY SHOOT-OUT", eng::Color::Rgb8(40, 20, 60));
  ui::Button* b = ui::Button::Create(&c->gameObject->transform, "Back", "BACK", "MainManager.BackToMenu");
  ui::RectTransform::Of(b->gameObject)->SetRect({0.5f, 0.5f}, {0, -100}, {400, 120});
  auto* holder = eng::GameObject::Create("PenaltyStage");
  struct Ops : eng::Component {
    void Awake() override {
      eng::bindings::Bind("MainManager.BackToMenu", [] { eng::Engine::Get().scenes.LoadScene(1); }, this);
    }
  };
  holder->AddComponent<Ops>();
}

}  // namespace game

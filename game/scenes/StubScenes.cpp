/*
 * Builds a bare stage, with a one-colour camera, a canvas and a large title, and puts a single
 * Back button on it. The button knows its action only by name; a small component on a separate
 * object binds that name to loading scene 1.
 */
#include "game/scenes/StubScenes.h"

#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace ui = eng::ui;

namespace {

ui::Canvas* Stage(const std::string& title, eng::Color background) {
  // Whoever calls this gets time running at normal speed, whatever the scene before had set.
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

void BuildPenaltyStage() {
  ui::Canvas* c = Stage("PENALTY SHOOT-OUT", eng::Color::Rgb8(40, 20, 60));
  ui::Button* b = ui::Button::Create(&c->gameObject->transform, "Back", "BACK", "MainManager.BackToMenu");
  ui::RectTransform::Of(b->gameObject)->SetRect({0.5f, 0.5f}, {0, -100}, {400, 120});
  auto* holder = eng::GameObject::Create("PenaltyStage");
  struct Ops : eng::Component {
    void Awake() override {
      // The name must match the button's text exactly, since the string is the only link between
      // the two.
      eng::bindings::Bind("MainManager.BackToMenu", [] { eng::Engine::Get().scenes.LoadScene(1); }, this);
    }
  };
  holder->AddComponent<Ops>();
}

}  // namespace game

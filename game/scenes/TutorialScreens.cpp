#include "game/scenes/TutorialScreens.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/loading/Tutorial.h"
#include "game/scenes/MenuKit.h"

namespace game {

namespace ui = eng::ui;
using namespace menu;

namespace {

struct Lesson {
  const char* title;
  const char* body;
  eng::Vec2 ring;  // where on the screen the control sits (anchor), for a highlight ring
};

Tutorial* Build(eng::Transform* root, const char* name, const std::vector<Lesson>& lessons) {
  // The tutorial runs on an object that stays active; its screens share the panel under it.
  eng::GameObject* holder = eng::GameObject::Create(name, root);
  ui::RectTransform::Of(holder)->StretchToParent();
  auto* t = holder->AddComponent<Tutorial>();
  ui::Panel* panel = ui::Panel::Create(&holder->transform, "Panel", Color(0, 0, 0, 0.45f));
  int i = 0;
  for (const Lesson& l : lessons) {
    eng::GameObject* screen = eng::GameObject::Create("Screen" + std::to_string(i++), &panel->gameObject->transform);
    ui::RectTransform::Of(screen)->StretchToParent();
    ui::Image* ring = Picture(&screen->transform, "Ring", "UI/circle", l.ring, {0, 0}, {300, 300});
    ring->color = Color(1, 0.85f, 0.2f, 0.45f);
    ui::Image* card = Card(&screen->transform, "Card", {0.5f, 0.5f}, {0, 60}, {1100, 480});
    eng::Transform* C = &card->gameObject->transform;
    Label(C, "Title", l.title, 60, {0.5f, 1}, {0, -70}, {1000, 90}, colour::Gold);
    ui::Text* body = Label(C, "Body", l.body, 38, {0.5f, 0.5f}, {0, 10}, {980, 200});
    body->bestFit = false;
    Button(C, "Close", i == int(lessons.size()) ? "LET'S PLAY" : "GOT IT", "Tutorial.Close", {}, {0.5f, 0},
           {0, 90}, {380, 110}, Style::Accent);
    screen->SetActive(false);
    t->TutorialScreens.push_back(screen);
  }
  panel->gameObject->SetActive(false);
  return t;
}

}  // namespace

Tutorial* BuildMatchTutorial(eng::Transform* root) {
  Tutorial* t = Build(root, "MatchTutorial",
                      {{"RUN", "Drag the stick at the bottom left to run with the ball. Keys: the arrow keys or WASD.",
                        {0.12f, 0.2f}},
                       {"PASS AND SHOOT",
                        "Tap PASS to play the ball to a team-mate (Space). Hold SHOOT for a harder shot (K).",
                        {0.88f, 0.2f}},
                       {"PAUSE", "The pause button at the top stops the match (P or Escape).", {0.95f, 0.92f}}});
  t->MatchTutorial = true;
  return t;
}

Tutorial* BuildPenaltyTutorial(eng::Transform* root) {
  Tutorial* t = Build(root, "PenaltyTutorial",
                      {{"SHOOT", "Swipe the ball towards the goal: the longer and faster the swipe, the harder the kick.",
                        {0.5f, 0.2f}},
                       {"KEEP GOAL", "When the computer shoots, dive with the LEFT and RIGHT buttons (or the arrow keys).",
                        {0.5f, 0.15f}}});
  t->PaneltyTutorial = true;
  return t;
}

}  // namespace game

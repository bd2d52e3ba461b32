#include "game/scenes/TutorialScreens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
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
  std::vector<const char*> targets;  // the controls it is about, by path under the canvas, each ringed
  eng::Vec2 fallback;                // where to ring when there is no such control (a spot on the screen)
};

// A highlight ring laid over `target`'s rectangle (same anchors, pivot and place, a little bigger), so it
// sits on the control at any window shape; without the control, centred on `fallback` of the screen.
void Ring(eng::Transform* screen, const eng::Transform* root, const char* target, eng::Vec2 fallback) {
  ui::Image* ring = ui::Image::Create(screen, "Ring", Color(1, 0.85f, 0.2f, 0.45f), {300, 300});
  ring->SetPicture("UI/circle");
  ring->preserveAspect = true;
  ring->raycastTarget = false;
  auto* rt = ring->rectTransform();
  eng::Transform* control = target ? root->Find(target) : nullptr;
  auto* of = control ? control->gameObject->GetComponent<ui::RectTransform>() : nullptr;
  if (!of) {
    rt->SetRect(fallback, fallback, {0.5f, 0.5f}, {0, 0}, {300, 300});
    return;
  }
  float side = std::max(of->sizeDelta.x, of->sizeDelta.y) * 1.3f;
  rt->SetRect(of->anchorMin, of->anchorMax, of->pivot, of->anchoredPosition, {side, side});
  // Grown about the control's centre, not its pivot.
  rt->anchoredPosition += (of->pivot - eng::Vec2(0.5f, 0.5f)) * (side - of->sizeDelta);
}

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
    if (l.targets.empty()) Ring(&screen->transform, root, nullptr, l.fallback);
    for (const char* target : l.targets) Ring(&screen->transform, root, target, l.fallback);
    ui::Image* card = Card(&screen->transform, "Card", {0.5f, 0.5f}, {0, 60}, {1100, 520});
    eng::Transform* C = &card->gameObject->transform;
    Label(C, "Title", l.title, 60, {0.5f, 1}, {0, -70}, {1000, 90}, colour::Gold);
    ui::Text* body = Label(C, "Body", l.body, 38, {0.5f, 0.5f}, {0, 30}, {980, 200});
    body->bestFit = false;
    Button(C, "Close", i == int(lessons.size()) ? "LET'S PLAY" : "GOT IT", "Tutorial.Close", {}, {0.5f, 0},
           {0, 50}, {380, 110}, Style::Accent)
        ->preferFocus = true;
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
                        {"Controls/Stick"}, {0.14f, 0.25f}},
                       {"PASS AND SHOOT",
                        "Tap PASS to play the ball to a team-mate (Space or J). Hold SHOOT for a harder shot (K).",
                        {"Controls/Pass", "Controls/Shoot"}, {0.85f, 0.25f}},
                       {"PAUSE", "The pause button stops the match (P, Q or Escape).", {"Controls/Pause"},
                        {0.93f, 0.5f}}});
  t->MatchTutorial = true;
  return t;
}

Tutorial* BuildPenaltyTutorial(eng::Transform* root) {
  Tutorial* t = Build(root, "PenaltyTutorial",
                      {{"SHOOT",
                        "Swipe the ball towards the goal: the longer and faster the swipe, the harder the kick. "
                        "Keys: aim with the arrow keys, kick with K or Space.",
                        {}, {0.5f, 0.3f}},
                       {"KEEP GOAL",
                        "When you keep goal, the < and > buttons come up in the bottom corners: dive with them (or the "
                        "arrow keys) as the computer shoots.",
                        {"KeeperPanel/GKLeft", "KeeperPanel/GKRight"}, {0.5f, 0.15f}}});
  t->PaneltyTutorial = true;
  return t;
}

}  // namespace game

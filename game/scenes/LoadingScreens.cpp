/*
 * Builds three loading screens from one shared layer. LoaderLayer creates the widgets and returns
 * pointers to them; each public builder then adds its own loader component to the layer, gives it
 * the widgets it drives and hides the layer. As the component sits on the layer it controls,
 * showing the layer also enables the loader.
 */
#include "game/scenes/LoadingScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/loading/CutSceneLoading.h"
#include "game/loading/LoadingManager.h"
#include "game/loading/loadmenu.h"
#include "game/scenes/MenuKit.h"

namespace game {

namespace ui = eng::ui;
using namespace menu;

namespace {

const char* const kTips[] = {
    "Tip: hold SHOOT longer for a harder shot.",
    "Tip: upgrade SPEED to win the ball back sooner.",
    "Tip: win matches to earn coins for kits and balls.",
};

// Plain pointers to widgets that belong to the scene; tap stays null unless a tap area was
// requested.
struct Layer {
  eng::GameObject* go;
  ui::Image* fill;
  ui::Text* percent;
  ui::Text* status;
  ui::Button* tap = nullptr;
};

// Backdrop, the game's name, a bar with its percentage, a status line and a tip.
Layer LoaderLayer(eng::Transform* parent, const std::string& name, const std::string& status, int tip,
                  bool tapArea = false) {
  ui::Panel* p = ui::Panel::Create(parent, name, Color(0, 0, 0, 1));
  eng::Transform* T = &p->gameObject->transform;
  Backdrop(T);
  ui::Button* tap = nullptr;
  if (tapArea) {
    // The whole screen is the tap area once loading is done (over the backdrop, under the texts); the
    // only widget on the overlay, so the keys and a controller press it too.
    tap = ui::Button::Create(T, "TapToContinue", "");
    ui::RectTransform::Of(tap->gameObject)->StretchToParent();
    // Alpha 0 hides the button's picture while leaving the button in place to be pressed.
    tap->gameObject->GetComponent<ui::Image>()->color = Color(0, 0, 0, 0);
  }
  Label(T, "Title", "VARNOLT 2021", 120, {0.5f, 0.5f}, {0, 260}, {1400, 160}, colour::Gold)->outlineWidth = 5;
  Label(T, "Subtitle", "FOOTBALL", 48, {0.5f, 0.5f}, {0, 160}, {800, 70}, Color::White());
  // The card lies over the tap area, so it must let presses through or taps on the middle of the
  // screen would be lost.
  Card(T, "BarCard", {0.5f, 0.5f}, {0, -170}, {1240, 230}, Color(0, 0, 0, 0.55f))->raycastTarget = false;
  Layer l{p->gameObject, nullptr, nullptr, nullptr, tap};
  l.fill = Bar(T, "Bar", {0.5f, 0.5f}, {0, -150}, {1100, 44}, Color::Rgb8(255, 190, 40), 0);
  l.percent = Label(T, "Percent", "0%", 40, {0.5f, 0.5f}, {0, -90}, {300, 56});
  l.status = Label(T, "Status", status, 40, {0.5f, 0.5f}, {0, -220}, {1160, 60}, colour::Muted);
  // The 3 is the length of kTips and must grow with it: with a fourth tip, index 3 would still
  // wrap to 0. A negative tip would index before the array.
  Label(T, "Tip", kTips[tip % 3], 32, {0.5f, 0}, {0, 70}, {1600, 50}, colour::Muted);
  return l;
}

}  // namespace

LoadingManager* BuildLoadingOverlay(eng::Transform* parent) {
  Layer l = LoaderLayer(parent, "LoadingScreen", "Loading... 0%", 0, true);
  l.percent->gameObject->SetActive(false);  // the status line carries the percentage here
  auto* lm = l.go->AddComponent<LoadingManager>();
  lm->loadingScreen = l.go;
  lm->fill = l.fill;
  lm->text = l.status;
  // tap is set because this builder asks for the tap area; the other two do not and must not use
  // it.
  l.tap->onClick.AddListener([lm] { lm->Tap(); });
  l.go->SetActive(false);
  return lm;
}

loadmenu* BuildFirstLoader(eng::Transform* parent) {
  Layer l = LoaderLayer(parent, "LoadingPanel", "Getting the stadium ready...", 1);
  auto* lm = l.go->AddComponent<loadmenu>();
  lm->loadingBar = l.fill;
  // The status text is not handed over, so it keeps its opening words while the bar and percentage
  // move.
  lm->Loadingpercent = l.percent;
  l.go->SetActive(false);
  return lm;
}

CutSceneLoading* BuildCutSceneLoader(eng::Transform* parent) {
  Layer l = LoaderLayer(parent, "LoadingScreen", "Players are coming out...", 2);
  auto* cl = l.go->AddComponent<CutSceneLoading>();
  cl->loadingBar = l.fill;
  cl->Loadingpercent = l.percent;
  l.go->SetActive(false);
  return cl;
}

}  // namespace game

/*
 * Sets up the first scene in order: clock, ad manager, camera, sound and canvas, then a stadium
 * backdrop, the first loader and the consent card under that canvas. A GDPRScript made last is
 * handed all three screens, and the card's buttons carry the names of its operations, so the code
 * here wires up the choice but does not decide what follows from it.
 */
#include "game/scenes/StartScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdCalls.h"
#include "game/ads/GDPRScript.h"
#include "game/ads/ShowBanner0.h"
#include "game/audio/Sound_Manager.h"
#include "game/scenes/LoadingScreens.h"
#include "game/loading/loadmenu.h"
#include "game/scenes/MenuKit.h"

namespace game {

namespace ui = eng::ui;
using namespace menu;

namespace {

constexpr const char* kConsentText =
    "We use your data to show ads that suit you and to keep this game free. You can accept, or decline and "
    "still play with ads that are not personalised. You can read how we handle your data in our privacy policy.";

eng::GameObject* ConsentPanel(eng::Transform* root) {
  eng::GameObject* panel = Screen(root, "PrivacyPanel", false);
  eng::Transform* P = &panel->transform;
  Backdrop(P);
  ui::Image* card = Card(P, "Card", {0.5f, 0.5f}, {0, 0}, {1300, 820});
  eng::Transform* C = &card->gameObject->transform;
  Label(C, "Title", "YOUR PRIVACY", 72, {0.5f, 1}, {0, -80}, {1100, 100}, colour::Gold);
  ui::Text* body = Label(C, "Body", kConsentText, 40, {0.5f, 0.5f}, {0, 90}, {1120, 300});
  body->bestFit = false;
  // The operation is passed as text, so the compiler will not notice a name that no longer
  // matches. The two answers sit at x 260 and -260: 520 apart and 420 wide, which leaves a gap of
  // 100.
  Button(C, "Accept", "ACCEPT", "GDPRScript.AcceptGdprButton", {}, {0.5f, 0}, {260, 130}, {420, 120}, Style::Accent);
  Button(C, "Decline", "DECLINE", "GDPRScript.RejectGdprButton", {}, {0.5f, 0}, {-260, 130}, {420, 120}, Style::Plain);
  Button(C, "PrivacyPolicy", "PRIVACY POLICY", "GDPRScript.PrivacyPolicyLink", {}, {0.5f, 0}, {0, 290}, {440, 80},
         Style::Secondary);
  return panel;
}

}  // namespace

void BuildStartScene() {
  // The time scale is static and outlives a scene change, so whatever the last scene left there is
  // replaced first.
  eng::Time::timeScale = 1;
  adcalls::CreateAdManager();
  auto* camGo = eng::GameObject::Create("MainCamera");
  camGo->tag = "MainCamera";
  auto* cam = camGo->AddComponent<eng::Camera>();
  cam->clearFlags = eng::CameraClearFlags::SolidColor;
  cam->backgroundColor = colour::Ink;
  auto* sm = eng::GameObject::Create("SoundManager")->AddComponent<Sound_Manager>();
  sm->UseDefaultClips();

  ui::Canvas* canvas = ui::Canvas::Create("Canvas");
  canvas->fitInside = true;  // every button on screen at any window shape
  eng::Transform* root = &canvas->gameObject->transform;
  eng::GameObject* stadium = Screen(root, "LiveStadium", false);
  Backdrop(&stadium->transform);
  loadmenu* loader = BuildFirstLoader(root);
  // The main banner comes with the first loader, never over the consent question.
  loader->gameObject->AddComponent<ShowBanner0>();
  eng::GameObject* consent = ConsentPanel(root);

  auto* gdpr = eng::GameObject::Create("GDPR")->AddComponent<GDPRScript>();
  // These are set after AddComponent has returned, so nothing that runs inside that call can use
  // them yet. LoadingPanel is the same object that carries the banner component.
  gdpr->PrivacyPanel = consent;
  gdpr->LoadingPanel = loader->gameObject;
  gdpr->LiveStadium = stadium;
}

}  // namespace game

/*
 * Builds the whole match canvas: scoreboard, shot-power bar, touch controls, pause window,
 * half-time and end panels, replay overlay, goal banner and loader. BuildMatchHud creates the
 * widgets and wires them to three places: PauseScript on the canvas, a Next_half on each result
 * panel, and the returned MatchHud, through which the caller shows and hides the larger pieces.
 * The shot bar is driven through the Sphere, which receives its textures and material here.
 * Widgets created later lie over earlier ones, so the order of the sections matters.
 */
#include "game/scenes/MatchHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenControls.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/assets/Teams.h"
#include "game/match/Sphere.h"
#include "game/matchflow/Next_half.h"
#include "game/matchflow/PauseScript.h"
#include "game/scenes/UiKit.h"
#include "game/loading/LoadingManager.h"
#include "game/scenes/LoadingScreens.h"
#include "game/scenes/TutorialScreens.h"

namespace game {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
namespace ui = eng::ui;
using uikit::Box;
using uikit::Button;
using uikit::CodeTable;
using uikit::Flag;
using uikit::FlagTable;
using uikit::Label;
using uikit::NameTable;

namespace {

// Hides its object a while after it is shown (banners, transitions), in real time.
struct AutoHide : eng::Component {
  float seconds = 1.5f;
  // Overwritten on every activation, so each showing gets its full time.
  double shownAt = -1;
  void OnEnable() override { shownAt = eng::Time::unscaledTime; }
  void Update() override {
    // Unscaled time keeps this running while timeScale is 0. Shown at 10.0 with 1.6 seconds, the
    // object goes off in the first update after 11.6. Hiding it also stops this Update until the
    // next showing.
    if (eng::Time::unscaledTime - shownAt > seconds) gameObject->SetActive(false);
  }
};

// Shows the shot-power bar's current picture (the ball controller swaps the
// material's texture per level) and only while a level is showing.
struct ShotBarView : eng::Component {
  Sphere* sphere = nullptr;
  ui::Image* image = nullptr;
  // Runs after the frame's Update calls, so a level changed during this frame is shown in the same
  // frame.
  void LateUpdate() override {
    if (!sphere || !image || !sphere->shoot_plan) return;
    image->SetPicture(sphere->shoot_plan->mainTexture);
    // Hidden through alpha, not SetActive: this component sits on the bar's own object, and
    // switching that off would stop LateUpdate, so the bar could never come back.
    image->color = Color(1, 1, 1, sphere->shoot_power > 0 ? 1.0f : 0.0f);
  }
};

// The shot-power bar's pictures: an empty frame, then fuller bars from green to red.
std::vector<std::shared_ptr<eng::Texture>> ShotBarTextures() {
  // The index in the returned list is the power level: 0 is the empty frame and 10 the full bar.
  std::vector<std::shared_ptr<eng::Texture>> out;
  const int levels = 11, w = 256, h = 32;
  for (int l = 0; l < levels; ++l) {
    eng::Image img(w, h, Color(0, 0, 0, 0.55f));
    img.FillRect(0, 0, w, 3, Color::White());
    img.FillRect(0, h - 3, w, 3, Color::White());
    img.FillRect(0, 0, 3, h, Color::White());
    img.FillRect(w - 3, 0, 3, h, Color::White());
    // The inside is 248 pixels wide: the 3-pixel frame plus a 1-pixel gap on each side takes 8
    // from 256. Multiplying before the integer division keeps the steps even: level 1 fills 24,
    // level 5 fills 124 and level 10 all 248.
    int fill = (w - 8) * l / (levels - 1);
    for (int x = 0; x < fill; ++x) {
      // Colour depends on the position along the full bar, not on the current fill, so a short bar
      // is the left part of a longer one. At t = 0 it is green, at 0.5 red and green are both
      // full, which gives yellow, and towards 1 the green fades out to leave red.
      float t = float(x) / float(w - 8);
      img.FillRect(4 + x, 4, 1, h - 8, Color(std::min(1.0f, 2 * t), std::min(1.0f, 2 * (1 - t)), 0.1f));
    }
    out.push_back(eng::Texture::FromImage(std::move(img), "ShotBar" + std::to_string(l)));
  }
  return out;
}

// A results header: both flags and names with the score between them.
void Header(Transform* panel, Next_half* nh, int userTeam, int computerTeam, float y) {
  // Fills the Next_half with everything it needs to redraw the header later; the flags and names
  // set here are the starting picture and both scores start at "0". The dash is not stored because
  // it does not change. With y = 130 the names land at 30, below their flags.
  nh->Player_flage = Flag(panel, "PlayerFlag", userTeam, {0.5f, 0.5f}, {-420, y}, {200, 125});
  nh->oplayer_flage = Flag(panel, "OpponentFlag", computerTeam, {0.5f, 0.5f}, {420, y}, {200, 125});
  nh->player_text = Label(panel, "PlayerName", TeamName(userTeam), 40, {0.5f, 0.5f}, {-420, y - 100}, {360, 60});
  nh->oplayer_text = Label(panel, "OpponentName", TeamName(computerTeam), 40, {0.5f, 0.5f}, {420, y - 100}, {360, 60});
  nh->Score_player = Label(panel, "PlayerScore", "0", 110, {0.5f, 0.5f}, {-110, y}, {160, 140});
  nh->Score_oponent = Label(panel, "OpponentScore", "0", 110, {0.5f, 0.5f}, {110, y}, {160, 140});
  Label(panel, "Dash", "-", 90, {0.5f, 0.5f}, {0, y}, {60, 140});
  nh->flage = FlagTable();
  nh->country = NameTable();
}

// The controls page over the pause window: every action with its keys and
// its controller buttons, and a way back. Opaque: the pause window's own words
// and buttons must not read through it.
GameObject* BuildControlsPage(Transform* pauseWindow) {
  // A child of the pause window, so closing that window hides this page as well.
  ui::Panel* page = ui::Panel::Create(pauseWindow, "ControlsPage", Color(0.02f, 0.05f, 0.12f, 1));
  Transform* C = &page->gameObject->transform;
  Label(C, "Title", "CONTROLS", 80, {0.5f, 0.5f}, {0, 410}, {900, 110}, Color::Rgb8(255, 226, 90));
  struct Row {
    const char* action;
    const char* keys;
    const char* pad;
  };
  const Row rows[] = {
      {"", "KEYBOARD", "CONTROLLER"},
      {"Run", "Arrows / WASD", "Left stick / D-pad"},
      {"Pass", "Space / J", "A"},
      {"Shoot (hold for power)", "K", "X / B"},
      {"Pause and resume", "P / Q / Escape", "Start"},
      {"Menus: move, press, back", "Arrows, Return, Escape", "D-pad, A, B"},
      {"Full screen", "F11", ""},
  };
  // Seven rows, 88 apart, run from 290 down to -238. An eighth would land at -326, close to the
  // Back button at -380.
  float y = 290;
  for (const Row& r : rows) {
    // An empty action marks the heading row, which gets the blue colour and the object name
    // "Heading" in place of an empty one.
    Color c = r.action[0] ? Color::White() : Color::Rgb8(150, 200, 255);
    std::string n = r.action[0] ? r.action : "Heading";
    ui::Text* a = Label(C, n, r.action, 40, {0.5f, 0.5f}, {-470, y}, {560, 64}, c);
    a->alignment = ui::TextAnchor::MiddleLeft;
    Label(C, n + "Keys", r.keys, 40, {0.5f, 0.5f}, {150, y}, {520, 64}, c);
    Label(C, n + "Pad", r.pad, 40, {0.5f, 0.5f}, {600, y}, {420, 64}, c);
    y -= 88;
  }
  ui::Button* back = Button(C, "Back", "BACK", "PauseScript.CloseControls", {0.5f, 0.5f}, {0, -380});
  // cancel lets Escape press the button and preferFocus lets Return do so, as on the skip buttons
  // below.
  back->cancel = back->preferFocus = true;
  page->gameObject->SetActive(false);
  return page->gameObject;
}

}  // namespace

// The sphere must not be null: it is written to without a check. Both team numbers go straight to
// the flag, name and code lookups, so they have to be valid team indexes.
MatchHud BuildMatchHud(int userTeam, int computerTeam, Sphere* sphere) {
  MatchHud h;
  ui::Canvas* canvas = ui::Canvas::Create("Canvas");
  h.canvas = canvas->gameObject;
  Transform* root = &canvas->gameObject->transform;
  auto* pause = canvas->gameObject->AddComponent<PauseScript>();
  pause->flage = FlagTable();
  pause->name_flages = NameTable();

  // ---- Heads-up display ------------------------------------------------------
  GameObject* hud = GameObject::Create("HUD", root);
  ui::RectTransform::Of(hud)->StretchToParent();
  h.hud = hud;
  Transform* H = &hud->transform;
  // Anchored to the top centre, so the score bar and its texts keep their distance from the upper
  // edge. The left and right halves mirror each other: flags at ±390, codes at ±255, scores at
  // ±110, with the clock in the middle.
  Box(H, "ScoreBar", Color(0.05f, 0.08f, 0.16f, 0.82f), {0.5f, 1}, {0, -20}, {900, 96});
  pause->sp_Pflage = Flag(H, "LeftFlag", userTeam, {0.5f, 1}, {-390, -20}, {96, 60});
  pause->text_player = Label(H, "LeftName", TeamCode(userTeam), 40, {0.5f, 1}, {-255, -20}, {170, 70});
  pause->score_player = Label(H, "LeftScore", "0", 56, {0.5f, 1}, {-110, -20}, {90, 80});
  pause->Text_time = Label(H, "Clock", "00.00", 44, {0.5f, 1}, {0, -20}, {150, 70}, Color::Rgb8(255, 226, 90));
  pause->score_oplayer = Label(H, "RightScore", "0", 56, {0.5f, 1}, {110, -20}, {90, 80});
  pause->text_oplayer = Label(H, "RightName", TeamCode(computerTeam), 40, {0.5f, 1}, {255, -20}, {170, 70});
  pause->sp_oflage = Flag(H, "RightFlag", computerTeam, {0.5f, 1}, {390, -20}, {96, 60});
  // Team codes on the bar; the full names appear on the panels.
  pause->short_names = CodeTable();

  // Shot-power bar above the controls.
  ui::Image* bar = Box(H, "ShotPower", Color(1, 1, 1, 0), {0.5f, 0}, {0, 40}, {420, 52});
  // The textures must be in place before the material is made, since it starts on number 0, the
  // empty frame. ShotBarView reads this same material, so replacing a texture on it is enough to
  // change the bar.
  sphere->shoot_texture = ShotBarTextures();
  sphere->shoot_plan = eng::Material::Create("Unlit/Transparent", Color::White(), sphere->shoot_texture[0]);
  auto* view = bar->gameObject->AddComponent<ShotBarView>();
  view->sphere = sphere;
  view->image = bar;

  // ---- On-screen controls ------------------------------------------------------
  ui::OnScreenControls* controls = ui::OnScreenControls::Create(root, "Controls");
  h.controls = {controls->gameObject};  // its pause button opens the pause window

  // ---- Pause window -----------------------------------------------------------------
  ui::Panel* pw = ui::Panel::Create(root, "PauseWindow", Color(0, 0, 0, 0.72f));
  pause->pauseWindow = pw->gameObject;
  Transform* P = &pw->gameObject->transform;
  Label(P, "Title", "PAUSED", 80, {0.5f, 0.5f}, {0, 330}, {800, 110});
  pause->p.player_flage = Flag(P, "PlayerFlag", userTeam, {0.5f, 0.5f}, {-420, 150}, {200, 125});
  pause->p.oppoent_flage = Flag(P, "OpponentFlag", computerTeam, {0.5f, 0.5f}, {420, 150}, {200, 125});
  pause->p.player_txt = Label(P, "PlayerName", TeamName(userTeam), 40, {0.5f, 0.5f}, {-420, 50}, {360, 60});
  pause->p.oppent_txt = Label(P, "OpponentName", TeamName(computerTeam), 40, {0.5f, 0.5f}, {420, 50}, {360, 60});
  pause->p.PlayerScore = Label(P, "PlayerScore", "0", 110, {0.5f, 0.5f}, {-110, 150}, {160, 140});
  pause->p.OPlayerScore = Label(P, "OpponentScore", "0", 110, {0.5f, 0.5f}, {110, 150}, {160, 140});
  Button(P, "Resume", "RESUME", "PauseScript.Resume", {0.5f, 0.5f}, {0, -100})->cancel = true;  // Escape resumes
  Button(P, "Restart", "RESTART", "PauseScript.Restart", {0.5f, 0.5f}, {-360, -230});
  Button(P, "Controls", "CONTROLS", "PauseScript.Controls", {0.5f, 0.5f}, {0, -230});
  Button(P, "Menu", "MENU", "PauseScript.Menu", {0.5f, 0.5f}, {360, -230});
  // Created after the window's own buttons so that it covers them when opened.
  pause->controlsPage = BuildControlsPage(P);
  pw->gameObject->SetActive(false);

  // ---- Half-time panel -----------------------------------------------------------------
  ui::Panel* ht = ui::Panel::Create(root, "HalfTime", Color(0.02f, 0.05f, 0.12f, 0.86f));
  Transform* HT = &ht->gameObject->transform;
  Label(HT, "Title", "HALF TIME", 90, {0.5f, 0.5f}, {0, 330}, {1000, 120}, Color::Rgb8(255, 226, 90));
  auto* htNext = ht->gameObject->AddComponent<Next_half>();
  // Both result panels use the same component and this name tells them apart. The headline,
  // reward, effects and the replay and next buttons are assigned on the end panel alone, so
  // Next_half cannot count on them here.
  htNext->stateName = "HalfTimePanel";
  Header(HT, htNext, userTeam, computerTeam, 130);
  Button(HT, "Continue", "SECOND HALF", "PauseScript.Next_half", {0.5f, 0.5f}, {0, -220}, {440, 110})->preferFocus = true;
  h.halfTimePanel = ht->gameObject;
  ht->gameObject->SetActive(false);
  ui::Image* htGlow = Box(root, "HalfTimeEffect", Color(1, 0.85f, 0.3f, 0.18f), {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  // The tint is a child of the canvas created after the panel, so it lies over the panel's
  // buttons; as a raycast target it would block "SECOND HALF".
  htGlow->raycastTarget = false;
  h.halfTimeEffect = htGlow->gameObject;
  htGlow->gameObject->SetActive(false);

  // ---- End panel -----------------------------------------------------------------------
  ui::Panel* ep = ui::Panel::Create(root, "EndPanel", Color(0.02f, 0.05f, 0.12f, 0.9f));
  Transform* E = &ep->gameObject->transform;
  auto* endNext = ep->gameObject->AddComponent<Next_half>();
  endNext->stateName = "Next_half";
  endNext->holdPresses = 0.6f;
  // The title stays clear of the scoreboard at the top; the header shows the score once.
  Label(E, "Title", "FULL TIME", 64, {0.5f, 0.5f}, {0, 340}, {1000, 90}, Color::Rgb8(255, 226, 90));
  Header(E, endNext, userTeam, computerTeam, 190);
  endNext->text_status = Label(E, "Headline", "", 64, {0.5f, 0.5f}, {0, 10}, {1600, 100});
  endNext->RewardText = Label(E, "Reward", "", 48, {0.5f, 0.5f}, {0, -130}, {900, 70}, Color::Rgb8(120, 255, 140));
  // The win and fail bands share one rectangle and both start hidden; Next_half gets both objects
  // so that it can show the one that fits the result. Neither takes presses.
  ui::Image* win = Box(E, "WinEffect", Color(1, 0.84f, 0.2f, 0.22f), {0.5f, 0.5f}, {0, 40}, {1700, 180});
  win->raycastTarget = false;
  win->gameObject->SetActive(false);
  endNext->WinEffect = win->gameObject;
  ui::Image* fail = Box(E, "FailEffect", Color(0.8f, 0.1f, 0.1f, 0.25f), {0.5f, 0.5f}, {0, 40}, {1700, 180});
  fail->raycastTarget = false;
  fail->gameObject->SetActive(false);
  endNext->FailEffect = fail->gameObject;
  // PLAY AGAIN and NEXT occupy the same rectangle, so one of them has to be inactive while the
  // panel shows; otherwise NEXT, created later, covers PLAY AGAIN. Next_half holds both objects to
  // make that choice.
  endNext->replay_btn = Button(E, "Replay", "PLAY AGAIN", "PauseScript.Restart", {0.5f, 0.5f}, {-260, -300}, {420, 110})->gameObject;
  endNext->next_btn = Button(E, "Next", "NEXT", "PauseScript.Next", {0.5f, 0.5f}, {-260, -300}, {420, 110})->gameObject;
  Button(E, "Menu", "MENU", "PauseScript.Menu", {0.5f, 0.5f}, {260, -300}, {420, 110})->cancel = true;
  h.endPanel = ep->gameObject;
  ep->gameObject->SetActive(false);

  // ---- Replay overlay, goal banner, transition ----------------------------------------------
  GameObject* overlay = GameObject::Create("ReplayOverlay", root);
  ui::RectTransform::Of(overlay)->StretchToParent();
  Transform* R = &overlay->transform;
  Box(R, "Band", Color(0.7f, 0.05f, 0.05f, 0.85f), {0, 1}, {40, -40}, {300, 80});
  Label(R, "Label", "REPLAY", 52, {0, 1}, {40, -40}, {300, 80});
  Button(R, "PauseReplay", "II", "ReplayPlayer.Pause", {1, 0}, {-560, 40}, {140, 100});
  Button(R, "Replay", "REPLAY", "ReplayPlayer.Replay", {1, 0}, {-330, 40}, {220, 100});
  ui::Button* skip = Button(R, "Skip", "SKIP", "ReplayPlayer.SkipReplay", {1, 0}, {-40, 40}, {240, 100});
  skip->preferFocus = skip->cancel = true;  // Return or Escape skips
  overlay->SetActive(false);
  h.replayOverlay = {overlay};

  ui::Text* goal = Label(root, "GoalBanner", "GOAL!", 220, {0.5f, 0.5f}, {0, 80}, {1400, 300}, Color::Rgb8(255, 230, 60));
  goal->outlineWidth = 8;
  // Whoever shows the banner does not have to hide it: activating the object starts the 1.6-second
  // count, and AutoHide switches it off again.
  goal->gameObject->AddComponent<AutoHide>()->seconds = 1.6f;
  goal->gameObject->SetActive(false);
  h.goalBanner = goal->gameObject;

  // A flat white tint at 35% opacity. Its alpha is not animated here: it appears at once and
  // AutoHide removes it after 0.35 seconds.
  ui::Image* fade = Box(root, "ScreenTransition", Color(1, 1, 1, 0.35f), {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  fade->raycastTarget = false;
  fade->gameObject->AddComponent<AutoHide>()->seconds = 0.35f;
  fade->gameObject->SetActive(false);
  h.screenTransition = fade->gameObject;

  // Same place, size and caption as the replay overlay's SKIP but a different handler, and it
  // hangs on the canvas so it can show without the overlay. Both claim Return and Escape, so they
  // should not be showing at the same time.
  ui::Button* goalSkip = Button(root, "GoalViewSkip", "SKIP", "replay.skippReplay", {1, 0}, {-40, 40}, {240, 100});
  goalSkip->preferFocus = goalSkip->cancel = true;
  h.goalViewSkip = goalSkip->gameObject;
  h.goalViewSkip->SetActive(false);

  // Built last so that the tutorial covers the match widgets and the loading screen covers the
  // tutorial too.
  pause->tutorial = BuildMatchTutorial(root);
  pause->LoadingScreen = BuildLoadingOverlay(root)->gameObject;
  return h;
}

}  // namespace game

/*
 * Builds the older menu's scenes out of plain UI pieces. The start scene gets a title, five
 * buttons and a hidden loading window for NewMainMenu. The other five scenes all go through
 * BuildMenu, which lays out every screen of the menu each time and differs between them just by
 * the panel name it passes on. The builder decides no behaviour: it stores pointers to panels,
 * flags and texts in the controller component, and buttons name their handler as a string. The
 * compiler does not check those strings, so renaming a handler means editing them here too.
 */
#include "game/scenes/LegacyMenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/Menu.h"
#include "game/frontend/NewMainMenu.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace ui = eng::ui;
using eng::Color;
using eng::Transform;
using eng::Vec2;

namespace {

// Anchor for every widget placed here: offsets count from the middle of the parent, with positive
// y upwards.
constexpr Vec2 kCentre{0.5f, 0.5f};
const Color kPanelColour = Color::Rgb8(18, 52, 34);

ui::Canvas* LegacyStage() {
  // timeScale is global and outlives a scene, so a value left by the previous scene would
  // otherwise slow or freeze this one.
  eng::Time::timeScale = 1;
  // No 3D objects are placed in these scenes; the camera is there to clear the window to a plain
  // colour behind the canvas.
  auto* cam = eng::GameObject::Create("StageCamera")->AddComponent<eng::Camera>();
  cam->clearFlags = eng::CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::Rgb8(10, 30, 20);
  return ui::Canvas::Create("Canvas");
}

// A full-screen panel with a title, hidden until the menu shows it.
Transform* Screen(Transform* canvas, const std::string& name, const std::string& title) {
  // There is no SetActive call here. The start scene uses its panel just as it is returned, while
  // BuildMenu hands its panels to Menu, which has to pick the one to show.
  ui::Panel* p = ui::Panel::Create(canvas, name, kPanelColour);
  uikit::Label(p->transform, "Title", title, 84, kCentre, {0, 420}, {1600, 120});
  return p->transform;
}

// A value stepped with two arrows: "<", the text, ">".
ui::Text* Stepper(Transform* parent, const std::string& name, const std::string& label, const std::string& prev,
                  const std::string& next, float y) {
  // The name is a prefix for the child objects: "Time" gives "TimeLabel", "TimePrev", "Time" and
  // "TimeNext". The value at x 120 lies midway between the arrows at -100 and 340. Its text starts
  // empty and the returned pointer is the way to fill it.
  uikit::Label(parent, name + "Label", label, 48, kCentre, {-420, y}, {420, 90});
  uikit::Button(parent, name + "Prev", "<", prev, kCentre, {-100, y}, {110, 100});
  ui::Text* value = uikit::Label(parent, name, "", 56, kCentre, {120, y}, {300, 90});
  uikit::Button(parent, name + "Next", ">", next, kCentre, {340, y}, {110, 100});
  return value;
}

// The component is created before any screen exists and its pointers are filled in as the screens
// are built. Code in Menu that runs during AddComponent therefore cannot rely on startPanel or on
// any of the pointers.
void BuildMenu(const std::string& startPanel) {
  ui::Canvas* canvas = LegacyStage();
  Transform* root = canvas->transform;
  auto* menu = eng::GameObject::Create("Menu", root)->AddComponent<Menu>();
  menu->startPanel = startPanel;
  menu->m_Canvas = canvas->gameObject;
  menu->tex_Flag = uikit::FlagTable();
  menu->text_country = uikit::NameTable();
  // All four entries name the same picture, so going from one to another does not change how the
  // step marker looks.
  for (int i = 0; i < 4; ++i) menu->Tounament_status.push_back("UI/white");

  // The menu itself.
  Transform* m = Screen(root, "m_Menu", "SOCCER");
  menu->m_Menu = m->gameObject;
  uikit::Button(m, "QuickMatch", "QUICK MATCH", "Menu.Quick_Match", kCentre, {0, 160}, {520, 110});
  uikit::Button(m, "Tournament", "TOURNAMENT", "Menu.Btn_PlayTournament", kCentre, {0, 20}, {520, 110});
  uikit::Button(m, "Settings", "SETTINGS", "Menu.Setting", kCentre, {0, -120}, {520, 110});
  uikit::Button(m, "Quit", "QUIT", "Menu.QuitGame", kCentre, {0, -260}, {520, 110});

  // Quick match: both teams with arrows.
  Transform* q = Screen(root, "m_Quickplay", "QUICK MATCH");
  menu->m_Quickplay = q->gameObject;
  // The flags start on teams 0 and 2 but both names start empty, so the names show nothing until
  // Menu writes them.
  menu->flag_player = uikit::Flag(q, "PlayerFlag", 0, kCentre, {-420, 120}, {320, 200});
  menu->text_player = uikit::Label(q, "PlayerName", "", 48, kCentre, {-420, -30}, {560, 80});
  // Arrows sit 230 either side of their flag's centre: -420 gives -650 and -190 here, and 420
  // gives 190 and 650 for the opponent. Move a flag and its two arrows together.
  uikit::Button(q, "BackPlayer", "<", "Menu.back_player", kCentre, {-650, 120}, {110, 100});
  uikit::Button(q, "NextPlayer", ">", "Menu.next_player", kCentre, {-190, 120}, {110, 100});
  uikit::Label(q, "Versus", "VS", 72, kCentre, {0, 120}, {200, 100});
  menu->flag_oplayer = uikit::Flag(q, "OpponentFlag", 2, kCentre, {420, 120}, {320, 200});
  menu->text_oplayer = uikit::Label(q, "OpponentName", "", 48, kCentre, {420, -30}, {560, 80});
  uikit::Button(q, "BackOpponent", "<", "Menu.back_opponent", kCentre, {190, 120}, {110, 100});
  uikit::Button(q, "NextOpponent", ">", "Menu.next_opponent", kCentre, {650, 120}, {110, 100});
  uikit::Button(q, "Play", "PLAY", "Menu.Btn_playQMatch", kCentre, {180, -300}, {360, 110});
  uikit::Button(q, "Back", "BACK", "Menu.Q_to_menu", kCentre, {-220, -300}, {360, 110});

  // Tournament, first screen: choose the team, then draw the list.
  Transform* t1 = Screen(root, "m_Tounament", "TOURNAMENT");
  menu->m_Tounament = t1->gameObject;
  menu->Player_T1_image = uikit::Flag(t1, "PlayerFlag", 0, kCentre, {0, 120}, {320, 200});
  menu->player_T1_text = uikit::Label(t1, "PlayerName", "Choose your team", 48, kCentre, {0, -30}, {700, 80});
  uikit::Button(t1, "BackTeam", "<", "Menu.back_Tplayer", kCentre, {-260, 120}, {110, 100});
  uikit::Button(t1, "NextTeam", ">", "Menu.next_Tplayer", kCentre, {260, 120}, {110, 100});
  uikit::Button(t1, "Draw", "DRAW OPPONENTS", "Menu.Btn_Playtounament_1", kCentre, {180, -300}, {460, 110});
  // Both tournament screens go back through this same handler, so it has to work whichever of the
  // two is open.
  uikit::Button(t1, "Back", "BACK", "Menu.T_To_Menu", kCentre, {-260, -300}, {360, 110});

  // Tournament, second screen: the next match of the drawn list.
  Transform* t2 = Screen(root, "m_Tounament2", "TOURNAMENT MATCH");
  menu->m_Tounament2 = t2->gameObject;
  menu->Player_T_image = uikit::Flag(t2, "PlayerFlag", 0, kCentre, {-380, 120}, {320, 200});
  menu->player_T_text = uikit::Label(t2, "PlayerName", "", 48, kCentre, {-380, -30}, {560, 80});
  uikit::Label(t2, "Versus", "VS", 72, kCentre, {0, 120}, {200, 100});
  menu->oPlayer_T_image = uikit::Flag(t2, "OpponentFlag", 0, kCentre, {380, 120}, {320, 200});
  menu->oplayer_T_text = uikit::Label(t2, "OpponentName", "", 48, kCentre, {380, -30}, {560, 80});
  menu->Tounament_Status_image = uikit::Box(t2, "Step", Color::Rgb8(250, 200, 40), kCentre, {0, -130}, {60, 20});
  uikit::Button(t2, "Play", "PLAY", "Menu.Btn_playTMatch", kCentre, {400, -300}, {340, 110});
  uikit::Button(t2, "New", "NEW TOURNAMENT", "Menu.Btn_NewTounament", kCentre, {0, -300}, {420, 110});
  uikit::Button(t2, "Back", "BACK", "Menu.T_To_Menu", kCentre, {-400, -300}, {340, 110});

  // Settings.
  Transform* s = Screen(root, "m_Setting", "SETTINGS");
  menu->m_Setting = s->gameObject;
  // Rows are 140 apart (180, 40, -100), with the toggle and the Back button below them at -220 and
  // -340. Another row would need those two moved down.
  menu->time = Stepper(s, "Time", "MATCH LENGTH", "Menu.pre_Time", "Menu.next_Time", 180);
  menu->Type = Stepper(s, "Type", "DIFFICULTY", "Menu.pre_Type", "Menu.next_Type", 40);
  menu->sound = Stepper(s, "Sound", "SOUND", "Menu.pre_Sound", "Menu.next_Sound", -100);
  // Matches the toggle below, which is created switched on, so the two sound controls agree when
  // the screen is first built.
  menu->sound->text = "ON";
  ui::Toggle* toggle = ui::Toggle::Create(s, "SoundToggle", "Sound on", true);
  ui::RectTransform::Of(toggle->gameObject)->SetRect(kCentre, {-80, -220}, {60, 60});
  // The listener is added after the toggle already has its starting value, so creating it does not
  // call soundonoff. The new value is dropped, which leaves soundonoff to find out the state
  // itself. The captured pointer stays usable because menu and toggle hang under the same canvas.
  toggle->onValueChanged.AddListener([menu](bool) { menu->soundonoff(); });
  menu->sound_togle = toggle;
  uikit::Button(s, "Back", "BACK", "Menu.S_to_menu", kCentre, {0, -340}, {360, 110});
}

}  // namespace

void BuildLegacyStartScene() {
  ui::Canvas* canvas = LegacyStage();
  Transform* root = canvas->transform;
  auto* start = eng::GameObject::Create("NewMainMenu", root)->AddComponent<NewMainMenu>();
  Transform* m = Screen(root, "Start", "SOCCER");
  uikit::Button(m, "QuickMatch", "QUICK MATCH", "NewMainMenu.QuickMatch", kCentre, {0, 160}, {520, 110});
  uikit::Button(m, "Tournament", "TOURNAMENT", "NewMainMenu.Tornament", kCentre, {0, 20}, {520, 110});
  uikit::Button(m, "Settings", "SETTINGS", "NewMainMenu.Settings", kCentre, {0, -120}, {520, 110});
  uikit::Button(m, "RateUs", "RATE US", "NewMainMenu.RateUs", kCentre, {-280, -300}, {420, 100});
  uikit::Button(m, "More", "MORE GAMES", "NewMainMenu.More", kCentre, {280, -300}, {420, 100});
  ui::Panel* loading = ui::Panel::Create(root, "LoadingWindow", Color(0, 0, 0, 0.85f));
  uikit::Label(loading->transform, "Text", "LOADING...", 72, kCentre, {0, 0}, {800, 120});
  // Created after the start panel so that it covers it, and hidden until NewMainMenu shows it
  // through loadingWindow.
  loading->gameObject->SetActive(false);
  start->loadingWindow = loading->gameObject;
}

// An empty name leaves the choice of panel to Menu. The other strings are keys spelled like the
// scene names, including "tounament" and the capital in "Quickplay", so they must change together
// with the code that reads them.
void BuildLegacyMenuScene() { BuildMenu(""); }
void BuildLegacyQuickplayScene() { BuildMenu("Quickplay"); }
void BuildLegacyTournament1Scene() { BuildMenu("tounament_1"); }
void BuildLegacyTournament2Scene() { BuildMenu("tounament_2"); }
void BuildLegacySettingScene() { BuildMenu("setting"); }

}  // namespace game

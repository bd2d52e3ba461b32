/*
 * Builds the main menu's own screens, its dialogs and the exit toast, and ties them to MainManager
 * and Popup. A builder creates a layer under `root`, fills it with MenuKit widgets and stores the
 * pieces that change later in fields of `m` or of the Popup. Buttons name their action as a
 * "Class.Method" string with string arguments, and a listener is added where a click has to do
 * more. The NEXT buttons lead from the match view through formation and kit to the ball screen,
 * whose PLAY asks for the match to be loaded. Some lists on `m` are filled with push_back and rely
 * on index order, so a builder must run once per menu.
 */
#include "game/scenes/MenuScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAd.h"
#include "game/ads/OnRewardedComplete.h"
#include "game/ads/OpenURL.h"
#include "game/ads/ShareManager.h"
#include "game/assets/MenuArt.h"
#include "game/assets/Textures.h"
#include "game/assets/Teams.h"
#include "game/audio/Sound_Manager.h"
#include "game/frontend/MainManager.h"
#include "game/loading/Popup.h"
#include "game/loading/PressAgainToExit.h"
#include "game/scenes/MenuCareerScreens.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/UiKit.h"
#include "game/state/Economy.h"

namespace game::menu {

namespace ui = eng::ui;
using eng::GameObject;
using eng::Transform;

namespace {

constexpr Vec2 C{0.5f, 0.5f};

// The screen's back button in the bottom-left corner.
void BackButton(Transform* s, const std::string& op, eng::bindings::Args args = {}) {
  Button(s, "Back", "BACK", op, std::move(args), {0, 0}, {200, 90}, {300, 100}, Style::Plain);
}

// A "NEXT" button in the bottom-right corner; the keys and a controller land on it when its screen opens.
ui::Button* NextButton(Transform* s, const std::string& name, const std::string& label, const std::string& op,
                       eng::bindings::Args args = {}) {
  // The position is the button's centre measured from the corner: at -220 with a width of 360 it
  // covers 400 to 40 units from the right edge.
  ui::Button* b = Button(s, name, label, op, std::move(args), {1, 0}, {-220, 90}, {360, 110}, Style::Accent);
  b->preferFocus = true;
  return b;
}

// The position in these two tables is also the first index of MainManager's attribute arrays and
// the argument given to BuyUpgrade, so the order has to change in all of these places together.
// The words also become part of the object names.
const char* const kAttributeNames[3] = {"SPEED", "ATTACK", "POWER"};
const Color kAttributeColours[3] = {Color::Rgb8(60, 200, 255), Color::Rgb8(255, 90, 80), Color::Rgb8(255, 200, 50)};

// The three attribute rows (bar, number, upgrade button with its price) at `top`, for slot k of the controller.
void AttributeRows(Transform* parent, MainManager* m, int k, float top, float width) {
  for (int a = 0; a < 3; ++a) {
    // With `top` at 180 the rows lie at 180, 40 and -100.
    float y = top - float(a) * 140;  // room under each + for its price
    std::string n = kAttributeNames[a];
    Label(parent, n + "Label", n, 36, C, {-width / 2 + 110, y + 30}, {220, 50}, colour::Muted)->alignment =
        ui::TextAnchor::MiddleLeft;
    // Slot 0 is the team screen and slot 1 the upgrade screen; both sets of widgets are kept, so
    // the same attribute can be shown in two places. The bar takes what the number and button
    // leave over: a width of 560 gives a bar of 140, a width of 980 one of 560.
    m->AttributeImage[size_t(a)][size_t(k)] =
        Bar(parent, n + "Bar", C, {-80, y - 14}, {width - 420, 34}, kAttributeColours[a]);
    m->AttributePercentage[size_t(a)][size_t(k)] = Label(parent, n + "Value", "0", 40, C, {width / 2 - 250, y - 14},
                                                         {100, 50});
    ui::Button* up = Button(parent, n + "Upgrade", "+", "MainManager.BuyUpgrade", {std::to_string(a)}, C,
                            {width / 2 - 110, y}, {150, 80}, Style::Accent);
    m->AttributeUpgradeButton[size_t(a)][size_t(k)] = up;
    // AttributePrice has one entry per attribute and no slot index, so only the upgrade screen
    // fills it; the team screen states the cost in its hint line instead. The price is centred 64
    // below the button's centre, which leaves 9 units between the two.
    if (k == 1) {
      GameObject* price = GameObject::Create(n + "Price", parent);
      ui::RectTransform::Of(price)->SetRect(C, {width / 2 - 110, y - 64}, {150, 30});
      Label(&price->transform, "Text", std::to_string(economy::kUpgradeCost) + " COINS", 24, C, {0, 0},
            {150, 30}, colour::Gold);
      m->AttributePrice[size_t(a)] = price;
    }
  }
}

// A screen that lies over the others: the screen behind darkened almost to black and an
// opaque card, so only this screen's words and buttons read; returns the card's transform.
Transform* OverlayCard(Transform* root, const std::string& name, Vec2 size, GameObject** screen) {
  // The layer starts hidden, because Screen's `shown` defaults to false. The dim panel is created
  // before the card, so it is drawn behind it; swapping the two would darken the card as well.
  GameObject* s = Screen(root, name);
  *screen = s;
  ui::Panel::Create(&s->transform, "Dim", Color(0, 0, 0, kOverlayDim));
  return &Card(&s->transform, "Card", C, {0, -10}, size, colour::Card)->gameObject->transform;
}

// A team's flag, name and strength bar in a card (match views).
void TeamCard(Transform* s, const std::string& side, float x, ui::Image** flag, ui::Text** name, ui::Image** fill) {
  // The caller passes the addresses of MainManager's fields, and the new widgets are written
  // straight into them, so one layout serves both the player's and the opponent's side. The bar
  // starts half full, Bar's default amount.
  ui::Image* card = Card(s, side + "Card", C, {x, 20}, {560, 560});
  Transform* T = &card->gameObject->transform;
  *flag = Picture(T, "Flag", "Flags/0", C, {0, 90}, {400, 250});
  *name = Label(T, "Name", "", 52, C, {0, -100}, {520, 70});
  Label(T, "StrengthLabel", "STRENGTH", 28, C, {0, -170}, {400, 40}, colour::Muted);
  *fill = Bar(T, "Strength", C, {0, -215}, {440, 34}, Color::Rgb8(80, 220, 110));
}

}  // namespace

void TopBar(Transform* root, MainManager* m) {
  ui::Image* bar = ui::Image::Create(root, "TopBar", Color(0.02f, 0.05f, 0.14f, 0.78f), {1920, 130});
  // Anchored to both top corners with a width delta of 0, the bar is as wide as its parent and 130
  // high; this replaces the 1920 given at creation. The gold line below is fixed to the bar's
  // bottom edge in the same way.
  ui::RectTransform::Of(bar->gameObject)->SetRect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 130});
  Transform* T = &bar->gameObject->transform;
  ui::Image* accent = ui::Image::Create(T, "Accent", colour::Gold, {1920, 5});
  ui::RectTransform::Of(accent->gameObject)->SetRect({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 5});
  // The heading sits in the bar's lower part (the ad banner takes the top centre), between the name on
  // the left and the coins on the right; long headings shrink to fit.
  m->ScreenHeading = Label(T, "Heading", "VARNOLT 2021", 44, {0.5f, 0}, {0, 8}, {760, 52}, Color::White());
  m->ScreenHeading->bold = true;
  ui::Image* flag = Picture(T, "PlayerFlag", "Flags/0", {0, 0.5f}, {100, 0}, {130, 82});
  m->TopBarFlag.push_back(flag);
  m->PlayerName = Label(T, "PlayerName", "", 36, {0, 0.5f}, {250, 0}, {320, 60});
  m->PlayerName->alignment = ui::TextAnchor::MiddleLeft;
  // The counter is 250 wide and centred 290 from the right edge, so it ends 165 from that edge;
  // the "+" button begins at 160. Widening either one makes them overlap.
  m->CashText.push_back(Coins(T, "Coins", {1, 0.5f}, {-290, 0}));
  Button(T, "FreeCoins", "+", "Popup.ShowRewardedVideoDialog", {"true"}, {1, 0.5f}, {-110, 0}, {100, 80},
         Style::Accent);
}

// Sharing, mail, two of our other games and a house ad for them, under the links.
static void Outreach(Transform* S) {
  // The buttons of the row below name ShareManager and OpenURL in their operations, so both
  // components are set up here, on the main screen's own object.
  auto* share = S->gameObject->AddComponent<ShareManager>();
  share->EmailAddress = "support@soccer.example";
  share->EmailSubject = "VARNOLT 2021 feedback";
  share->EmailBody = "Hello, I play VARNOLT 2021 and...";
  S->gameObject->AddComponent<OnRewardedComplete>();  // a pending free-coins reward, paid on request
  auto* promo = S->gameObject->AddComponent<OpenURL>();
  promo->RateLinkGame1Android = "https://soccer.example/store/penalty-kings";
  promo->RateLinkGame2Android = "https://soccer.example/store/street-cup";
  const std::pair<const char*, const char*> row[] = {
      {"Share", "SHARE"}, {"Mail", "MAIL US"}, {"Game1", "PENALTY KINGS"}, {"Game2", "STREET CUP"}};
  // Matched to `row` by index: an entry added to or moved in one table needs the same change in
  // the other, and the loop's count of 4 follows both.
  const char* ops[] = {"ShareManager.ShareApp", "ShareManager.SendMail", "OpenURL.UrlGame1", "OpenURL.UrlGame2"};
  for (int i = 0; i < 4; ++i)
    Button(S, row[i].first, row[i].second, ops[i], {}, C, {-450 + float(i) * 330, -470}, {300, 70}, Style::Plain);
  ui::Image* house = Picture(S, "HouseAd", "HouseAds/0", C, {-790, -410}, {336, 126});
  auto* ad = house->gameObject->AddComponent<NativeAd>();
  // The ad's picture paths run from "HouseAds/0" to one below kHouseAds; the image above already
  // shows the first of them.
  for (int i = 0; i < kHouseAds; ++i) ad->Ad.push_back("HouseAds/" + std::to_string(i));
  house->raycastTarget = true;  // a tap lands on it (and does nothing more than click)
  // This is a bare Button component on a picture, not the kit's Button, so the click sound that
  // the kit would add has to be added by hand.
  auto* tap = house->gameObject->AddComponent<ui::Button>();
  tap->onClickOperation = "NativeAd.PromotionLink";
  tap->onClick.AddListener([] {
    if (Sound_Manager* s = Sound_Manager::instance.get()) s->PlayClickSound();
  });
}

void MainScreen(Transform* root, MainManager* m) {
  // The one Screen call among these builders that passes true, so this is the screen the menu
  // opens with.
  GameObject* s = Screen(root, "MainMenuScreen", true);
  m->MainMenuScreen = s;
  Transform* S = &s->transform;
  ui::Text* title = Label(S, "Title", "VARNOLT 2021", 130, C, {0, 270}, {1500, 170}, colour::Gold);
  title->outlineWidth = 6;
  title->bold = true;
  Label(S, "Tagline", "32 NATIONS. ONE CUP.", 40, C, {0, 160}, {1000, 60}, Color::White());
  Button(S, "Play", "PLAY", "MainManager.OpenPlayScreen", {"true"}, C, {0, 10}, {620, 170}, Style::Primary)
      ->preferFocus = true;
  const std::pair<const char*, const char*> row[] = {{"Team", "TEAM"}, {"Shop", "SHOP"}, {"Stats", "STATS"},
                                                      {"Settings", "SETTINGS"}};
  const char* ops[] = {"MainManager.OpenTeamSelectScreen", "MainManager.Openshop", "MainManager.OpenStatsScreen",
                       "MainManager.OpenSettings"};
  // The four buttons share the argument "true", which asks for their screen to be opened; the
  // close buttons of those screens call the same operations with "false". Centres are 360 apart
  // and buttons 330 wide, so 30 units stay free between them.
  for (int i = 0; i < 4; ++i)
    Button(S, row[i].first, row[i].second, ops[i], {"true"}, C, {-540 + float(i) * 360, -190}, {330, 110},
           Style::Secondary);
  const std::pair<const char*, const char*> links[] = {
      {"RateUs", "RATE US"}, {"MoreGames", "MORE GAMES"}, {"Privacy", "PRIVACY"}};
  const char* linkOps[] = {"MainManager.RateUs", "MainManager.MoreGames", "MainManager.OpenPrivacyLink"};
  for (int i = 0; i < 3; ++i)
    Button(S, links[i].first, links[i].second, linkOps[i], {}, C, {-450 + float(i) * 330, -360}, {300, 80},
           Style::Plain);
  // The x of 540 is where a fourth link would fall (-450 + 3 * 330), so this button closes the
  // row; adding a link means moving it.
  Button(S, "Exit", "EXIT", "MainManager.Exit", {}, C, {540, -360}, {260, 80}, Style::Danger);
  Outreach(S);
}

void ModeScreen(Transform* root, MainManager* m) {
  GameObject* s = Screen(root, "PlayModeScreen");
  m->PlayModeScreen = s;
  Transform* S = &s->transform;
  struct Mode {
    const char* name;
    const char* label;
    const char* blurb;
    const char* mode;
    const char* op;
    const char* arg;
    Color tint;
  };
  // The `mode` strings go to SetGameMode as they are and are compared again in the loop below, so
  // their spelling is part of the contract and must not be changed in one place alone. The `name`
  // strings only name the card objects, and `label` is what the player reads.
  const Mode modes[] = {
      {"QuickMatch", "QUICK MATCH", "A full match against a drawn opponent", "QuickMatch", "MainManager.OpenMatchScreen",
       "", Color::Rgb8(30, 110, 200)},
      {"Penalties", "PENALTIES", "Five kicks each: shoot and keep goal", "Palenties",
       "MainManager.NextTeamUniformSelection", "true", Color::Rgb8(40, 150, 90)},
      {"Tournament", "TOURNAMENT", "Beat the three teams of your group", "Tournament",
       "MainManager.OpenTournamentScreen", "true", Color::Rgb8(200, 120, 20)},
      {"Challenges", "CHALLENGES", "Ten goal targets, one after another", "Challange",
       "MainManager.OpenChallangeScreen", "true", Color::Rgb8(150, 50, 170)},
  };
  for (int i = 0; i < 4; ++i) {
    const Mode& md = modes[i];
    float x = -630 + float(i) * 420;
    // The card's object name matters outside this function: BuildMainMenu searches this screen's
    // children for "ChallengesCard" and "TournamentCard" to lay the locks on them. If a name no
    // longer matches, the lock is attached to the canvas root instead of a card.
    ui::Image* card = Card(S, std::string(md.name) + "Card", C, {x, 30}, {390, 560},
                           Color(md.tint.r, md.tint.g, md.tint.b, 0.92f));
    Transform* T = &card->gameObject->transform;
    Label(T, "Title", md.label, 46, C, {0, 200}, {360, 70})->bold = true;
    ui::Text* blurb = Label(T, "Blurb", md.blurb, 30, C, {0, 60}, {330, 150});
    blurb->bestFit = false;
    eng::bindings::Args args;
    // An empty `arg` means the operation is called without arguments, as for the quick match.
    // Pushing the empty string would pass one argument instead of none.
    if (*md.arg) args.push_back(md.arg);
    ui::Button* b = Button(T, "Go", "PLAY", md.op, args, C, {0, -180}, {300, 110}, Style::Primary);
    b->preferFocus = i == 0;  // the keys start on the quick match
    std::string mode = md.mode;
    bool penalties = mode == "Palenties";
    // The listener captures copies of the mode and the flag, because `modes` is a local array that
    // is gone once this function returns. Penalties go straight to NextTeamUniformSelection, which
    // the formation screen's NEXT also uses, so the mode screen is hidden here.
    b->onClick.AddListener([m, mode, penalties] {
      m->SetGameMode(mode);
      if (penalties && m->PlayModeScreen) m->PlayModeScreen->SetActive(false);
    });
    // A quick match, a shoot-out or a tournament is no challenge.
    if (mode != "Challange") b->onClick.AddListener([m] { m->CancelChallangeMode(); });
  }
  BackButton(S, "MainManager.OpenPlayScreen", {"false"});
}

void TeamScreen(Transform* root, MainManager* m) {
  GameObject* s = Screen(root, "TeamSelectScreen");
  m->TeamSelectScreen = s;
  Transform* S = &s->transform;
  ui::Image* grid = Card(S, "TeamList", {0.5f, 0.5f}, {-300, -10}, {1180, 820});
  Transform* G = &grid->gameObject->transform;
  m->Flags = uikit::FlagTable();
  m->TeamsNames = uikit::NameTable();
  for (int i = 0; i < kTeamCount; ++i) {
    // Teams fill the grid row by row, six to a line: team 7 gets column 1 and row 1, so x is -285
    // and y is 202. Six rows fit the 820-high card, the last at y -310; a seventh would fall
    // outside it.
    int col = i % 6, row = i / 6;
    float x = -475 + float(col) * 190, y = 330 - float(row) * 128;
    GameObject* entry = GameObject::Create("Team" + std::to_string(i), G);
    // The entry is put together from components rather than with the kit's Button, so it has no
    // label of its own, and its operation, sound and picture are set one by one. The Image added
    // here is the one fetched again below to be tinted.
    entry->AddComponent<ui::Image>();
    auto* b = entry->AddComponent<ui::Button>();
    b->onClickOperation = "MainManager.SelectTeam";
    b->onClickArgs = {std::to_string(i)};
    b->onClick.AddListener([] {
      if (Sound_Manager* snd = Sound_Manager::instance.get()) snd->PlayClickSound();
    });
    ui::RectTransform::Of(b->gameObject)->SetRect(C, {x, y}, {178, 118});
    auto* bg = b->gameObject->GetComponent<ui::Image>();
    bg->SetPicture(kMenuCard);
    bg->color = Color(1, 1, 1, 0.08f);
    // Child 0: the selection marker; child 1: the name holder (its child 0 the text); then the flag.
    ui::Image* marker = ui::Image::Create(&b->gameObject->transform, "Marker", colour::Gold, {178, 118});
    // The negative inset makes the marker 4 units larger than the entry on each side, which shows
    // as a gold rim. Entries lie 12 units apart across and 10 down, so two rims would not touch.
    ui::RectTransform::Of(marker->gameObject)->StretchToParent(-4);
    marker->SetPicture(kMenuCard);
    marker->raycastTarget = false;
    marker->gameObject->SetActive(false);
    GameObject* nameHolder = GameObject::Create("Name", &b->gameObject->transform);
    // Room for two lines, so a long name wraps instead of shrinking out of sight.
    ui::RectTransform::Of(nameHolder)->SetRect({0.5f, 0}, {0, 6}, {176, 44});
    // Label sets an outline of 2; at this small size it is thinned to 1.5, and the line spacing is
    // tightened so that two lines fit the 44-high box.
    ui::Text* name = Label(&nameHolder->transform, "Text", TeamName(i), 24, C, {0, 0}, {172, 44});
    name->outlineWidth = 1.5f;
    name->lineSpacing = 0.9f;
    Picture(&b->gameObject->transform, "Flag", "Flags/" + std::to_string(i), C, {0, 25}, {100, 62});
    // Pushed in team order, so the index in FlagObjects equals the team number that the entry
    // sends to SelectTeam. Skipping a team in this loop would shift the two against each other.
    m->FlagObjects.push_back(b->gameObject);
  }
  ui::Image* side = Card(S, "Attributes", {0.5f, 0.5f}, {620, -10}, {600, 820});
  Transform* A = &side->gameObject->transform;
  Label(A, "Title", "YOUR TEAM", 44, C, {0, 350}, {500, 60}, colour::Gold);
  // The price is part of this text, while the upgrade screen prints economy::kUpgradeCost; a new
  // cost has to be entered here too.
  Label(A, "Hint", "Each upgrade +10 for 100 coins", 26, C, {0, 300}, {540, 40}, colour::Muted);
  AttributeRows(A, m, 0, 180, 560);
  Button(A, "Done", "DONE", "MainManager.OpenTeamSelectScreen", {"false"}, C, {0, -320}, {360, 110}, Style::Accent);
}

void UpgradeScreen(Transform* root, MainManager* m) {
  Transform* T = OverlayCard(root, "UpgradeScreen", {1100, 800}, &m->UpgradeScreen);
  m->UpgradeScreenFlag = Picture(T, "Flag", "Flags/0", C, {-330, 280}, {220, 138});
  m->UpgradeScreenName = Label(T, "Name", "", 56, C, {100, 280}, {560, 80});
  // Slot 1, with rows at 110, -30 and -170. The last price label ends at -249 and the DONE button
  // starts at -265, so there is little room to move the rows down.
  AttributeRows(T, m, 1, 110, 980);
  Button(T, "Close", "DONE", "MainManager.OpenUpgradeScreen", {"false"}, C, {0, -320}, {360, 110}, Style::Accent);
}

void MatchViewScreen(Transform* root, MainManager* m) {
  GameObject* s = Screen(root, "MatchViewScreen");
  m->MatchViewScreen = s;
  Transform* S = &s->transform;
  // The two cards are 560 wide and centred at -420 and 420, which leaves -140 to 140 free; the
  // 220-wide "VS" stands in that gap.
  TeamCard(S, "Player", -420, &m->PlayerFlag_MatchScreen, &m->PlayerCountryName, &m->PlayerStrengthFill);
  TeamCard(S, "Opponent", 420, &m->OpponentPlayerFlag_MatchScreen, &m->OPlayerCountryName, &m->OPlayerStrengthFill);
  ui::Text* vs = Label(S, "Versus", "VS", 120, C, {0, 40}, {220, 160}, colour::Gold);
  vs->outlineWidth = 5;
  Button(S, "Upgrade", "UPGRADE", "MainManager.OpenUpgradeScreen", {"true"}, {0.5f, 0}, {0, 90}, {340, 100},
         Style::Secondary);
  BackButton(S, "MainManager.CloseMatchScreen");
  NextButton(S, "Next", "NEXT", "MainManager.FieldPositionScreenOpen", {"true"});
}

void FormationScreen(Transform* root, MainManager* m) {
  GameObject* s = Screen(root, "FieldPositionScreen");
  m->FieldPositionScreen = s;
  Transform* S = &s->transform;
  // Each formation: its name and where the ten field players stand (x across, y from own goal, 0..1).
  struct Formation {
    const char* name;
    std::vector<Vec2> spots;
  };
  // The order here is the formation's number: it is the index in PositionSets and the argument
  // that the choice buttons send to SetFieldPosition. Each list holds ten spots, from defence to
  // attack, so 4-3-3 has four, then three, then three.
  const Formation sets[] = {
      {"4-4-2", {{.2f, .25f}, {.4f, .22f}, {.6f, .22f}, {.8f, .25f}, {.2f, .5f}, {.4f, .48f}, {.6f, .48f}, {.8f, .5f}, {.4f, .75f}, {.6f, .75f}}},
      {"4-3-3", {{.2f, .25f}, {.4f, .22f}, {.6f, .22f}, {.8f, .25f}, {.3f, .48f}, {.5f, .45f}, {.7f, .48f}, {.25f, .75f}, {.5f, .78f}, {.75f, .75f}}},
      {"3-5-2", {{.3f, .22f}, {.5f, .2f}, {.7f, .22f}, {.15f, .5f}, {.35f, .45f}, {.5f, .5f}, {.65f, .45f}, {.85f, .5f}, {.4f, .76f}, {.6f, .76f}}},
  };
  ui::Image* pitchCard = Card(S, "PitchCard", C, {-230, 10}, {1080, 760});
  Transform* P = &pitchCard->gameObject->transform;
  // The three pitches are stacked on the same rectangle and none is hidden here, so which one the
  // player sees depends on what is done with them through PositionSets.
  for (int f = 0; f < 3; ++f) {
    GameObject* set = GameObject::Create(std::string("Formation") + std::to_string(f), P);
    ui::RectTransform::Of(set)->SetRect(C, {0, 20}, {960, 640});
    ui::Image* pitch = ui::Image::Create(&set->transform, "Pitch", Color::White(), {960, 640});
    ui::RectTransform::Of(pitch->gameObject)->StretchToParent();
    pitch->SetPicture(kMenuPitch);
    pitch->raycastTarget = false;
    // Players attack to the right; the keeper stands on the left goal line.
    Picture(&set->transform, "Keeper", "UI/circle", {0, 0.5f}, {60, 0}, {46, 46})->color = Color::Rgb8(120, 220, 40);
    int n = 0;
    for (Vec2 p : sets[f].spots) {
      // The spots are given for an upright pitch but drawn on one lying on its side, so x and y
      // swap places in the anchor. The spot {.2, .25} becomes the anchor {.25, .2}: on the 960 by
      // 640 pitch that is 240 from the left edge and 128 from the bottom.
      ui::Image* dot = Picture(&set->transform, "Player" + std::to_string(++n), "UI/circle", {p.y, p.x}, {0, 0},
                               {46, 46});
      dot->color = colour::Gold;
    }
    Label(&set->transform, "Name", sets[f].name, 48, {0.5f, 0}, {0, -62}, {400, 60}, Color::White());
    m->PositionSets.push_back(set);
  }
  ui::Image* side = Card(S, "Choices", C, {620, 10}, {480, 760});
  Transform* T = &side->gameObject->transform;
  Label(T, "Title", "FORMATION", 44, C, {0, 300}, {420, 60}, colour::Gold);
  // Reads the names from the same table as the pitches, so a button's number and its label stay in
  // step.
  for (int f = 0; f < 3; ++f)
    Button(T, std::string("Set") + std::to_string(f), sets[f].name, "MainManager.SetFieldPosition",
           {std::to_string(f)}, C, {0, 150 - float(f) * 150}, {340, 110}, Style::Secondary);
  BackButton(S, "MainManager.FieldPositionScreenOpen", {"false"});
  NextButton(S, "Next", "NEXT", "MainManager.NextTeamUniformSelection", {"true"});
}

void KitScreen(Transform* root, MainManager* m) {
  GameObject* s = Screen(root, "UniformSelection");
  m->UniformSelection = s;
  Transform* S = &s->transform;
  // The left part lists the kits; the right part is left open for the figure wearing the chosen one.
  ui::Image* list = Card(S, "Kits", C, {-380, 10}, {1040, 760});
  Label(&list->gameObject->transform, "Title", "KITS", 44, C, {0, 320}, {600, 60}, colour::Gold);
  GameObject* row = GameObject::Create("Items", &list->gameObject->transform);
  ui::RectTransform::Of(row)->SetRect(C, {0, -30}, {1000, 600});
  // KitItems fills the row with its default of five cards to a line. The row object was sized
  // first, because the cards are centred on it.
  KitItems(&row->transform, m);
  Label(S, "PreviewHint", "PREVIEW", 32, C, {560, -330}, {400, 50}, colour::Muted);
  BackButton(S, "MainManager.Back");
  // Kept on MainManager as a GameObject so that the button can be shown or hidden from there; the
  // other NEXT buttons in these builders are not stored.
  m->SelectUniformNextButton =
      NextButton(S, "Next", "NEXT", "MainManager.OpenBallSelectionScreen", {"true"})->gameObject;
}

void BallScreen(Transform* root, MainManager* m) {
  GameObject* s = Screen(root, "BallSelectionScreen");
  m->BallSelectionScreen = s;
  Transform* S = &s->transform;
  ui::Image* list = Card(S, "Balls", C, {0, 10}, {1500, 700});
  Label(&list->gameObject->transform, "Title", "BALLS", 44, C, {0, 300}, {600, 60}, colour::Gold);
  GameObject* row = GameObject::Create("Items", &list->gameObject->transform);
  ui::RectTransform::Of(row)->SetRect(C, {0, -30}, {1400, 600});
  BallItems(&row->transform, m);
  BackButton(S, "MainManager.OpenBallSelectionScreen", {"false"});
  // The last step of the chain: the button sits where NEXT does on the earlier screens, but calls
  // LoadGamePlay instead of opening another screen.
  NextButton(S, "Play", "PLAY", "MainManager.LoadGamePlay");
}

void SettingsScreen(Transform* root, MainManager* m) {
  Transform* T = OverlayCard(root, "settingsScreen", {1200, 840}, &m->settingsScreen);
  // Makes one settings row. Both arrows call the same operation and differ only in the argument,
  // "false" for the previous value and "true" for the next. The text between them starts empty and
  // is handed to MainManager through `value`, so it shows nothing until it is filled there.
  auto stepper = [&](const std::string& name, const std::string& title, float y, const std::string& op,
                     ui::Text** value) {
    Label(T, name + "Label", title, 36, C, {-380, y}, {340, 60}, colour::Muted)->alignment = ui::TextAnchor::MiddleLeft;
    Button(T, name + "Prev", "<", op, {"false"}, C, {0, y}, {110, 90}, Style::Secondary);
    *value = Label(T, name + "Value", "", 44, C, {200, y}, {260, 70});
    Button(T, name + "Next", ">", op, {"true"}, C, {400, y}, {110, 90}, Style::Secondary);
  };
  stepper("MatchLength", "MATCH LENGTH", 310, "MainManager.ChangeGameTime", &m->GameTimeText);
  stepper("Difficulty", "DIFFICULTY", 190, "MainManager.ChangeDifficulity", &m->DifficulityText);
  auto slider = [&](const std::string& name, const std::string& title, float y, ui::Slider** out) {
    Label(T, name + "Label", title, 36, C, {-380, y}, {340, 60}, colour::Muted)->alignment = ui::TextAnchor::MiddleLeft;
    // Each slider runs from 0 to 10 and starts in the middle, at 5.
    ui::Slider* sl = ui::Slider::Create(T, name + "Slider", 0, 10, 5);
    ui::RectTransform::Of(sl->gameObject)->SetRect(C, {200, y}, {510, 44});
    *out = sl;
  };
  ui::Slider *music = nullptr, *sound = nullptr;
  slider("Music", "MUSIC", 60, &music);
  slider("Sound", "SOUND", -50, &sound);
  // The scene's audio manager is woken after the stage is built: it is looked up when a slider moves.
  if (auto* sm = eng::FindObjectOfType<Sound_Manager>(true)) {
    sm->MusicSlider = music;
    sm->SoundSlider = sound;
  }
  // The raw slider value, 0 to 10, is passed on, so scaling it to a volume is not done here.
  music->onValueChanged.AddListener([](float v) {
    if (Sound_Manager* s = Sound_Manager::instance.get()) s->ChangeMusic(v);
  });
  sound->onValueChanged.AddListener([](float v) {
    if (Sound_Manager* s = Sound_Manager::instance.get()) s->ChangeSound(v);
  });
  Label(T, "NameLabel", "YOUR NAME", 36, C, {-380, -170}, {340, 60}, colour::Muted)->alignment =
      ui::TextAnchor::MiddleLeft;
  m->NameField = ui::InputField::Create(T, "NameField", "Type your name");
  ui::RectTransform::Of(m->NameField->gameObject)->SetRect(C, {110, -170}, {420, 80});
  m->NameField->characterLimit = 16;
  Button(T, "SaveName", "SAVE", "MainManager.SaveName", {}, C, {440, -170}, {180, 90}, Style::Accent);
  Button(T, "Close", "CLOSE", "MainManager.OpenSettings", {"false"}, C, {0, -330}, {360, 110}, Style::Primary);
}

void StatsScreen(Transform* root, MainManager* m) {
  Transform* T = OverlayCard(root, "StatsScreen", {1200, 840}, &m->StatsScreen);
  // Each row pairs a caption with the address of the MainManager field that receives its value
  // text. This lets one loop build them all; a new row needs an entry here, a higher loop count
  // and a look at the column split.
  const std::pair<const char*, eng::ui::Text**> rows[] = {
      {"MATCHES PLAYED", &m->MatchesStarted}, {"WON", &m->MatchesWon},         {"LOST", &m->MatchesLost},
      {"GOALS SCORED", &m->GoalsMade},        {"GOALS CONCEDED", &m->GoalsRecieved}, {"SHOTS", &m->ShotsTried},
      {"CORNERS", &m->CornerPlayed}};
  for (int i = 0; i < 7; ++i) {
    // The first four rows go to the left column and the rest to the right, where i % 4 starts
    // again from the top: row 5 gets x 300 and y 220.
    float x = i < 4 ? -300.0f : 300.0f, y = 310 - float(i % 4) * 90;
    std::string key = rows[i].first;
    Label(T, "Label" + std::to_string(i), key, 32, C, {x - 60, y}, {380, 60}, colour::Muted)->alignment =
        ui::TextAnchor::MiddleLeft;
    *rows[i].second = Label(T, "Value" + std::to_string(i), "0", 40, C, {x + 200, y}, {140, 60});
  }
  Label(T, "WinLabel", "WIN CHANCE", 36, C, {-300, -90}, {380, 60}, colour::Gold);
  m->WinChancesImage = Bar(T, "WinBar", C, {0, -160}, {900, 44}, Color::Rgb8(80, 220, 110));
  // The "50" agrees with the bar above, which starts at Bar's default of one half.
  m->WinChances = Label(T, "WinValue", "50", 44, C, {300, -90}, {200, 60}, colour::Gold);
  ui::Text* none = Label(T, "NoStats", "Play your first match to fill these in!", 34, C, {0, -240}, {1000, 60},
                         colour::Muted);
  // Stored as a GameObject so the whole line can be switched on or off; it starts visible.
  m->noStats = none->gameObject;
  Button(T, "Close", "CLOSE", "MainManager.OpenStatsScreen", {"false"}, C, {0, -340}, {360, 100}, Style::Primary);
}

Popup* Popups(Transform* root) {
  // The Popup component sits on a holder that stays active while the dialogs beneath it are
  // hidden. Each Dialog call stores its layer in a field of `p` and returns the card, and `d` is
  // reused for one card after another, so a dialog's widgets must be added before the next call.
  GameObject* holder = GameObject::Create("Popups", root);
  ui::RectTransform::Of(holder)->StretchToParent();
  auto* p = holder->AddComponent<Popup>();
  Transform* H = &holder->transform;
  Transform* d = Dialog(H, "ChangeTeamPopup", "CHANGE TEAM?", {1000, 560}, &p->ChangeTeamPopup);
  Label(d, "Body", "A tournament is running with your team. Changing team ends it.", 36, C, {0, 40}, {860, 160})
      ->bestFit = false;
  Button(d, "Yes", "CHANGE", "MainManager.ConfirmChangeTeam", {}, C, {-220, -180}, {360, 110}, Style::Danger);
  Button(d, "No", "KEEP", "Popup.ShowChangeTeamPopup", {"false"}, C, {220, -180}, {360, 110}, Style::Accent)
      ->preferFocus = true;  // Return keeps the tournament

  d = Dialog(H, "DefaultPopup", "NOTICE", {1000, 560}, &p->DefaultPopup);
  // The body is empty and kept on the Popup, because this one dialog serves for different
  // messages. With best fit off, a message stays at size 36 rather than shrinking, so a long one
  // has to fit the 860 by 180 box.
  p->DefaultPopupBodyText = Label(d, "Body", "", 36, C, {0, 40}, {860, 180});
  p->DefaultPopupBodyText->bestFit = false;
  // Closing goes through the same operation as opening and passes all three arguments, so a change
  // to that operation's parameters must be made here too.
  Button(d, "Ok", "OK", "Popup.ShowDefaultPopup", {"", "false", "false"}, C, {220, -180}, {360, 110}, Style::Accent)
      ->preferFocus = true;
  p->DefaultPopupShopButton =
      Button(d, "Shop", "SHOP", "MainManager.Openshop", {"true"}, C, {-220, -180}, {360, 110}, Style::Primary)
          ->gameObject;
  // Hidden from the start, so a plain notice offers just OK; the stored pointer is what allows the
  // button to be brought back.
  p->DefaultPopupShopButton->SetActive(false);

  d = Dialog(H, "QuitDialog", "QUIT GAME?", {900, 500}, &p->QuitDialog);
  Label(d, "Body", "Do you really want to leave?", 38, C, {0, 40}, {800, 80});
  Button(d, "Yes", "YES", "MainManager.QuitApp", {}, C, {-200, -150}, {320, 110}, Style::Danger);
  Button(d, "No", "NO", "Popup.OpenQuitDialog", {"false"}, C, {200, -150}, {320, 110}, Style::Accent)
      ->preferFocus = true;  // Return on the dialog keeps the game

  d = Dialog(H, "WatchVideoDialog", "FREE COINS", {1000, 560}, &p->WatchVideoDialog);
  Label(d, "Body", "Watch a short video and get 100 coins.", 38, C, {0, 50}, {860, 120})->bestFit = false;
  Picture(d, "Coin", kMenuCoin, C, {0, -50}, {90, 90});
  Button(d, "Watch", "WATCH", "MainManager.PlayVideoAd", {}, C, {-220, -180}, {360, 110}, Style::Accent)
      ->preferFocus = true;
  Button(d, "Close", "NO THANKS", "Popup.ShowRewardedVideoDialog", {"false"}, C, {220, -180}, {360, 110},
         Style::Plain);

  d = Dialog(H, "InsufficientCashDialog", "NOT ENOUGH COINS", {1000, 560}, &p->InsufficientCashDialog);
  Label(d, "Body", "Win matches or watch a video to earn more coins.", 36, C, {0, 40}, {860, 160})->bestFit = false;
  ui::Button* video = Button(d, "Video", "FREE COINS", "Popup.ShowRewardedVideoDialog", {"true"}, C, {-220, -180},
                             {360, 110}, Style::Accent);
  // The video dialog was created before this one and is drawn beneath it, so this dialog has to
  // close for the other to be seen. The button's operation opens the one and this listener closes
  // the other.
  video->onClick.AddListener([p] { p->ShowInsufficientCash(false); });
  video->preferFocus = true;
  Button(d, "Close", "CLOSE", "Popup.ShowInsufficientCash", {"false"}, C, {220, -180}, {360, 110}, Style::Plain);
  return p;
}

void ExitToast(Transform* root, GameObject* screen) {
  ui::Image* toast = Card(root, "ExitToast", {0.5f, 0}, {0, 150}, {760, 90}, Color(0, 0, 0, 0.8f));
  // The toast lies over the lower part of the screen and must not catch taps meant for what is
  // under it.
  toast->raycastTarget = false;
  Label(&toast->gameObject->transform, "Text", "Press back again to exit", 36, C, {0, 0}, {720, 70});
  toast->gameObject->SetActive(false);
  // Two PressAgainToExit components share the work. This one sits on the toast, which is already
  // inactive when it is added, and is marked as not being the first-key object; it also knows the
  // screen it belongs to. The guard below has an active object of its own and holds the toast.
  auto* onToast = toast->gameObject->AddComponent<PressAgainToExit>();
  onToast->isFirstKeyObject = false;
  onToast->screen = screen;
  auto* guard = GameObject::Create("ExitGuard", root)->AddComponent<PressAgainToExit>();
  guard->toastObj = toast->gameObject;
}

}  // namespace game::menu

/*
 * Builds the career part of the menu: the group stage, the next match, the challenges, the kit and
 * ball shop, and the player profile. Each builder draws widgets under the transform it is given
 * and stores pointers to them in a controller component, which works on them afterwards. Most
 * buttons name their action as text, "Object.Operation" with string arguments, so object names
 * matter here. MainManager links the screens: the match and challenge builders leave callbacks in
 * it. TournamentContent has to run before TournamentMatchContent, which looks up the manager the
 * former adds, and the figure in MainManager has to exist before the kit cards if they are to
 * preview on it.
 */
#include "game/scenes/MenuCareerScreens.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/assets/MenuArt.h"
#include "game/assets/ProfileArt.h"
#include "game/assets/Teams.h"
#include "game/audio/Sound_Manager.h"
#include "game/career/ChallangeMode.h"
#include "game/career/ClothChange.h"
#include "game/career/PlayerProfileScript.h"
#include "game/career/SelectBall.h"
#include "game/career/TournamentManager.h"
#include "game/career/Uniform.h"
#include "game/frontend/MainManager.h"
#include "game/scenes/MenuKit.h"
#include "game/state/GameValues.h"

namespace game::menu {

namespace ui = eng::ui;
using eng::GameObject;
using eng::Transform;

namespace {

// The centre anchor: positions given with it are offsets from the middle of the parent, with +y
// upwards.
constexpr Vec2 C{0.5f, 0.5f};
const Color kSelectedGroup = Color::Rgb8(255, 206, 64);

// The place of card `index` in a grid of `perRow` cards a line, centred on the row.
Vec2 GridSpot(int index, int perRow, int count, Vec2 step) {
  int col = index % perRow, line = index / perRow, lines = (count + perRow - 1) / perRow;
  return {(float(col) - float(perRow - 1) / 2) * step.x, (float(lines - 1) / 2 - float(line)) * step.y};
}

// A shop card: picture, name and price, and the item's three controls in one
// place at the bottom (BUY, SELECT, SELECTED: only one shows at a time).
template <class Item>
Item* ItemCard(Transform* row, const std::string& kind, int index, const std::string& picture,
               const std::string& title, int perRow, int count, const char* buyOp, const char* selectOp) {
  // The object's name is also the prefix of its operations: card 3 of kind "Uniform" answers to
  // "Uniform3.BuyUniform". Kind and index together must therefore stay unique, and the name built
  // again below must match this one.
  GameObject* go = GameObject::Create(kind + std::to_string(index), row);
  ui::RectTransform::Of(go)->SetRect(C, GridSpot(index, perRow, count, {196, 300}), {180, 290});
  auto* bg = go->AddComponent<ui::Image>();
  bg->SetPicture(kMenuCard);
  bg->color = Color(1, 1, 1, 0.12f);
  Transform* T = &go->transform;
  auto* item = go->AddComponent<Item>();
  // The index is set before the price is read and the controls are made, and it is the same number
  // that ends the object's name.
  item->Index = index;
  Picture(T, "Picture", picture, C, {0, 60}, {150, 150});
  Label(T, "Name", title, 24, C, {0, -30}, {170, 34});
  const std::string name = kind + std::to_string(index);
  // The price is turned into text once, here; a later change of Price does not reach this label by
  // itself. Price and OWNED take the same spot, so only one of them can be shown legibly at a
  // time.
  item->PriceTag = Label(T, "Price", std::to_string(item->Price), 26, C, {0, -62}, {170, 34}, colour::Gold)->gameObject;
  item->OwnedTag = Label(T, "Owned", "OWNED", 24, C, {0, -62}, {170, 34}, colour::Muted)->gameObject;
  item->BuyButton = Button(T, "Buy", "BUY", name + "." + buyOp, {}, C, {0, -112}, {160, 56}, Style::Primary)->gameObject;
  item->SelectButton =
      Button(T, "Select", "SELECT", name + "." + selectOp, {}, C, {0, -112}, {160, 56}, Style::Secondary)->gameObject;
  // This one only states a fact: it has no operation and cannot be pressed. It is a button so that
  // it has the same place and size as BUY and SELECT.
  ui::Button* chosen = Button(T, "Selected", "SELECTED", "", {}, C, {0, -112}, {160, 56}, Style::Accent);
  chosen->interactable = false;
  item->SelectedButton = chosen->gameObject;
  item->BindOperations();
  return item;
}

// One line of the group table: flag, name and the four columns.
void TableRow(Transform* T, TournamentManager* tm, int k, float y) {
  // Object names count from 1 and the arrays from 0, so k = 0 makes "Flag_1" and fills Flag[0].
  const std::string i = std::to_string(k + 1);
  tm->Flag[size_t(k)] = Picture(T, "Flag_" + i, "Flags/0", C, {-470, y}, {90, 56});
  tm->Name[size_t(k)] = Label(T, "Name_" + i, "", 34, C, {-220, y}, {360, 56});
  tm->Name[size_t(k)]->alignment = ui::TextAnchor::MiddleLeft;
  // These x positions repeat those of the column headings in TournamentContent; move both together
  // or the figures no longer stand under their headings.
  const float x[] = {60, 180, 300, 440};
  // Pointers to the manager's four arrays let one loop fill them. The order here must match the
  // order of the names below and of the headings M, W, L, PTS.
  std::array<ui::Text*, 4>* cols[] = {&tm->Matches, &tm->Win, &tm->Lose, &tm->Points};
  const char* names[] = {"Matches_", "Win_", "Lose_", "Points_"};
  for (int c = 0; c < 4; ++c) (*cols[c])[size_t(k)] = Label(T, names[c] + i, "0", 34, C, {x[c], y}, {110, 56});
}

}  // namespace

void TournamentContent(Transform* s, MainManager* m) {
  // The manager sits on the screen: showing the screen prepares or restores the groups.
  auto* tm = s->gameObject->AddComponent<TournamentManager>();
  tm->prepareWhenShown = true;
  tm->BindOperations();
  tm->SelectedColor = kSelectedGroup;
  ui::Image* card = Card(s, "Groups", C, {0, 0}, {1300, 760});
  Transform* T = &card->gameObject->transform;
  Label(T, "Title", "GROUP STAGE", 48, C, {0, 320}, {900, 64}, colour::Gold);
  // Groups A to D stand 300 apart, from x = -450 to 450. The name counts from 1 but the argument
  // from 0: group B is "Group2" and passes "1".
  for (int g = 0; g < 4; ++g) {
    ui::Button* b = Button(T, "Group" + std::to_string(g + 1), "GROUP " + std::string(1, char('A' + g)),
                           "TournamentManager.UpdateMatchStatus", {std::to_string(g)}, C,
                           {-450 + float(g) * 300, 235}, {270, 80}, Style::Plain);
    // The list holds each button's image rather than the button, in the order A to D, so a
    // position in it equals the argument that button passes.
    tm->GroupButtons.push_back(b->gameObject->GetComponent<ui::Image>());
  }
  const char* heads[] = {"M", "W", "L", "PTS"};
  const float hx[] = {60, 180, 300, 440};
  Label(T, "TeamHead", "TEAM", 30, C, {-300, 150}, {300, 50}, colour::Muted);
  for (int c = 0; c < 4; ++c) Label(T, std::string("Head") + heads[c], heads[c], 30, C, {hx[c], 150}, {110, 50}, colour::Muted);
  for (int k = 0; k < 4; ++k) TableRow(T, tm, k, 80 - float(k) * 80);
  Label(T, "About", "Beat the other three teams of your group, one after another, to lift the cup.", 28, C,
        {0, -245}, {1100, 50}, colour::Muted);
  Button(T, "Start", "NEXT MATCH", "MainManager.OpenTournamentMatchScreen", {"true"}, C, {0, -320}, {420, 90},
         Style::Primary)
      ->preferFocus = true;
}

void TournamentMatchContent(Transform* s, MainManager* m) {
  // The manager lives on the group screen, not on this one. If that screen is missing or carries
  // no manager, tm is null and the widgets are still drawn but stay unwired.
  TournamentManager* tm = m->TournamentScreen ? m->TournamentScreen->GetComponent<TournamentManager>() : nullptr;
  ui::Image* card = Card(s, "Match", C, {0, 10}, {1300, 700});
  Transform* T = &card->gameObject->transform;
  // Everything for the next match hangs under one object, and the champion view under another of
  // the same size, so each can be shown or hidden as a whole.
  GameObject* match = GameObject::Create("NextMatch", T);
  ui::RectTransform::Of(match)->StretchToParent();
  Transform* M = &match->transform;
  ui::Image* pf = Picture(M, "PlayerFlag", "Flags/0", C, {-380, 120}, {320, 200});
  ui::Image* of = Picture(M, "OpponentFlag", "Flags/1", C, {380, 120}, {320, 200});
  ui::Text* pn = Label(M, "PlayerName", "", 48, C, {-380, -30}, {480, 70});
  ui::Text* on = Label(M, "OpponentName", "", 48, C, {380, -30}, {480, 70});
  ui::Image* ps = Bar(M, "PlayerStrength", C, {-380, -100}, {420, 30}, Color::Rgb8(80, 220, 110));
  ui::Image* os = Bar(M, "OpponentStrength", C, {380, -100}, {420, 30}, Color::Rgb8(80, 220, 110));
  Label(M, "Versus", "VS", 100, C, {0, 100}, {200, 140}, colour::Gold);
  ui::Button* play = Button(M, "Play", "PLAY", "MainManager.LoadGamePlay", {}, C, {0, -250}, {420, 110}, Style::Accent);
  // The named operation carries no arguments, so the mode is set by a listener on the same press.
  play->onClick.AddListener([m] { m->SetGameMode("Tournament"); });
  play->preferFocus = true;

  // Once all three are beaten: the title and a new tournament.
  GameObject* champion = GameObject::Create("Champion", T);
  ui::RectTransform::Of(champion)->StretchToParent();
  Transform* H = &champion->transform;
  Label(H, "Title", "CHAMPIONS", 110, C, {0, 200}, {1100, 150}, colour::Gold)->outlineWidth = 5;
  Picture(H, "Cup", kMenuCoin, C, {0, 40}, {160, 160});
  ui::Text* who = Label(H, "Winner", "", 48, C, {0, -110}, {1100, 70});
  Button(H, "NewTournament", "NEW TOURNAMENT", "TournamentManager.NewTournament", {}, C, {0, -250}, {520, 110},
         Style::Primary)
      ->preferFocus = true;
  // Hidden before the early return below, so the title does not lie over the match even when there
  // is no manager.
  champion->SetActive(false);
  // Without a manager both callbacks at the end are left as they were.
  if (!tm) return;
  tm->PlayerFlag = pf;
  tm->OpponentFlag = of;
  tm->PlayerName = pn;
  tm->OpponentName = on;
  tm->PlayerStrength = ps;
  tm->OpponentStrength = os;
  tm->MatchPanel = match;
  tm->ChampionPanel = champion;
  tm->ChampionText = who;
  // The lambdas keep plain pointers, so the manager and the menu must live as long as these
  // callbacks can be called. The champion test comes after the screen has been opened, and only
  // then replaces the heading.
  m->RefreshTournamentMatchScreen = [tm, m] {
    tm->OpenTournamentMatchScreen();
    if (TournamentManager::IsChampion() && m->ScreenHeading) m->ScreenHeading->text = "CHAMPIONS";
  };
  m->LaunchTournament = [tm] { tm->StartNewTournament(); };
}

void ChallengeContent(Transform* s, MainManager* m) {
  auto* cm = s->gameObject->AddComponent<ChallangeMode>();
  ui::Image* card = Card(s, "List", C, {0, 10}, {1700, 760});
  Transform* T = &card->gameObject->transform;
  for (int i = 0; i < kChallengeCount; ++i) {
    const Challange& c = ChallangeMode::kChallanges[size_t(i)];
    GameObject* go = GameObject::Create("Challenge" + std::to_string(i), T);
    // The grid puts five cards on a line; each is 20 units smaller than the step both ways, which
    // leaves the gap between neighbours.
    ui::RectTransform::Of(go)->SetRect(C, GridSpot(i, 5, kChallengeCount, {325, 350}), {305, 330});
    auto* bg = go->AddComponent<ui::Image>();
    bg->SetPicture(kMenuCard);
    bg->color = Color(1, 1, 1, 0.12f);
    Transform* G = &go->transform;
    Label(G, "Number", "CHALLENGE " + std::to_string(i + 1), 30, C, {0, 130}, {290, 44}, colour::Gold);
    Label(G, "Kind", c.isMatchMode ? "MATCH" : "SHOOT-OUT", 26, C, {0, 88}, {290, 36}, colour::Muted);
    // The text is left empty here; the label is handed to the controller in challenge order.
    // Descriptions, ChallangeButtons and Locks each gain one entry per turn, so the same index
    // means the same challenge in all three.
    ui::Text* d = Label(G, "Description", "", 24, C, {0, 10}, {280, 110});
    d->bestFit = false;
    cm->Descriptions.push_back(d);
    cm->ChallangeButtons.push_back(
        Button(G, "Play", "PLAY", "MainManager.SelectChallange", {std::to_string(i)}, C, {0, -110}, {220, 76},
               Style::Accent));
    // The lock is as large as the card and is added after its other parts, so it covers the whole
    // card, PLAY included.
    ui::Image* lock = Card(G, "Lock", C, {0, 0}, {305, 330}, Color(0, 0, 0, 0.7f));
    Picture(&lock->gameObject->transform, "Padlock", kMenuLock, C, {0, 0}, {110, 110});
    cm->Locks.push_back(lock->gameObject);
  }
  // This has to follow the loop: before it, the lists of buttons and locks are still empty.
  cm->ApplyLocks();
  // The menu picks a challenge only when it is open.
  m->ChallengeInfo = [](int id, bool& isMatch, bool& isPenalty, int& goals) {
    // On false the three output values are left untouched, so the caller must check the result
    // before reading them. The test also comes before the table is indexed with id.
    if (!ChallangeMode::IsOpen(id)) return false;
    const Challange& c = ChallangeMode::kChallanges[size_t(id)];
    isMatch = c.isMatchMode;
    isPenalty = c.isPaneltyMode;
    goals = c.GoalsRequired;
    return true;
  };
}

void ShopContent(Transform* s, MainManager* m) {
  ui::Panel::Create(s, "Dim", Color(0.01f, 0.03f, 0.08f, 0.94f));  // the menu behind stays out of sight
  // Two shelves between the top bar and BACK (bottom left), each with its
  // heading on a strip of its own above the cards.
  auto shelf = [&](const char* name, const char* title, float y) {
    // At 340 high, the shelves centred on y = 220 and -135 span 50 to 390 and -305 to 35, so 15
    // units part them. A change of height or position has to keep that gap.
    ui::Image* card = Card(s, name, C, {0, y}, {1900, 340});
    Transform* T = &card->gameObject->transform;
    Label(T, "Title", title, 40, {0, 1}, {140, -32}, {200, 48}, colour::Gold);
    GameObject* row = GameObject::Create("Items", T);
    ui::RectTransform::Of(row)->SetRect(C, {0, -16}, {1900, 290});
    // Scaling the row shrinks cards and spacing together: a card 290 high becomes 246.5. With the
    // row 16 below the middle, about 63 units stay free at the top of the shelf for the heading.
    row->transform.SetLocalScale({0.85f, 0.85f, 1});
    return &row->transform;
  };
  // Passing the full count as perRow keeps each shelf to a single line, for which GridSpot gives y
  // = 0.
  KitItems(shelf("KitShelf", "KITS", 220), m, kKitCount);
  BallItems(shelf("BallShelf", "BALLS", -135), m, kBallCount);
}

void KitItems(Transform* row, MainManager* m, int perRow) {
  // Null when the menu has no figure or the figure has no ClothChange; the cards are then built
  // with no preview target.
  ClothChange* preview = m->Player ? m->Player->GetComponent<ClothChange>() : nullptr;
  for (int i = 0; i < kKitCount; ++i) {
    auto* u = ItemCard<Uniform>(row, "Uniform", i, "Kits/shop_" + std::to_string(i), ShopKit(i).name, perRow,
                                kKitCount, "BuyUniform", "SelectUniform");
    u->preview = preview;
    // Pressing the card itself shows the kit on the figure without storing it.
    auto* b = u->gameObject->AddComponent<ui::Button>();
    // This must spell the name ItemCard gave the object, kind followed by index, or the operation
    // no longer points at this card.
    b->onClickOperation = "Uniform" + std::to_string(i) + ".PreviewUniform";
    // The sound manager is looked up at each press rather than captured, so a press without one
    // simply makes no sound.
    b->onClick.AddListener([] {
      if (Sound_Manager* snd = Sound_Manager::instance.get()) snd->PlayClickSound();
    });
  }
}

void BallItems(Transform* row, MainManager* m, int perRow) {
  // Unlike the kits, these cards get no button of their own: only the controls at the bottom
  // react.
  for (int i = 0; i < kBallCount; ++i)
    ItemCard<SelectBall>(row, "SelectBall", i, "Balls/picture_" + std::to_string(i), "BALL " + std::to_string(i + 1), perRow,
                         kBallCount, "BuyBall", "SelectThisBall");
  (void)m;
}

void Profile(Transform* root, Transform* mainScreen) {
  auto* ps = GameObject::Create("PlayerProfileScript", root)->AddComponent<PlayerProfileScript>();
  // On the main menu the first run already asks for a name, so the panel opens from its badge.
  ps->showAtStart = false;

  // The badge: the chosen picture, flag and name; pressing it opens the panel.
  ui::Button* badge = Button(mainScreen, "Profile", "", "PlayerProfileScript.Open", {}, {0, 1}, {60, -240},
                             {290, 110}, Style::Plain);
  Transform* B = &badge->gameObject->transform;
  // The faint frame lies in the same place as the pictures and is what shows while none of them is
  // active.
  ui::Image* frame = Picture(B, "NoPicture", kMenuCard, C, {-85, 0}, {90, 90});
  frame->color = Color(1, 1, 1, 0.3f);
  frame->raycastTarget = false;
  for (int i = 0; i < kProfilePictureCount; ++i) {
    ui::Image* pic = Picture(B, "Picture" + std::to_string(i), ProfilePicture(i), C, {-85, 0}, {90, 90});
    // Pictures on the badge ignore the pointer so that a press on them reaches the badge button
    // underneath.
    pic->raycastTarget = false;
    pic->gameObject->SetActive(false);
    // playerPics here and imgs_profile in the panel are filled in the same order, so one index
    // names the same picture in both.
    ps->playerPics.push_back(pic);
  }
  ps->playerFlag = Picture(B, "Flag", "UI/white", C, {10, 24}, {60, 38});
  ps->playerFlag->color = Color(1, 1, 1, 0.15f);  // until a flag is chosen
  ps->playerName = Label(B, "Name", "PROFILE", 26, C, {50, -24}, {170, 40});
  ps->playerName->alignment = ui::TextAnchor::MiddleLeft;

  // The panel: five pictures with arrows, a row of flags, the name and CONFIRM.
  GameObject* layer = nullptr;
  Transform* P = Dialog(root, "ProfilePanel", "YOUR PROFILE", {1500, 860}, &layer);
  ps->ProfilePanel = layer;
  for (int i = 0; i < kProfilePictureCount; ++i) {
    ui::Image* pic = Picture(P, "Picture" + std::to_string(i), ProfilePicture(i), C, {0, 190}, {220, 220});
    // The large pictures are stacked in one place, so exactly one may be active; the panel starts
    // with the first.
    pic->gameObject->SetActive(i == 0);
    ps->imgs_profile.push_back(pic);
  }
  Button(P, "Left", "<", "PlayerProfileScript.goLeft", {}, C, {-220, 190}, {110, 110}, Style::Secondary);
  Button(P, "Right", ">", "PlayerProfileScript.goRight", {}, C, {220, 190}, {110, 110}, Style::Secondary);
  Label(P, "FlagTitle", "YOUR FLAG", 30, C, {0, 40}, {600, 44}, colour::Muted);
  constexpr int kFlagsShown = 16;
  // A gold frame behind the flag last chosen.
  ui::Image* marker = ui::Image::Create(P, "FlagMarker", colour::Gold, {150, 100});
  // The marker is made before the flags so that it lies behind them. At 150 by 100 against 130 by
  // 80 it shows as a border of 10 units on each side.
  marker->raycastTarget = false;
  marker->gameObject->SetActive(false);
  for (int t = 0; t < kFlagsShown; ++t) {
    const std::string path = "Flags/" + std::to_string(t);
    // One path serves three uses: the entry in allFlags, the argument of selectCountry and the
    // picture drawn on the button.
    ps->allFlags.push_back(path);
    // Two lines of eight, 150 apart and centred: flag 9 is column 1 of the second line, at x = (1
    // - 3.5) * 150 = -375 and y = -110. More than 16 flags would need a third line here, as every
    // flag from 8 on gets the same y.
    Vec2 at{(float(t % 8) - 3.5f) * 150, t < 8 ? -20.0f : -110.0f};
    ui::Button* f = Button(P, "Flag" + std::to_string(t), "", "PlayerProfileScript.selectCountry", {path}, C, at,
                           {130, 80}, Style::Plain);
    Picture(&f->gameObject->transform, "Picture", path, C, {0, 0}, {110, 68})->raycastTarget = false;
    // The position is captured by value because it is local to this turn of the loop; a reference
    // would dangle by the time of the press. One marker is moved about, so at most one flag is
    // framed.
    f->onClick.AddListener([marker, at] {
      ui::RectTransform::Of(marker->gameObject)->SetRect(C, at, {150, 100});
      marker->gameObject->SetActive(true);
    });
  }
  ps->nameField = ui::InputField::Create(P, "NameField", "Your name");
  ui::RectTransform::Of(ps->nameField->gameObject)->SetRect(C, {-200, -250}, {600, 90});
  ps->nameField->characterLimit = 16;
  Button(P, "Confirm", "CONFIRM", "PlayerProfileScript.confirmProfile", {}, C, {360, -250}, {380, 100},
         Style::Accent);
  // BACK (and Escape or B) leaves the panel without storing anything.
  Button(P, "Back", "BACK", "PlayerProfileScript.Close", {}, C, {590, 350}, {220, 90}, Style::Secondary)->cancel =
      true;
}

}  // namespace game::menu

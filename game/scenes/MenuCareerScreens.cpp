#include "game/scenes/MenuCareerScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/assets/MenuArt.h"
#include "game/assets/Teams.h"
#include "game/audio/Sound_Manager.h"
#include "game/frontend/MainManager.h"
#include "game/scenes/MenuKit.h"
#include "game/state/GameValues.h"

namespace game::menu {

namespace ui = eng::ui;
using eng::GameObject;
using eng::Transform;

namespace {

constexpr Vec2 C{0.5f, 0.5f};

// A card of one shop item in a row: picture, name, and a padlock while not owned.
ui::Button* ItemCard(Transform* row, const std::string& name, const std::string& picture, const std::string& title,
                     int index, int perRow, bool owned) {
  int col = index % perRow, line = index / perRow, lines = (9 + perRow) / perRow;
  float x = (float(col) - float(perRow - 1) / 2) * 196;
  float y = (float(lines - 1) / 2 - float(line)) * 270;
  GameObject* go = GameObject::Create(name, row);
  ui::RectTransform::Of(go)->SetRect(C, {x, y}, {180, 250});
  auto* bg = go->AddComponent<ui::Image>();
  bg->SetPicture(kMenuCard);
  bg->color = Color(1, 1, 1, 0.12f);
  auto* b = go->AddComponent<ui::Button>();
  b->onClick.AddListener([] {
    if (Sound_Manager* snd = Sound_Manager::instance.get()) snd->PlayClickSound();
  });
  Picture(&go->transform, "Picture", picture, C, {0, 30}, {160, 160});
  Label(&go->transform, "Name", title, 24, {0.5f, 0}, {0, 26}, {170, 36});
  GameObject* lock = Picture(&go->transform, "Lock", kMenuLock, C, {50, 80}, {60, 60})->gameObject;
  lock->SetActive(!owned);
  return b;
}

}  // namespace

void TournamentContent(Transform* s, MainManager* m) {
  ui::Image* card = Card(s, "Groups", C, {0, 10}, {1300, 700});
  Transform* T = &card->gameObject->transform;
  Label(T, "Title", "GROUP STAGE", 56, C, {0, 260}, {900, 80}, colour::Gold);
  ui::Text* t = Label(T, "About", "Beat the other three teams of your group, one after another, to lift the cup.", 38,
                      C, {0, 90}, {1100, 160});
  t->bestFit = false;
  Picture(T, "YourFlag", "Flags/" + std::to_string(GameValues::SelectedTeam), C, {0, -90}, {240, 150});
  Button(T, "Start", "NEXT MATCH", "MainManager.OpenTournamentMatchScreen", {"true"}, C, {0, -250}, {420, 110},
         Style::Primary);
  (void)m;
}

void TournamentMatchContent(Transform* s, MainManager* m) {
  ui::Image* card = Card(s, "Match", C, {0, 10}, {1300, 700});
  Transform* T = &card->gameObject->transform;
  ui::Image* pf = Picture(T, "PlayerFlag", "Flags/0", C, {-380, 120}, {320, 200});
  ui::Image* of = Picture(T, "OpponentFlag", "Flags/1", C, {380, 120}, {320, 200});
  ui::Text* pn = Label(T, "PlayerName", "", 48, C, {-380, -30}, {480, 70});
  ui::Text* on = Label(T, "OpponentName", "", 48, C, {380, -30}, {480, 70});
  ui::Image* ps = Bar(T, "PlayerStrength", C, {-380, -100}, {420, 30}, Color::Rgb8(80, 220, 110));
  ui::Image* os = Bar(T, "OpponentStrength", C, {380, -100}, {420, 30}, Color::Rgb8(80, 220, 110));
  Label(T, "Versus", "VS", 100, C, {0, 100}, {200, 140}, colour::Gold);
  ui::Button* play = Button(T, "Play", "PLAY", "MainManager.LoadGamePlay", {}, C, {0, -250}, {420, 110}, Style::Accent);
  play->onClick.AddListener([m] { m->SetGameMode("Tournament"); });
  // Until the tournament fills it, the screen shows the player against the next group opponent.
  m->RefreshTournamentMatchScreen = [=] {
    int own = CheckedIndex(GameValues::SelectedTeam, kTeamCount, "flag_player_no");
    int stage = CheckedIndex(GameValues::TournamentStage, 3, "TournamentStage");
    int opp = CheckedIndex(GameValues::GroupOpponentID[size_t(stage)], kTeamCount, "GroupOpponentID");
    auto strength = [](int t) {
      return float(GameValues::Speed[size_t(t)] + GameValues::Attack[size_t(t)] + GameValues::Power[size_t(t)]) / 300;
    };
    pf->SetPicture("Flags/" + std::to_string(own));
    of->SetPicture("Flags/" + std::to_string(opp));
    pn->text = TeamName(own);
    on->text = TeamName(opp);
    ps->fillAmount = strength(own);
    os->fillAmount = strength(opp);
  };
}

void ChallengeContent(Transform* s, MainManager* m) {
  ui::Image* card = Card(s, "List", C, {0, 10}, {1500, 720});
  Transform* T = &card->gameObject->transform;
  GameObject* row = GameObject::Create("Items", T);
  ui::RectTransform::Of(row)->StretchToParent(20, 20, 20, 20);
  for (int i = 0; i < kChallengeCount; ++i) {
    bool open = GameValues::ChallangeLockStatus[size_t(i)] == 1;
    int col = i % 5, line = i / 5;
    ui::Button* b = Button(&row->transform, "Challenge" + std::to_string(i), std::to_string(i + 1),
                           "MainManager.SelectChallange", {std::to_string(i)},
                           {0.1f + 0.2f * float(col), line == 0 ? 0.72f : 0.28f}, {0, 0}, {220, 220},
                           Style::Secondary);
    b->interactable = open;
    GameObject* lock = Picture(&b->gameObject->transform, "Lock", kMenuLock, C, {0, -60}, {70, 70})->gameObject;
    lock->SetActive(!open);
  }
  (void)m;
}

void ShopContent(Transform* s, MainManager* m) {
  ui::Image* kits = Card(s, "KitShelf", C, {0, 180}, {1700, 380});
  Label(&kits->gameObject->transform, "Title", "KITS", 40, {0, 1}, {120, -40}, {200, 50}, colour::Gold);
  GameObject* kitRow = GameObject::Create("Items", &kits->gameObject->transform);
  ui::RectTransform::Of(kitRow)->SetRect(C, {0, -10}, {1600, 300});
  kitRow->transform.SetLocalScale({0.85f, 0.85f, 1});
  KitItems(&kitRow->transform, m, kKitCount);
  ui::Image* balls = Card(s, "BallShelf", C, {0, -220}, {1700, 380});
  Label(&balls->gameObject->transform, "Title", "BALLS", 40, {0, 1}, {120, -40}, {200, 50}, colour::Gold);
  GameObject* ballRow = GameObject::Create("Items", &balls->gameObject->transform);
  ui::RectTransform::Of(ballRow)->SetRect(C, {0, -10}, {1600, 300});
  ballRow->transform.SetLocalScale({0.85f, 0.85f, 1});
  BallItems(&ballRow->transform, m, kBallCount);
}

void KitItems(Transform* row, MainManager* m, int perRow) {
  for (int i = 0; i < kKitCount; ++i) {
    bool owned = GameValues::ClothLockStatus[size_t(i)] == 1;
    ui::Button* b = ItemCard(row, "Kit" + std::to_string(i), "Kits/shop_" + std::to_string(i), ShopKit(i).name, i,
                             perRow, owned);
    b->onClick.AddListener([m, i] {
      if (m->PlayerClothChange) m->PlayerClothChange(i);
      if (GameValues::ClothLockStatus[size_t(i)] == 1) {
        GameValues::PlayerUniform = i;
        GameValues::Save();
      }
    });
  }
}

void BallItems(Transform* row, MainManager* m, int perRow) {
  for (int i = 0; i < kBallCount; ++i) {
    bool owned = GameValues::BallLockStatus[size_t(i)] == 1;
    ui::Button* b = ItemCard(row, "Ball" + std::to_string(i), "Balls/" + std::to_string(i),
                             "BALL " + std::to_string(i + 1), i, perRow, owned);
    b->onClick.AddListener([i] {
      if (GameValues::BallLockStatus[size_t(i)] == 1) {
        GameValues::SelectedBall = i;
        GameValues::Save();
      }
    });
  }
  (void)m;
}

}  // namespace game::menu

// The shop: a ball and a kit bought, selected and shown with the one right
// control; too few coins change nothing but open the popup; nothing is paid
// twice; the upgrade at 99 and 100 coins and at the ceiling.
#include <string>

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/career/ClothChange.h"
#include "game/career/Purchase.h"
#include "game/career/SelectBall.h"
#include "game/career/Uniform.h"
#include "tests/game/career/CareerFixture.h"

namespace careertest {
namespace {

using eng::PlayerPrefs;
using game::GameValues;

class Shop : public CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    game::shop::onTooFewCoins = [this] { ++popups; };
  }
  void TearDown() override { game::shop::onTooFewCoins = nullptr; }

  template <class Item>
  Item* MakeItem(const std::string& kind, int index) {
    auto* go = eng::GameObject::Create(kind + std::to_string(index));
    auto* item = go->AddComponent<Item>();
    item->Index = index;
    item->BuyButton = eng::GameObject::Create("Buy", &go->transform);
    item->SelectButton = eng::GameObject::Create("Select", &go->transform);
    item->SelectedButton = eng::GameObject::Create("Selected", &go->transform);
    item->PriceTag = eng::GameObject::Create("Price", &go->transform);
    item->OwnedTag = eng::GameObject::Create("Owned", &go->transform);
    item->BindOperations();
    return item;
  }
  int popups = 0;
};

TEST_F(Shop, BuyingABallWithExactlyItsPriceMakesItTheSelectedBall) {
  std::vector<game::SelectBall*> balls;
  for (int i = 0; i < 4; ++i) balls.push_back(MakeItem<game::SelectBall>("SelectBall", i));
  Frames(1);
  // Ball 0 is owned on a fresh store although nothing is stored for it.
  EXPECT_EQ(balls[0]->Shown(), "selected");
  EXPECT_EQ(balls[3]->Shown(), "buy");

  GameValues::PlayerMoney = 100;
  ASSERT_TRUE(eng::bindings::Call("SelectBall3.BuyBall"));
  EXPECT_EQ(GameValues::PlayerMoney, 0);
  EXPECT_EQ(GameValues::SelectedBall, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedBall"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("BallLockStatus3"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 0);
  EXPECT_EQ(balls[3]->Shown(), "selected");
  EXPECT_EQ(balls[0]->Shown(), "select");  // the ball used before switches to its select control
  // A bought ball shows OWNED in place of its price; one still for sale keeps its price.
  EXPECT_FALSE(balls[3]->PriceTag->activeSelf());
  EXPECT_TRUE(balls[3]->OwnedTag->activeSelf());
  EXPECT_TRUE(balls[2]->PriceTag->activeSelf());
  EXPECT_FALSE(balls[2]->OwnedTag->activeSelf());

  // Too few coins: the popup, and nothing changes.
  EXPECT_FALSE(balls[2]->BuyBall());
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(GameValues::BallLockStatus[2], 0);
  EXPECT_EQ(GameValues::SelectedBall, 3);
  EXPECT_EQ(balls[2]->Shown(), "buy");
  // A ball not owned cannot be selected; an owned one is selected for nothing.
  EXPECT_FALSE(balls[2]->SelectThisBall());
  EXPECT_TRUE(balls[0]->SelectThisBall());
  EXPECT_EQ(GameValues::SelectedBall, 0);
  GameValues::PlayerMoney = 500;
  EXPECT_TRUE(balls[3]->BuyBall());  // already owned: selected, not paid again
  EXPECT_EQ(GameValues::PlayerMoney, 500);
  EXPECT_EQ(GameValues::SelectedBall, 3);
}

// The figure the kit screen shows: a renderer with skin, hair, kit, shorts and socks slots.
game::ClothChange* Figure() {
  auto* go = eng::GameObject::Create("Preview");
  auto* r = go->AddComponent<eng::MeshRenderer>();
  for (int i = 0; i < 5; ++i) r->materials.push_back(eng::Material::Create());
  return go->AddComponent<game::ClothChange>();
}

TEST_F(Shop, AKitBoughtIsWornAndAPreviewEndsAtTheNextRefresh) {
  game::ClothChange* preview = Figure();
  std::vector<game::Uniform*> kits;
  for (int i = 0; i < 6; ++i) {
    kits.push_back(MakeItem<game::Uniform>("Uniform", i));
    kits.back()->preview = preview;
  }
  Frames(1);
  EXPECT_EQ(preview->worn(), "Kits/shop_0");
  kits[4]->PreviewUniform();
  EXPECT_EQ(preview->worn(), "Kits/shop_4");
  EXPECT_EQ(GameValues::PlayerUniform, 0);  // a preview is never stored
  kits[1]->UpdateStatus();
  EXPECT_EQ(preview->worn(), "Kits/shop_0");

  GameValues::PlayerMoney = 250;
  ASSERT_TRUE(eng::bindings::Call("Uniform5.BuyUniform"));
  EXPECT_EQ(GameValues::PlayerMoney, 50);
  EXPECT_EQ(GameValues::PlayerUniform, 5);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerUniform"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("ClothLockStatus5"), 1);
  EXPECT_EQ(preview->worn(), "Kits/shop_5");
  EXPECT_EQ(kits[5]->Shown(), "selected");
  EXPECT_EQ(kits[0]->Shown(), "select");
  EXPECT_FALSE(kits[2]->BuyUniform());
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(GameValues::PlayerMoney, 50);
}

struct UpgradeCase {
  const char* name;
  int coins, attack;
  int coinsAfter, attackAfter;
  int popups;
};

class Upgrade : public Shop, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(Upgrade, CostsAHundredForTenPointsUpToTheCeiling) {
  const UpgradeCase& c = GetParam();
  GameValues::SelectedTeam = 7;
  GameValues::PlayerMoney = c.coins;
  GameValues::Attack[7] = c.attack;
  const auto speed = GameValues::Speed, power = GameValues::Power;
  game::shop::BuyUpgrade(1);
  EXPECT_EQ(GameValues::PlayerMoney, c.coinsAfter);
  EXPECT_EQ(GameValues::Attack[7], c.attackAfter);
  EXPECT_EQ(popups, c.popups);
  EXPECT_EQ(GameValues::Speed, speed);
  EXPECT_EQ(GameValues::Power, power);
  EXPECT_EQ(GameValues::Attack[6], 30);  // upgrades belong to the selected team only
  if (c.coinsAfter != c.coins) {
    EXPECT_EQ(PlayerPrefs::GetInt("Team7Attack"), c.attackAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), c.coinsAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Upgrade,
                         ::testing::Values(UpgradeCase{"NinetyNineCoins", 99, 30, 99, 30, 1},
                                           UpgradeCase{"AHundredCoins", 100, 30, 0, 40, 0},
                                           UpgradeCase{"AtTheCeiling", 500, 100, 500, 100, 0},
                                           UpgradeCase{"NearTheCeiling", 500, 95, 400, 100, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shop, UpgradeTypesOutsideTheThreeDoNothing) {
  GameValues::PlayerMoney = 500;
  EXPECT_EQ(game::shop::BuyUpgrade(3), game::shop::Result::Refused);
  EXPECT_EQ(game::shop::BuyUpgrade(-1), game::shop::Result::Refused);
  EXPECT_EQ(GameValues::PlayerMoney, 500);
  EXPECT_EQ(game::shop::BuyUpgrade(0), game::shop::Result::Bought);
  EXPECT_EQ(GameValues::Speed[0], 60);
  EXPECT_EQ(GameValues::PlayerMoney, 400);
}

}  // namespace
}  // namespace careertest

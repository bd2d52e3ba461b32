// A watched video pays 100 coins and raises "TotalEarning" once; a skipped one
// pays nothing, on either network. The pending free-coins reward pays only
// when "FreeCash" is set.
#include "tests/game/ads/AdsFixture.h"

#include "engine/ads/NetworkB.h"
#include "game/ads/OnRewardedComplete.h"

namespace adstest {
namespace {

using eng::PlayerPrefs;
using game::GameValues;

// One row of the table: which ad is shown, how it ends and how many coins that must bring. The
// same paid figure is checked against the balance, the saved balance and "TotalEarning".
struct VideoCase {
  const char* name;
  AdNetwork network;
  bool watch;     // to the end, then Close; otherwise Skip
  int paid;
};

class VideoPay : public AdsFixture, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoPay, PaysOnlyWhenWatchedToTheEnd) {
  const VideoCase& c = GetParam();
  AdManager* m = Start();
  m->InitUnityAds();
  Seconds(1);
  // Stores the starting balance, so the saved "PlayerMoney" can be compared with it even in the
  // cases that pay nothing.
  GameValues::Save();
  int coins = GameValues::PlayerMoney;
  ASSERT_TRUE(m->showAdNetwork(c.network));
  // Two seconds in, the video is still running. The watched cases add 3.5 s to get past its end,
  // while the others skip at this point.
  Seconds(2);
  EXPECT_EQ(GameValues::PlayerMoney, coins) << "nothing before the end";
  if (c.watch) {
    Seconds(3.5f);
    ASSERT_TRUE(sim->CloseFullScreen());
  } else {
    ASSERT_TRUE(sim->SkipFullScreen());
  }
  Seconds(0.5f);
  EXPECT_EQ(GameValues::PlayerMoney, coins + c.paid);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", 0), coins + c.paid) << "saved";
  EXPECT_EQ(PlayerPrefs::GetInt("TotalEarning", 0), c.paid);
  EXPECT_EQ(m->rewardsPaid, c.paid ? 1 : 0);
  EXPECT_EQ(m->adOnScreen, "");
}

// The last row is watched to the end and still pays nothing, because it is an interstitial: the
// reward depends on the kind of ad as well as on finishing it. The names become test name
// suffixes, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ads, VideoPay,
                         ::testing::Values(VideoCase{"AWatched", AdNetwork::ADMOBREWARDEDVIDEO, true, 100},
                                           VideoCase{"ASkipped", AdNetwork::ADMOBREWARDEDVIDEO, false, 0},
                                           VideoCase{"BWatched", AdNetwork::UNITYADSREWARDEDVIDEO, true, 100},
                                           VideoCase{"BSkipped", AdNetwork::UNITYADSREWARDEDVIDEO, false, 0},
                                           VideoCase{"BInterstitialVideo", AdNetwork::UNITYADS, true, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(AdsFixture, NextVideoLoadsAfterTheLastOneCloses) {
  AdManager* m = Start();
  Seconds(0.5f);
  ASSERT_TRUE(m->ShowRewardBasedVideo());
  EXPECT_FALSE(m->ShowRewardBasedVideo()) << "one showing already";
  Seconds(5.5f);
  sim->CloseFullScreen();
  Seconds(0.5f);
  EXPECT_FALSE(m->rewardedShowed);
  // A true result here needs a second video to have loaded by itself, since the test never asks
  // for a load.
  EXPECT_TRUE(m->ShowRewardBasedVideo());
}

TEST_F(AdsFixture, FreeCashRewardPaysOnlyWhenPending) {
  Start();
  engine.BeginBuild();
  auto* holder = eng::GameObject::Create("Reward");
  auto* reward = holder->AddComponent<game::OnRewardedComplete>();
  engine.EndBuild();
  std::string told;
  int sub = game::OnRewardedComplete::Rewarded.Subscribe([&](const std::string& t) { told = t; });
  int coins = GameValues::PlayerMoney;
  // "FreeCash" has not been set yet, so this call must leave the balance alone.
  reward->GiveReward();
  EXPECT_EQ(GameValues::PlayerMoney, coins);
  PlayerPrefs::SetInt("FreeCash", 1);
  eng::bindings::Call("OnRewardedComplete.GiveReward");
  EXPECT_EQ(GameValues::PlayerMoney, coins + 100);
  EXPECT_EQ(told, "You have been rewarded 100 xp points.");
  // The fallback of -1 tells a flag stored as 0 from one that is missing.
  EXPECT_EQ(PlayerPrefs::GetInt("FreeCash", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalEarning", 0), 100);
  reward->GiveReward();
  EXPECT_EQ(GameValues::PlayerMoney, coins + 100) << "paid once";
  // Rewarded is reached through the class and not this object, so the handler, which refers to a
  // local string, is taken off before the test ends.
  game::OnRewardedComplete::Rewarded.Unsubscribe(sub);
}

}  // namespace
}  // namespace adstest

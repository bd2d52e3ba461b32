// The simulated provider behind both ad networks: its fill schedule, the
// request log with extras, the full-screen overlay the player closes (a video
// pays only when watched to its end) and banners at their anchors.
#include <gtest/gtest.h>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/BannerLayer.h"
#include "engine/ads/NetworkA.h"
#include "engine/ads/NetworkB.h"
#include "engine/ads/SimulatedAds.h"
#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace eng::ads;
using a::InterstitialAd;
using a::RewardedAd;
using a::BannerView;

// Drives the simulated ad provider through the calls a game would make on networks A and B, then
// checks the callbacks, the request log, the overlay and the banners. Each fixture test gets its
// own engine and starts with a rule that fills loads, which some tests replace for one kind of ad.
// Load and show results arrive while frames run, so a test subscribes first, makes its call,
// advances time with Seconds and only then checks. BannerRect needs no engine, because it checks
// placement arithmetic alone.
class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    eng::Time::Reset();
    engine.GetModule<eng::Input>();
    engine.GetModule<eng::ui::UiSystem>();
    sim = &engine.GetModule<SimulatedAds>();
    sim->Schedule("all", "fill");
  }
  // This body runs before the engine member is destroyed, so the bindings are cleared while the
  // engine still exists. The time reset keeps a test that set timeScale to 0 from stopping the
  // clock for the next one.
  ~AdsTest() override {
    eng::bindings::Clear();
    eng::Time::Reset();
  }
  // Runs whole 60 Hz frames, rounded to the nearest: 0.1 s gives 6 frames and 1/60 s gives exactly
  // 1. Anything shorter than half a frame runs none.
  void Seconds(float s) {
    for (int i = 0; i < int(s * 60 + 0.5f); ++i) engine.Frame(1 / 60.f);
  }
  eng::Engine engine;
  SimulatedAds* sim = nullptr;
};

TEST_F(AdsTest, ScheduleDecidesEachLoad) {
  struct Row {
    const char* rule;
    std::vector<bool> fills;  // answers of consecutive loads
  };
  const Row rows[] = {
      {"fill", {true, true, true}},
      {"never", {false, false, false}},
      {"failfirst 2", {false, false, true, true}},
      {"chance 0", {false, false}},
      {"chance 1", {true, true}},
  };
  for (const Row& r : rows) {
    // Setting a rule must start its count afresh: six loads have already been made by the time
    // "failfirst 2" is set, yet its first two loads are still expected to fail.
    ASSERT_TRUE(sim->Schedule("a.interstitial", r.rule)) << r.rule;
    for (size_t i = 0; i < r.fills.size(); ++i) {
      // A new ad for each load shows that the schedule counts loads per kind of ad, not per ad
      // object.
      InterstitialAd ad("unit");
      int loaded = 0, failed = 0;
      ad.OnAdLoaded.Subscribe([&] { ++loaded; });
      ad.OnAdFailedToLoad.Subscribe([&](const std::string&) { ++failed; });
      ad.LoadAd(AdRequest{});
      Seconds(0.5f);
      EXPECT_EQ(loaded, r.fills[i] ? 1 : 0) << r.rule << " load " << i;
      EXPECT_EQ(failed, r.fills[i] ? 0 : 1) << r.rule << " load " << i;
      EXPECT_EQ(ad.IsLoaded(), r.fills[i]);
    }
  }
  std::string error;
  // A rejected rule returns false and explains itself through the optional error string. The two
  // calls below are refused for an unknown target and for a failfirst without its count.
  EXPECT_FALSE(sim->Schedule("a.interstitial", "sometimes", &error));
  EXPECT_NE(error.find("unknown fill rule"), std::string::npos);
  EXPECT_FALSE(sim->Schedule("c.video", "fill", &error));
  EXPECT_FALSE(sim->Schedule("a.rewarded", "failfirst", &error));
}

TEST_F(AdsTest, SlowAndSilentLoadsAnswerLateOrNever) {
  // One string configures several kinds of ad, with the entries separated by semicolons.
  sim->Configure("a.rewarded slow 3; a.interstitial silent");
  RewardedAd slow("r");
  InterstitialAd silent("i");
  bool slowLoaded = false, silentAnswered = false;
  slow.OnAdLoaded.Subscribe([&] { slowLoaded = true; });
  silent.OnAdLoaded.Subscribe([&] { silentAnswered = true; });
  // Both outcomes set the same flag, so a silent load that failed would be caught as surely as one
  // that filled.
  silent.OnAdFailedToLoad.Subscribe([&](const std::string&) { silentAnswered = true; });
  slow.LoadAd({});
  silent.LoadAd({});
  eng::Time::timeScale = 0;  // a stopped game clock does not hold a load
  Seconds(2.5f);
  EXPECT_FALSE(slowLoaded);
  // The total is now 3.5 s, past the 3 s delay; the check above was made at 2.5 s.
  Seconds(1);
  EXPECT_TRUE(slowLoaded);
  Seconds(10);
  EXPECT_FALSE(silentAnswered);
}

TEST_F(AdsTest, RequestsAreLoggedWithTheirExtras) {
  InterstitialAd ad("inter-unit");
  ad.LoadAd(AdRequest().AddExtra("color_bg", "9B30FF"));
  BannerView banner("banner-unit", AdSize::Banner(), AdPosition::Top);
  banner.LoadAd(AdRequest().AddExtra("color_bg", "9B30FF"));
  // Metadata is set before Initialize because it travels with that request, as an extra whose key
  // joins category and name with a dot: "gdpr.consent".
  b::SetMetaData("gdpr", "consent", "false");
  b::Initialize("game-1", false, nullptr);
  // No frame has run, so requests are logged at the call and not when the answer comes.
  // SetMetaData adds no entry of its own, which leaves three.
  ASSERT_EQ(sim->requests().size(), 3u);
  EXPECT_EQ(sim->requests()[0].kind, "interstitial");
  EXPECT_EQ(sim->requests()[0].unit, "inter-unit");
  EXPECT_EQ(sim->requests()[0].extras.at("color_bg"), "9B30FF");
  EXPECT_EQ(sim->requests()[1].kind, "banner");
  EXPECT_EQ(sim->requests()[2].network, "B");
  EXPECT_EQ(sim->requests()[2].extras.at("gdpr.consent"), "false");
}

TEST_F(AdsTest, DestroyedAdHearsNothing) {
  // Covers both ways an ad can go away with its load pending: leaving scope, and Destroy on an
  // object that lives on with its subscription.
  int answers = 0;
  {
    InterstitialAd ad("gone");
    ad.OnAdLoaded.Subscribe([&] { ++answers; });
    ad.LoadAd({});
  }
  RewardedAd r("destroyed");
  r.OnAdLoaded.Subscribe([&] { ++answers; });
  r.LoadAd({});
  r.Destroy();
  Seconds(1);
  EXPECT_EQ(answers, 0);
}

TEST_F(AdsTest, InterstitialCountsDownThenThePlayerClosesIt) {
  InterstitialAd ad("i");
  int opened = 0, closed = 0;
  ad.OnAdOpening.Subscribe([&] { ++opened; });
  ad.OnAdClosed.Subscribe([&] { ++closed; });
  ad.LoadAd({});
  Seconds(0.5f);
  ad.Show();
  Seconds(0.1f);
  ASSERT_TRUE(sim->fullScreenShowing());
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(sim->CloseFullScreen()) << "no Close before the countdown ends";
  EXPECT_FALSE(sim->SkipFullScreen()) << "an interstitial has no Skip";
  eng::Time::timeScale = 0;  // the countdown runs in real time
  // With the 0.1 s above, 3.1 s have passed since Show, enough for the countdown to end and the
  // Close button to exist.
  Seconds(3);
  auto* close = eng::GameObject::Find("AdOverlay/Close");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(sim->CloseFullScreen());
  Seconds(0.1f);
  EXPECT_FALSE(sim->fullScreenShowing());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ad.IsLoaded()) << "a shown ad is used up";
}

TEST_F(AdsTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  for (bool skip : {false, true}) {
    RewardedAd ad("r");
    int rewards = 0, closed = 0;
    ad.OnUserEarnedReward.Subscribe([&] { ++rewards; });
    ad.OnAdClosed.Subscribe([&] { ++closed; });
    ad.LoadAd({});
    Seconds(0.5f);
    ad.Show();
    Seconds(2);
    EXPECT_FALSE(sim->CloseFullScreen()) << "the video is still playing";
    if (skip) {
      EXPECT_TRUE(sim->SkipFullScreen());
    } else {
      // Brings the viewing time to 5.5 s, past the end of the video. The reward is checked before
      // closing, so it cannot depend on the close.
      Seconds(3.5f);
      EXPECT_EQ(rewards, 1) << "paid at the end, before the close";
      EXPECT_FALSE(sim->SkipFullScreen()) << "nothing to skip after the end";
      EXPECT_TRUE(sim->CloseFullScreen());
    }
    Seconds(0.1f);
    EXPECT_EQ(rewards, skip ? 0 : 1) << "skip " << skip;
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(AdsTest, KeysSkipAVideoAndCloseAnAd) {
  auto& input = engine.GetModule<eng::Input>();
  // Holds the key for one frame and releases it for another, so that a later tap of the same key
  // counts as a new press.
  auto tap = [&](const char* key) {
    input.SetKey(key, true);
    Seconds(1 / 60.f);
    input.SetKey(key, false);
    Seconds(1 / 60.f);
  };
  RewardedAd video("r");
  int rewards = 0, closed = 0;
  video.OnUserEarnedReward.Subscribe([&] { ++rewards; });
  video.OnAdClosed.Subscribe([&] { ++closed; });
  video.LoadAd({});
  Seconds(0.5f);
  video.Show();
  Seconds(1);
  tap("Escape");
  EXPECT_FALSE(sim->fullScreenShowing()) << "Escape skips the video";
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closed, 1);

  InterstitialAd ad("i");
  ad.LoadAd({});
  Seconds(0.5f);
  ad.Show();
  Seconds(1);
  tap("Return");
  EXPECT_TRUE(sim->fullScreenShowing()) << "nothing to press before Close shows";
  Seconds(2.5f);
  tap("Return");
  EXPECT_FALSE(sim->fullScreenShowing()) << "Return presses Close";
}

// One listener serves all three interfaces and counts the calls over the whole test, so expected
// values build up. Completions are kept in order, because the test compares the sequence of
// states.
struct BListener : b::InitializationListener, b::LoadListener, b::ShowListener {
  int inits = 0, initFails = 0, loads = 0, loadFails = 0, showFails = 0, starts = 0;
  std::vector<b::ShowCompletionState> completions;
  void OnInitializationComplete() override { ++inits; }
  void OnInitializationFailed(const std::string&, const std::string&) override { ++initFails; }
  void OnAdLoaded(const std::string&) override { ++loads; }
  void OnAdFailedToLoad(const std::string&, const std::string&, const std::string&) override { ++loadFails; }
  void OnShowFailure(const std::string&, const std::string&, const std::string&) override { ++showFails; }
  void OnShowStart(const std::string&) override { ++starts; }
  void OnShowClick(const std::string&) override {}
  void OnShowComplete(const std::string&, b::ShowCompletionState s) override { completions.push_back(s); }
};

TEST_F(AdsTest, NetworkBPlacementsCompleteOrSkip) {
  BListener l;
  b::Show("rewardedVideo", &l);
  Seconds(0.1f);
  EXPECT_EQ(l.showFails, 1) << "not initialised";
  b::Initialize("g", false, &l);
  Seconds(0.5f);
  ASSERT_EQ(l.inits, 1);
  b::Load("rewardedVideo", &l);
  Seconds(0.5f);
  ASSERT_TRUE(b::isLoaded("rewardedVideo"));
  b::Show("rewardedVideo", &l);
  Seconds(1);
  EXPECT_EQ(l.starts, 1);
  sim->SkipFullScreen();
  Seconds(0.1f);
  EXPECT_FALSE(b::isLoaded("rewardedVideo")) << "a shown placement must load again";
  // The skipped show used up the load, so this one fails and raises showFails from 1 to 2. It must
  // add no completion state.
  b::Show("rewardedVideo", &l);
  Seconds(0.1f);
  EXPECT_EQ(l.showFails, 2) << "not loaded";
  b::Load("rewardedVideo", &l);
  Seconds(0.5f);
  b::Show("rewardedVideo", &l);
  Seconds(5.5f);
  sim->CloseFullScreen();
  Seconds(0.1f);
  EXPECT_EQ(l.completions,
            (std::vector<b::ShowCompletionState>{b::ShowCompletionState::SKIPPED, b::ShowCompletionState::COMPLETED}));
}

TEST_F(AdsTest, OneFullScreenAdAtATime) {
  InterstitialAd first("one");
  RewardedAd second("two");
  std::string failure;
  second.OnAdFailedToShow.Subscribe([&](const std::string& why) { failure = why; });
  first.LoadAd({});
  second.LoadAd({});
  Seconds(0.5f);
  first.Show();
  // Both ads are loaded, so the refusal can only come from the first one holding the screen. It
  // must reach the second ad's own callback and leave the overlay unchanged.
  second.Show();
  Seconds(0.1f);
  EXPECT_EQ(sim->overlay()->ad().unit, "one");
  EXPECT_FALSE(failure.empty());
  first.Destroy();  // an ad destroyed on screen leaves it
  Seconds(0.1f);
  EXPECT_FALSE(sim->fullScreenShowing());
}

TEST(BannerRect, AnchorsAndScale) {
  struct Row {
    AdSize size;
    AdPosition pos;
    float scale;
    eng::ui::Rect want;
  };
  // Rectangles are given as minimum and maximum corners, with y growing upwards on a 1280 x 720
  // screen. A 320 x 50 banner at the top starts at x = (1280 - 320) / 2 = 480 and y = 720 - 50 =
  // 670. At scale 2 it measures 640 x 100, so x starts at 320. The smart banner takes the full
  // width.
  const Row rows[] = {
      {AdSize::Banner(), AdPosition::Top, 1, {{480, 670}, {800, 720}}},
      {AdSize::Banner(), AdPosition::Bottom, 2, {{320, 0}, {960, 100}}},
      {AdSize::MediumRectangle(), AdPosition::BottomLeft, 1, {{0, 0}, {300, 250}}},
      {AdSize::Leaderboard(), AdPosition::TopRight, 1, {{552, 630}, {1280, 720}}},
      {AdSize::SmartBanner(), AdPosition::Bottom, 1, {{0, 0}, {1280, 50}}},
      {AdSize::IABBanner(), AdPosition::Center, 1, {{406, 330}, {874, 390}}},
  };
  for (const Row& r : rows) EXPECT_EQ(BannerScreenRect(r.size, r.pos, r.scale, 1280, 720), r.want) << r.size.name;
  EXPECT_EQ(AdSize::AnchoredAdaptive(640).height, 90);
  EXPECT_EQ(AdSize::AnchoredAdaptive(320).height, 50);
}

TEST_F(AdsTest, BannersAreDrawnOnceLoadedAndShown) {
  BannerView banner("top", AdSize::Banner(), AdPosition::Top);
  banner.LoadAd(AdRequest().AddExtra("color_bg", "9B30FF"));
  Seconds(0.1f);
  EXPECT_TRUE(sim->drawnBanners().empty()) << "not loaded yet";
  Seconds(0.5f);
  ASSERT_EQ(sim->drawnBanners().size(), 1u);
  EXPECT_EQ(sim->drawnBanners()[0]->background, eng::Color::Rgb8(0x9B, 0x30, 0xFF));
  auto* drawn = eng::GameObject::Find("AdBanners/Banner_top");
  ASSERT_NE(drawn, nullptr);
  // Matches the first row of the BannerRect table, which ties the drawn object to the computed
  // rectangle.
  EXPECT_EQ(eng::ui::RectTransform::Of(drawn)->ScreenRect(), (eng::ui::Rect{{480, 670}, {800, 720}}));
  banner.Hide();
  Seconds(0.1f);
  EXPECT_TRUE(sim->drawnBanners().empty());
  EXPECT_EQ(eng::GameObject::Find("AdBanners/Banner_top"), nullptr);
  // Show and Destroy come with no frame between them, so the banner must not reappear from the
  // earlier Show.
  banner.Show();
  banner.Destroy();
  Seconds(0.1f);
  EXPECT_TRUE(sim->drawnBanners().empty());
}

TEST_F(AdsTest, AppStateFollowsFocusAndActionsRunNextFrame) {
  std::vector<a::AppState> seen;
  a::AppStateChanged().Subscribe([&](a::AppState s) { seen.push_back(s); });
  // Pausing maps to Background and resuming to Foreground. Both are delivered during the call,
  // since no frame runs before the check.
  eng::Application::RaisePause(true);
  eng::Application::RaisePause(false);
  EXPECT_EQ(seen, (std::vector<a::AppState>{a::AppState::Background, a::AppState::Foreground}));
  bool ran = false;
  // The action is queued even though the caller is already on the main thread; it runs within the
  // next frame.
  a::RunOnMainThread([&] { ran = true; });
  EXPECT_FALSE(ran);
  Seconds(1 / 60.f);
  EXPECT_TRUE(ran);
}

}  // namespace

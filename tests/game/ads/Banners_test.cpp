// Banners where the screens ask for them, the app-open ad on coming back to
// the game (and its four-hour expiry), and the app-state changes acted on in
// the next frame.
#include "tests/game/ads/AdsFixture.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/loading/LoadingText.h"

namespace adstest {
namespace {

// Lists the unit names of the banners on screen in the simulator's own order, so a test comparing
// whole lists catches an extra banner as well as a missing one.
std::vector<std::string> Drawn(eng::ads::SimulatedAds* sim) {
  std::vector<std::string> out;
  for (auto& b : sim->drawnBanners()) out.push_back(b->unit);
  return out;
}

// The list is empty after half a second of running although every load is set to fill, so filling
// alone must not draw the banner; only ShowBanner does.
TEST_F(AdsFixture, MainBannerWaitsForAScreenThatAsks) {
  AdManager* m = Start();
  Seconds(0.5f);
  EXPECT_TRUE(Drawn(sim).empty());
  m->ShowBanner();
  Seconds(0.1f);
  EXPECT_EQ(Drawn(sim), std::vector<std::string>{"a-banner-top"});
  m->HideBanner();
  Seconds(0.1f);
  EXPECT_TRUE(Drawn(sim).empty());
}

TEST_F(AdsFixture, BannerSwitchedOffNeverShows) {
  // Start runs this edit before EndBuild and its first frames, so the flag is already off when the
  // manager first updates. ShowBanner must then neither draw nor create a view.
  AdManager* m = Start([](AdManager* m) { m->admobBanner = false; });
  m->ShowBanner();
  Seconds(0.5f);
  EXPECT_TRUE(Drawn(sim).empty());
  EXPECT_FALSE(m->initAdmobBanner);
  EXPECT_EQ(m->adWrapper->bannerView, nullptr);
}

TEST_F(AdsFixture, RectangleShownTwiceKeepsOneUntilHidden) {
  AdManager* m = Start();
  m->ShowAdmobBannerRectangle();
  m->ShowAdmobBannerRectangle();
  Seconds(0.5f);
  EXPECT_EQ(Drawn(sim), std::vector<std::string>{"a-banner-rectangle"});
  EXPECT_EQ(sim->drawnBanners()[0]->size.name, "MediumRectangle");
  EXPECT_EQ(sim->drawnBanners()[0]->position, eng::ads::AdPosition::BottomLeft);
  m->HideAdmobBannerRectangle();
  m->ShowAdmobBannerRectangle();  // a fresh one after a hide
  Seconds(0.5f);
  EXPECT_EQ(Drawn(sim).size(), 1u);
  // Requests matches network and kind but not the unit, so three is the total of every "A" banner
  // request since Start, not of rectangles alone.
  EXPECT_EQ(Requests("A", "banner"), 3);
  m->ShowBanner02();
  Seconds(0.5f);
  EXPECT_EQ(Drawn(sim).size(), 2u);
  m->HideBanner02();
  Seconds(0.1f);
  EXPECT_EQ(Drawn(sim), std::vector<std::string>{"a-banner-rectangle"});
}

TEST(AdaptiveBanner, WidthFromTheSafeAreaOrTheWholeScreen) {
  EXPECT_EQ(AdManager::AdaptiveWidth(1000, 1280, 2), 500);
  // A width of zero stands for a missing area and falls back to the screen: 1280 / 2 = 640. With
  // 1281 the quotient 640.5 is cut to 640, not rounded up.
  EXPECT_EQ(AdManager::AdaptiveWidth(0, 1280, 2), 640) << "no safe area: the screen's width";
  EXPECT_EQ(AdManager::AdaptiveWidth(0, 1281, 2), 640) << "truncated";
}

TEST_F(AdsFixture, AppOpenAdOnReturnShowsOnlyWhileFresh) {
  struct Row {
    int hoursAway;
    bool shown;
  };
  // Three and five hours lie on either side of the expiry. The clock moves only by hand and is not
  // wound back between rows, but each row starts a new manager with its own ad, so the hours away
  // do not add up across rows.
  for (Row r : {Row{3, true}, Row{5, false}}) {
    AdManager* m = Start();
    Seconds(0.5f);
    ASSERT_TRUE(m->IsAppOpenAdAvailable());
    // The simulator keeps its request list across both rows, so later counts are compared with
    // this starting number rather than with fixed totals.
    int loads = Requests("A", "appopen");
    eng::Application::RaisePause(true);
    clock += std::chrono::hours(r.hoursAway);
    // No frame runs between the pause and the resume, so the manager meets both changes together
    // in the next frame, after the clock has moved.
    eng::Application::RaisePause(false);
    EXPECT_EQ(OnScreen(), "") << "acted on in the next frame";
    Seconds(0.1f);
    EXPECT_EQ(OnScreen() == "A app-open ad", r.shown) << r.hoursAway << " h";
    EXPECT_EQ(Requests("A", "appopen"), loads + (r.shown ? 0 : 1)) << "a stale ad is replaced by a fresh load";
    if (r.shown) {
      EXPECT_TRUE(m->isShowingAppOpenAd);
      m->ShowAppOpenAd();  // the menu opening meanwhile
      Seconds(0.5f);
      EXPECT_EQ(Requests("A", "appopen"), loads) << "no second app-open ad, nor a load replacing this one";
      CloseAd();
      EXPECT_FALSE(m->isShowingAppOpenAd);
      EXPECT_EQ(Requests("A", "appopen"), loads + 1) << "the next one loads after a dismiss";
    }
    // Removes this row's manager, and runs frames for that to take effect, so it cannot answer the
    // next row's pause and resume too.
    eng::GameObject::Destroy(m->gameObject);
    Seconds(0.1f);
  }
}

TEST_F(AdsFixture, RequestWhileAnAdIsOnScreenKeepsItsTurn) {
  AdManager* m = Start([](AdManager* m) { m->adSequences[0].skipFirst = false; });
  m->InitUnityAds();
  m->adWrapper->InitInterstitial(m->admobInterstitialID);
  Seconds(1);
  m->ShowSequence(0);
  Seconds(0.2f);
  ASSERT_EQ(OnScreen(), "A interstitial");
  m->ShowSequence(0);  // a pause pressed under the ad
  Seconds(1);
  // The first call took the count to 1 and the call under the ad left it there. After the close,
  // the third call therefore gets the second entry, "B video", instead of skipping past it.
  EXPECT_EQ(m->adSequences[0].Count(), 1);
  EXPECT_EQ(OnScreen(), "A interstitial");
  CloseAd();
  m->ShowSequence(0);
  Seconds(0.2f);
  EXPECT_EQ(OnScreen(), "B video");
}

TEST_F(AdsFixture, TapThatClosesAnAdIsNotALoadersTap) {
  struct Loader : eng::Component {
    int taps = 0;
    void Update() override { taps += game::PrimaryPointerReleased(); }
  };
  AdManager* m = Start([](AdManager* m) { m->adSequences[1].skipFirst = false; });
  engine.BeginBuild();
  auto* loader = eng::GameObject::Create("Loader")->AddComponent<Loader>();
  engine.EndBuild();
  auto& input = engine.GetModule<eng::Input>();
  auto click = [&](eng::Vec2 p) {
    input.SetMousePosition(p);
    input.SetMouseButton(0, true);
    // This is exactly one frame, since 1/60 s times 60 rounds to 1. Press and release must fall in
    // separate frames for the release to be seen as a tap.
    Seconds(1 / 60.f);
    input.SetMouseButton(0, false);
    Seconds(1 / 60.f);
  };
  Seconds(0.5f);
  m->ShowSequence(1);  // the watch-video offer's video
  Seconds(5.5f);
  ASSERT_TRUE(sim->overlay() && sim->overlay()->canClose());
  auto* close = eng::GameObject::Find("AdOverlay/Close");
  ASSERT_NE(close, nullptr);
  // The close goes through a real click on the button's screen position, not CloseFullScreen,
  // because the test is about who else receives that same release.
  eng::ui::Rect r = eng::ui::RectTransform::Of(close)->ScreenRect();
  click(r.centre());
  EXPECT_FALSE(sim->fullScreenShowing()) << "the click closed the ad";
  EXPECT_EQ(loader->taps, 0) << "and did not go on with the loader under it";
  // The second click is the control: it proves the loader does count taps, so the zero above means
  // the ad's click was withheld from it.
  click({640, 360});
  EXPECT_EQ(loader->taps, 1);
}

}  // namespace
}  // namespace adstest

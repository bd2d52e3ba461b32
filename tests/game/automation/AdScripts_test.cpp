// Ads through the game binary, as a player meets them: the watch-video offer
// paid once for a video watched to its end and not at all for a skipped one,
// an interstitial over the match's pause window that the player closes, an
// ad over running play that holds the match, and network B standing in when
// network A never fills.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScriptRun.h"

namespace {

using scriptrun::Outcome;

class AdScripts : public scriptrun::ScriptTest {};

// From the first scene, which creates the ad manager, into a match.
const std::string kIntoMatch = std::string("call SimulatedAds.Schedule all fill\n"
                                           "scene 0\n") +
                               scriptrun::kQuickMatch +
                               "scene GamePlay\n"
                               "wait 1\n";

// A first start: the consent answered (and passed to network B), the first
// loader with the banner, then the main menu, which opens with the app-open ad
// (loaded while the first loader ran).
const char* const kFirstStartToMenu =
    "call SimulatedAds.Schedule all fill\n"
    "scene 0\n"
    "wait 0.5\n"
    "expect /SimulatedAds/banners == []\n"  // never over the consent question
    "click Canvas/PrivacyPanel/Card/Accept\n"
    "wait 0.5\n"
    "expect /SimulatedAds/banners/0/unit == \"a-banner-top\"\n"  // with the first loader
    "expect /SimulatedAds/metadata/gdpr.consent == \"true\"\n"
    "until /scene/name == \"mainmenu\" 12\n"
    "wait 0.2\n"
    "expect /SimulatedAds/showing/kind == \"app-open ad\"\n"
    "key Escape\n"  // the back key twice under the ad: neither the menu's nor the exit guard's
    "key Escape\n"
    "expect /SimulatedAds/showing/kind == \"app-open ad\"\n"
    "wait 2\n"
    "click AdOverlay/Close\n"
    "wait 0.2\n"
    "click Canvas/TeamSelectScreen/Attributes/Done\n";

// Pause, then resume after `seconds`.
std::string PauseAndResume(float seconds = 0.3f) {
  return "button pause\nwait " + std::to_string(seconds) + "\nclick Canvas/PauseWindow/Resume\nwait 0.3\n";
}

TEST_F(AdScripts, WatchVideoPaysOnceForAWatchedVideoAndNothingForASkippedOne) {
  Outcome r = Play(std::string(kFirstStartToMenu) +
                       "state\n"
                       "click Canvas/TopBar/FreeCoins\n"
                       "click Canvas/Popups/WatchVideoDialog/Card/Watch\n"
                       "wait 0.2\n"
                       "expect /SimulatedAds/showing/kind == \"rewarded video\"\n"
                       "wait 2\n"
                       "expect /AdManager/rewardsPaid == 0\n"
                       "wait 3.2\n"
                       "expect /AdManager/rewardsPaid == 1\n"
                       "click AdOverlay/Close\n"
                       "wait 0.5\n"
                       "expect /SimulatedAds/showing == null\n"
                       "expect /prefs/TotalEarning == 100\n"
                       "state\n"
                       // The next video: skipped half-way, nothing paid.
                       "click Canvas/TopBar/FreeCoins\n"
                       "click Canvas/Popups/WatchVideoDialog/Card/Watch\n"
                       "wait 2\n"
                       "click AdOverlay/Skip\n"
                       "wait 0.5\n"
                       "expect /SimulatedAds/showing == null\n"
                       "expect /AdManager/rewardsPaid == 1\n"
                       "expect /prefs/TotalEarning == 100\n"
                       "state\n",
                   1);
  ASSERT_EQ(r.code, 0) << r.err;
  int before = r.first["GameValues"]["PlayerMoney"], after = r.last["GameValues"]["PlayerMoney"];
  EXPECT_EQ(after, before + 100);
  EXPECT_EQ(r.last["prefs"]["PlayerMoney"], before + 100);
}

TEST_F(AdScripts, PauseInAMatchShowsAnInterstitialThePlayerCloses) {
  // The first pause of a run shows nothing; the second is network A's turn but
  // creates its interstitial too late for this pause (network B, standing in,
  // is only starting up); the third is network B's video; the fourth shows A's.
  Outcome r = Play(kIntoMatch + PauseAndResume() + PauseAndResume(1.0f) +
                       "button pause\n"
                       "wait 0.3\n"
                       "expect /SimulatedAds/showing/network == \"B\"\n"
                       "wait 3\n"
                       "click AdOverlay/Close\n"
                       "wait 0.3\n"
                       "click Canvas/PauseWindow/Resume\n"
                       "wait 0.3\n"
                       "button pause\n"
                       "wait 0.3\n"
                       "expect /AdManager/adOnScreen == \"A\"\n"
                       "expect /SimulatedAds/showing/kind == \"interstitial\"\n"
                       "expect /time/timeScale == 0\n"
                       "click Canvas/PauseWindow/Resume\n"  // covered by the ad: the press lands on the ad
                       "key Q\n"                            // and the keys do not resume under it
                       "expect /time/timeScale == 0\n"
                       "key Escape\n"
                       "expect /time/timeScale == 0\n"
                       "expect /SimulatedAds/showing/kind == \"interstitial\"\n"
                       "wait 3\n"
                       "click AdOverlay/Close\n"
                       "wait 0.3\n"
                       "expect /SimulatedAds/showing == null\n"
                       "expect /AdManager/adOnScreen == \"\"\n"
                       "expect /time/timeScale == 0\n"
                       "click Canvas/PauseWindow/Resume\n"
                       "wait 0.3\n"
                       "expect /time/timeScale == 1\n",
                   2);
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(AdScripts, AnAdOverPlayHoldsTheMatchUntilItCloses) {
  // An interstitial that comes up over running play (as one does when the second half starts): the clock
  // and the ball stand while it covers the screen, and play goes on when it is closed.
  Outcome r = Play(kIntoMatch + "call AdManager.showAdNetwork ADMOBINTERSTITIAL\n"
                       "wait 1\n"
                       "call AdManager.ShowSequence 0\n"  // the first request of a run shows nothing
                       "wait 0.5\n"
                       "call AdManager.ShowSequence 0\n"
                       "wait 0.3\n"
                       "expect /SimulatedAds/showing/kind == \"interstitial\"\n"
                       "expect /time/timeScale == 0\n"
                       "state\n"
                       "wait 3\n"
                       "state\n"
                       "click AdOverlay/Close\n"
                       "wait 0.5\n"
                       "expect /SimulatedAds/showing == null\n"
                       "expect /time/timeScale == 1\n"
                       "expect /PauseScript/heldForAd == false\n",
                   2);
  ASSERT_EQ(r.code, 0) << r.err;
  std::string held = r.first["PauseScript"]["Text_time"];
  EXPECT_EQ(r.last["PauseScript"]["Text_time"], held);
  // The ball goes nowhere (a carrier may still settle it at his feet, by a hair, as under the pause window).
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_NEAR(r.last["Sphere"]["position"][axis].get<double>(), r.first["Sphere"]["position"][axis].get<double>(),
                0.05);
  EXPECT_EQ(r.last["time"]["game"], r.first["time"]["game"]);
  EXPECT_TRUE(r.last["PauseScript"]["heldForAd"].get<bool>());
}

TEST_F(AdScripts, NetworkBServesWhenNetworkANeverFills) {
  Outcome r = Play(kIntoMatch + "call SimulatedAds.Schedule a.interstitial never\n"
                       "call AdManager.showAdNetwork UNITYADS\n"  // network B starts up
                       "wait 1\n" +
                       PauseAndResume() +
                       "button pause\n"
                       "wait 0.3\n"
                       "expect /SimulatedAds/showing == null\n"
                       "wait 0.4\n"
                       "expect /SimulatedAds/showing/network == \"B\"\n"
                       "expect /AdManager/failovers == 1\n"
                       "wait 3\n"
                       "click AdOverlay/Close\n"
                       "wait 0.3\n"
                       "expect /SimulatedAds/showing == null\n"
                       "expect /SimulatedAds/failed/a.interstitial > 0\n"
                       "expect /SimulatedAds/filled/a.interstitial == 0\n",
                   3);
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(AdScripts, ShootOutShowsItsBannerAndAsksAtPauseAndAfterTheResult) {
  Outcome r = Play("call SimulatedAds.Schedule all fill\n"
                   "scene 0\n"
                   "pref set flag_oplayer_no int 7\n"
                   "scene Penalty\n"
                   "call AdManager.showAdNetwork ADMOBINTERSTITIAL\n"  // network A's interstitial made ready
                   "wait 0.5\n"
                   "expect /SimulatedAds/banners/0/unit == \"a-banner-top\"\n"
                   "call PaneltyGamePlay.PauseGame\n"
                   "wait 0.1\n"
                   "expect /AdManager/adSequences/0/isFirst == false\n"  // asked (the run's first request shows nothing)
                   "call PaneltyGamePlay.ResumeGame\n"
                   "call PaneltyGamePlay.DoGameOver\n"
                   "until /PaneltyGamePlay/resultShown == true 5\n"
                   "wait 1.8\n"
                   "expect /SimulatedAds/showing == null\n"
                   "wait 0.4\n"
                   "expect /SimulatedAds/showing/kind == \"interstitial\"\n"
                   "expect /SimulatedAds/banners/0/unit == \"a-banner-top\"\n",
                   4);
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(AdScripts, MatchHidesTheMenusBanner) {
  Outcome r = Play("call SimulatedAds.Schedule all fill\n"
                   "scene 0\n"
                   "call AdManager.ShowBanner\n"
                   "wait 0.5\n"
                   "expect /SimulatedAds/banners/0/unit == \"a-banner-top\"\n" +
                       std::string(scriptrun::kQuickMatch) +
                       "scene GamePlay\n"
                       "wait 0.2\n"
                       "expect /SimulatedAds/banners == []\n",
                   5);
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(AdScripts, MenuLinksShareHouseAdAndFreeCoins) {
  const std::string cache = (dir / "cache").string();
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);  // the share picture goes to the test's own folder
  Outcome r = Play(std::string(kFirstStartToMenu) +
                       "click Canvas/MainMenuScreen/RateUs\n"
                       "click Canvas/MainMenuScreen/Mail\n"
                       "click Canvas/MainMenuScreen/Game2\n"
                       "click Canvas/MainMenuScreen/HouseAd\n"
                       "click Canvas/MainMenuScreen/Share\n"
                       "wait 0.2\n"
                       // A pending free-coins reward: told in the default popup, paid once.
                       "pref set FreeCash int 1\n"
                       "call OnRewardedComplete.GiveReward\n"
                       "call OnRewardedComplete.GiveReward\n"
                       "expect /Popup/open contains \"DefaultPopup\"\n"
                       "expect /Popup/body == \"You have been rewarded 100 xp points.\"\n"
                       "expect /prefs/FreeCash == 0\n"
                       "expect /prefs/TotalEarning == 100\n"
                       "state\n",
                   6);
  unsetenv("XDG_CACHE_HOME");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_GT(std::filesystem::file_size(dir / "cache" / "soccer" / "sharedimg.png"), 1000u);
  std::string log;
  for (auto& line : r.last["log"]) log += line.get<std::string>() + "\n";
  for (const char* want : {"link recorded (headless): https://soccer.example/store/rate",
                           "link recorded (headless): mailto:support@soccer.example?subject=VARNOLT%202021%20feedback&body=",
                           "link recorded (headless): https://soccer.example/store/street-cup",
                           "Share Message: If you like our game"})
    EXPECT_NE(log.find(want), std::string::npos) << want << "\n" << log;
}

}  // namespace

// Which network serves each full-screen ad: the sequences' rotation, the
// skipped first request, empty turns, the fail-over 0.5 s of real time later
// (once, never to the same network), the networks' retry and give-up rules,
// and the release-date gate.
#include "tests/game/ads/AdsFixture.h"

#include "engine/ads/NetworkB.h"

namespace adstest {
namespace {

using game::AdSequence;

// Both networks ready: A's interstitial loaded, B initialised with its placements.
void WarmUp(AdsFixture& f, AdManager* m) {
  m->adWrapper->InitInterstitial(m->admobInterstitialID);
  m->InitUnityAds();
  f.Seconds(1);
  // A failed ASSERT leaves only this helper; the calling test still carries on.
  ASSERT_TRUE(m->adWrapper->interstitial->IsLoaded());
  ASSERT_TRUE(eng::ads::b::isLoaded(m->unityVideoID));
}

TEST_F(AdsFixture, SequenceSkipsTheFirstRequestThenRotates) {
  AdManager* m = Start();  // sequence 0: A's interstitial, B's video; skip the first
  WarmUp(*this, m);
  std::vector<std::string> shown;
  // The skipped request uses up no turn, so the rotation still begins with A's interstitial on the
  // second pass. An ad that opened is closed before the next request.
  for (int i = 0; i < 4; ++i) {
    m->ShowSequence(0);
    Seconds(0.2f);
    shown.push_back(OnScreen());
    if (!OnScreen().empty()) CloseAd();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"", "A interstitial", "B video", "A interstitial"}));
  // With no fail-over counted, the last interstitial came from A's own turn, so A had loaded a
  // fresh one after its first was shown.
  EXPECT_EQ(m->failovers, 0);
  // Three turns over two entries wrap once, and 3 mod 2 leaves 1.
  EXPECT_EQ(m->adSequences[0].Count(), 1);
}

TEST_F(AdsFixture, EmptyTurnShowsNothingAndDoesNotFailOver) {
  AdManager* m = Start([](AdManager* m) {
    AdSequence s;
    s.adSequence = {AdNetwork::EMPTY, AdNetwork::UNITYADS};
    s.failOver = AdNetwork::UNITYADS;
    // With the skip left on, the first request would show nothing for that reason and the EMPTY
    // entry would go untested.
    s.skipFirst = false;
    m->adSequences = {s};
  });
  WarmUp(*this, m);
  m->ShowSequence(0);
  // One second outlasts the 0.5 s fail-over wait. B is ready and named as the fail-over, so a
  // wrongly started one would be on screen by now.
  Seconds(1);
  EXPECT_EQ(OnScreen(), "");
  EXPECT_EQ(m->failovers, 0);
  m->ShowSequence(0);
  Seconds(0.2f);
  EXPECT_EQ(OnScreen(), "B video");
}

TEST_F(AdsFixture, FailOverComesHalfASecondLaterInRealTimeAndOnlyOnce) {
  AdManager* m = Start([](AdManager* m) { m->adSequences[0].skipFirst = false; });
  // Only B is initialised here, which leaves A's turn to fail and B able to stand in for it.
  m->InitUnityAds();
  Seconds(1);
  // A's interstitial is created on first use, so the first request cannot show it.
  eng::Time::timeScale = 0;  // a paused game: the fail-over wait still runs
  m->ShowSequence(0);
  // The checks at 0.4 s and 0.6 s bracket the 0.5 s wait: nothing may show before it ends, and B's
  // video must show just after.
  Seconds(0.4f);
  EXPECT_EQ(OnScreen(), "");
  Seconds(0.2f);
  EXPECT_EQ(OnScreen(), "B video");
  EXPECT_EQ(m->failovers, 1);
  CloseAd();

  // B's turn with B unable to show: its fail-over is itself, so nothing more is tried.
  m->ShowSequence(0);
  Seconds(0.1f);
  EXPECT_EQ(OnScreen(), "") << "B's video was shown and not reloaded yet";
  Seconds(1);
  EXPECT_EQ(OnScreen(), "");
  EXPECT_EQ(m->failovers, 1);
}

TEST_F(AdsFixture, FailOverIsNotChained) {
  sim->Schedule("a.interstitial", "never");
  sim->Schedule("b.init", "never");
  AdManager* m = Start([](AdManager* m) {
    m->adSequences[0].skipFirst = false;
    m->adSequences[0].adSequence = {AdNetwork::ADMOBINTERSTITIAL};
  });
  m->ShowSequence(0);
  // Both networks fail here, and 3 s would leave room for several more waits of 0.5 s. The count
  // staying at 1 shows that a failed fail-over does not start another.
  Seconds(3);
  EXPECT_EQ(m->failovers, 1);
  EXPECT_EQ(OnScreen(), "");
  m->ShowFailover(AdNetwork::UNITYADS, AdNetwork::UNITYADS);
  EXPECT_EQ(m->failovers, 1) << "never to the network that just failed";
}

TEST_F(AdsFixture, UnknownSequenceIdDoesNothing) {
  AdManager* m = Start();
  m->ShowSequence(1);
  Seconds(2);
  // The baseline is taken 2 s after a valid request, once its own loads and fail-over have had
  // time to finish, so a later change can only come from the bad ids or a stray retry.
  size_t requests = sim->requests().size();
  int failovers = m->failovers;
  // The ids cover one far past the end, a negative one, and 2, the first after the valid 0 and 1.
  for (int id : {5, -1, 2}) m->ShowSequence(id);
  Seconds(1);
  EXPECT_EQ(m->currentSeqNum, 1);
  EXPECT_EQ(sim->requests().size(), requests);
  EXPECT_EQ(m->failovers, failovers);
}

TEST_F(AdsFixture, TwentySixthInterstitialFailureStopsNetworkAsInterstitial) {
  sim->Schedule("a.interstitial", "never");
  AdManager* m = Start();
  m->adWrapper->InitInterstitial(m->admobInterstitialID);
  Seconds(6);
  EXPECT_FALSE(m->adWrapper->interstitialStopped) << "still retrying after 24 failures";
  Seconds(2);
  EXPECT_TRUE(m->adWrapper->interstitialStopped);
  // The first load counts too, so this is one request and 25 retries.
  EXPECT_EQ(Requests("A", "interstitial"), 26);
  Seconds(3);
  EXPECT_EQ(Requests("A", "interstitial"), 26) << "no more loads once stopped";
  // The network would now fill a request, yet showing is still refused: recovery on the network's
  // side does not lift the stop.
  sim->Schedule("a.interstitial", "fill");
  EXPECT_FALSE(m->showAdNetwork(AdNetwork::ADMOBINTERSTITIAL));
}

TEST_F(AdsFixture, OpeningAnInterstitialRestartsTheFailureCount) {
  sim->Schedule("a.interstitial", "failfirst 20");
  AdManager* m = Start();
  m->adWrapper->InitInterstitial(m->admobInterstitialID);
  Seconds(6);
  // The 21st load succeeded, but the count still reads 20. Loading does not clear it; only the
  // opening below does.
  ASSERT_EQ(m->adWrapper->interstitialFailedCounter, 20);
  ASSERT_TRUE(m->showAdNetwork(AdNetwork::ADMOBINTERSTITIAL));
  Seconds(0.1f);
  EXPECT_EQ(m->adWrapper->interstitialFailedCounter, 0);
}

TEST_F(AdsFixture, ThirdRewardedFailureStopsNetworkAsVideoAndFailsOverAtOnce) {
  sim->Schedule("a.rewarded", "never");
  AdManager* m = Start();  // loads network A's video when it starts
  // B has to be ready before the offer, because it is the one to serve the fail-over.
  m->InitUnityAds();
  Seconds(2);
  EXPECT_TRUE(m->rewardedStopped);
  EXPECT_EQ(Requests("A", "rewarded"), 3);
  m->ShowSequence(1);  // the watch-video offer: A's video, B's rewarded video as fail-over
  EXPECT_EQ(Requests("A", "rewarded"), 3) << "a stopped video does not load again";
  Seconds(0.6f);
  EXPECT_EQ(OnScreen(), "B rewarded video");
}

TEST_F(AdsFixture, NetworkBRetriesWaitForGameTime) {
  sim->Schedule("b.load", "never");
  AdManager* m = Start();
  m->InitUnityAds();
  Seconds(1);  // initialised; both placements failed to load
  ASSERT_TRUE(eng::ads::b::isInitialized());
  ASSERT_TRUE(m->isRequestingVideoAd);
  ASSERT_TRUE(m->isRequestingRewardedVideoAd);
  int loads = Requests("B", "load");
  eng::Time::timeScale = 0;
  Seconds(5);
  EXPECT_EQ(Requests("B", "load"), loads) << "the 2 s retry stands still while paused";
  eng::Time::timeScale = 1;
  // Game time now totals 1 + 1.5 = 2.5 s, past the 2 s retry, while the 5 paused seconds add
  // nothing. Each of the two placements sends one load, hence the + 2.
  Seconds(1.5f);
  EXPECT_EQ(Requests("B", "load"), loads + 2);
  EXPECT_FALSE(m->isRequestingVideoAd);
}

TEST_F(AdsFixture, NetworkBInitialisationRetriesEveryTwoSeconds) {
  sim->Schedule("b.init", "failfirst 2");
  AdManager* m = Start();
  m->InitUnityAds();
  Seconds(0.5f);
  EXPECT_TRUE(m->isInitingUnityAds);
  // Attempts fall at about 0, 2 and 4 s. At 2.5 s the second has failed as well, and by 5 s the
  // third has succeeded.
  Seconds(2);
  EXPECT_FALSE(eng::ads::b::isInitialized());
  Seconds(2.5f);
  EXPECT_TRUE(eng::ads::b::isInitialized());
  EXPECT_EQ(Requests("B", "init"), 3);
}

TEST_F(AdsFixture, NetworkARequestsCarryTheColourExtra) {
  AdManager* m = Start();
  m->adWrapper->InitInterstitial(m->admobInterstitialID);
  m->ShowAdmobBannerRectangle();
  Seconds(0.1f);
  for (auto& r : sim->requests()) {
    if (r.network != "A") continue;
    bool wrapped = r.kind == "interstitial" || r.kind == "banner";
    // Calling at() on a missing key throws, so count() is asked first. Kinds other than
    // interstitial and banner must not carry the colour.
    EXPECT_EQ(r.extras.count("color_bg") ? r.extras.at("color_bg") : "", wrapped ? "9B30FF" : "") << r.kind;
  }
  EXPECT_EQ(Requests("A", "banner"), 2);  // the main banner and the rectangle
  // This test asks for neither an app-open ad nor a rewarded video; both requests come from the
  // manager's own start.
  EXPECT_EQ(Requests("A", "appopen"), 1);
  EXPECT_EQ(Requests("A", "rewarded"), 1);
}

TEST_F(AdsFixture, ReleaseDateGate) {
  AdManager* m = Start();  // released 2024-06-01
  struct Row {
    Clock::time_point at;
    bool open;
  };
  const Row rows[] = {
      {AdManager::LocalMidnight(2024, 5, 31) + std::chrono::hours(23), false},
      {AdManager::LocalMidnight(2024, 6, 1), true},
      {AdManager::LocalMidnight(2025, 1, 1), true},
  };
  for (const Row& r : rows) {
    // Moving the fixture's clock is enough to change the answer, with no frame run in between. The
    // first two rows sit an hour before the release midnight and exactly on it, so the release day
    // itself counts as open.
    clock = r.at;
    EXPECT_EQ(m->ShowAdsForTimeCheck(), r.open);
  }
}

TEST_F(AdsFixture, ReleaseDateSetting) {
  struct Row {
    const char* setting;
    const char* date;
  };
  // Text that is no date and a month of 13 both fall back to the scene's date.
  const Row rows[] = {{"2030-02-03", "2030-02-03"}, {"soon", "2024-06-01"}, {"2030-13-01", "2024-06-01"}};
  AdManager* m = Start();
  for (const Row& r : rows) {
    eng::PlayerPrefs::SetString("AdsReleaseDate", r.setting);
    // The date is put back for each row, so that a fallback row cannot pick up 2030-02-03 from the
    // first.
    m->Year = 2024, m->Month = 6, m->Day = 1;  // the scene's date
    m->ReadSettings();
    // std::stoi stops at the dash, so offsets 0, 5 and 8 of "2030-02-03" give 2030, 2 and 3.
    EXPECT_EQ(m->releaseDate, AdManager::LocalMidnight(std::stoi(r.date), std::stoi(r.date + 5), std::stoi(r.date + 8)))
        << r.setting;
  }
}

TEST_F(AdsFixture, ScheduleSettingIsReadWhenTheManagerIsMade) {
  // The setting has to be stored before Start, which makes the manager that reads it.
  eng::PlayerPrefs::SetString("AdSchedule", "a.interstitial never; b.load failfirst 2; a.rewarded slow 3");
  Start();
  EXPECT_EQ(sim->rule(eng::ads::Channel::AInterstitial).Describe(), "never");
  EXPECT_EQ(sim->rule(eng::ads::Channel::BLoad).Describe(), "failfirst 2");
  EXPECT_EQ(sim->rule(eng::ads::Channel::ARewarded).Describe(), "slow 3");
  EXPECT_EQ(sim->rule(eng::ads::Channel::ABanner).Describe(), "fill") << "the rest as it was";
}

TEST_F(AdsFixture, SecondManagerRemovesItselfAndTheFirstSurvivesSceneLoads) {
  AdManager* m = Start();
  engine.BeginBuild();
  game::BuildAdManager();
  engine.EndBuild();
  // The second manager gets a few frames to remove itself. The count is checked before the scene
  // is destroyed, since that could clear away a leftover and hide it.
  Seconds(0.1f);
  EXPECT_EQ(eng::FindObjectsOfType<AdManager>().size(), 1u);
  engine.DestroyScene();
  EXPECT_EQ(AdManager::Instance(), m);
}

}  // namespace
}  // namespace adstest

#pragma once
// AdManager: the game's one advertising controller. Created in the first
// scene, it survives every scene load (a second copy destroys itself) and is
// reached through Instance(). It decides which network serves each full-screen
// ad through the ad sequences, fails over to a second network 0.5 s (real
// time) after a network could not show, loads and retries both networks' ads,
// pays the reward of a watched video, holds the banners and the app-open ad,
// and gates some callers on the release date.
//
// Operations are bound as "AdManager.<operation>" (ShowSequence takes the
// sequence id). The automation state /AdManager shows the sequences, the
// counters, the stop flags and the ad on screen.
//
// Settings read when the manager is created: "AdsReleaseDate" (YYYY-MM-DD)
// overrides the scene's release date; "AdSchedule" sets the simulated
// networks' fill schedule (see engine/ads/SimulatedAds.h).
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/NetworkA.h"
#include "engine/ads/NetworkB.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/AdWrapper.h"

namespace game {

class AdManager : public eng::Component,
                  public eng::ads::b::InitializationListener,
                  public eng::ads::b::LoadListener,
                  public eng::ads::b::ShowListener {
 public:
  using Clock = std::chrono::system_clock;
  // The wall clock the release date and the app-open expiry are read from (tests set it).
  static inline std::function<Clock::time_point()> now = [] { return Clock::now(); };

  // Scene-set.
  int Day = 1, Month = 1, Year = 2024;
  std::vector<AdSequence> adSequences;
  std::string aSAdmobInterstitialID, aSAdmobRewardedID, aSUnityAdsID;
  std::string unityVideoID = "video", unityRewardVideoID = "rewardedVideo";
  bool admobBanner = false;
  BannerSize admobBannerSize = BannerSize::Banner;
  eng::ads::AdPosition admobBannerPosition = eng::ads::AdPosition::Top;
  eng::ads::AdPosition admobBannerPosition02 = eng::ads::AdPosition::Bottom;
  eng::ads::AdPosition admobBannerRectanglePosition = eng::ads::AdPosition::BottomLeft;
  std::string aSAdmobBannerID, aSAdmobBannerID02, aSAdmobRectangleBannerID, AdmobAppOpenAdID;
  std::string RateLink, MoreLink, PrivacyLink;

  // Run state.
  Clock::time_point releaseDate;
  int currentSeqNum = 0, seqIDTemp = 0;
  std::unique_ptr<eng::ads::a::RewardedAd> rewardBasedVideo;
  bool initialized = false;
  std::string admobInterstitialID, unityAdsID, admobBannerID, admobBannerID02;
  bool isInitingUnityAds = false, isRequestingVideoAd = false, isRequestingRewardedVideoAd = false;
  std::unique_ptr<AdWrapper> adWrapper = std::make_unique<AdWrapper>();
  bool rewardedShowed = false, rewardedStopped = false;
  int rewardedFailedCounter = 0;
  bool isShowingBanner02 = false, isShowingRectangle = false, initAdmobBanner = false;
  static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
  std::shared_ptr<eng::ads::a::AppOpenAd> appOpenAd;
  Clock::time_point appOpenExpireTime;
  bool isShowingAppOpenAd = false;

  // What the run has done, for the state and tests.
  int adsShown = 0, failovers = 0, rewardsPaid = 0;
  std::string adOnScreen;  // the network name of the full-screen ad showing, "" for none

  // Raised after a watched video has paid (the watch-video dialog closes on it).
  static inline eng::Notification<> RewardPaid;

  static AdManager* Instance();

  // True while a full-screen ad is up, and for the rest of a press that began
  // on one: the screens under an ad must not take the tap that closed it.
  bool PointerOnAd() const { return !adOnScreen.empty() || pressBeganOnAd_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void initialize();
  // Takes the release date from the "AdsReleaseDate" setting when it holds one
  // and builds releaseDate (done when the manager is created).
  void ReadSettings();
  void ShowSequence(int id);
  bool ShowAdsForTimeCheck() const;
  bool showAdNetwork(AdNetwork network);
  void ShowFailover(AdNetwork current, AdNetwork failOver);
  void RewardedAdReward();

  void RequestRewardBasedVideo();
  bool ShowRewardBasedVideo();
  void InitUnityAds();

  void ShowBanner();
  void HideBanner();
  void ShowBanner02();
  void HideBanner02();
  void ShowAdmobBannerRectangle();
  void HideAdmobBannerRectangle();
  void LoadAppOpenAd();
  void ShowAppOpenAd();
  bool IsAppOpenAdAvailable() const;

  // The adaptive banner's width in points: the safe area's width (the whole
  // screen's when the safe area reports none) over the display scale.
  static int AdaptiveWidth(float safeAreaWidth, int screenWidth, float displayScale);
  // Midnight local time of a date.
  static Clock::time_point LocalMidnight(int year, int month, int day);

  // Network B's listener.
  void OnInitializationComplete() override;
  void OnInitializationFailed(const std::string& error, const std::string& message) override;
  void OnAdLoaded(const std::string& placementId) override;
  void OnAdFailedToLoad(const std::string& placementId, const std::string& error, const std::string& message) override;
  void OnShowFailure(const std::string& placementId, const std::string& error, const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& placementId) override;
  void OnShowComplete(const std::string& placementId, eng::ads::b::ShowCompletionState state) override;

  const char* StateName() const override { return "AdManager"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  static inline eng::Ref<AdManager> _instance;
  void BindOperations();
  void CreateMainBanner();
  void RetryPlacement(const std::string& placementId);
  eng::Routine FailoverAfter(AdNetwork current, AdNetwork failOver);
  eng::Routine RetryInitUnityAds();
  eng::Routine ReloadPlacement(std::string placementId, bool* pending);
  std::vector<std::unique_ptr<eng::ads::a::RewardedAd>> retired_;
  int appStateSub_ = 0;
  bool pressBeganOnAd_ = false;
  bool started_ = false;
};

}  // namespace game

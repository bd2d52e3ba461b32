/*
 * Runs the ads of two networks behind one object that outlives scene loads. Awake claims the
 * single instance, Start initialises network A and requests its ads, and network B is initialised
 * when one of its ads is wanted. ShowSequence picks a network in rotation, showAdNetwork tries it,
 * and a refusal leads to one delayed fail-over. Callbacks from both networks meet in adOnScreen,
 * which is non-empty while a full-screen ad is up and keeps ShowSequence and ShowAppOpenAd from
 * starting another. Rewards from either network end in RewardedAdReward.
 */
#include "game/ads/AdManager.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <ctime>

#include "engine/ads/SimulatedAds.h"
#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/loading/Popup.h"
#include "game/state/Economy.h"
#include "game/state/GameValues.h"
#include "game/state/PrefKeys.h"

namespace game {

namespace a = eng::ads::a;
namespace b = eng::ads::b;
using eng::PlayerPrefs;

namespace {

bool SameIgnoringCase(const std::string& x, const std::string& y) {
  if (x.size() != y.size()) return false;
  // The casts matter: std::tolower is undefined for negative values, and a plain char may be
  // negative.
  for (size_t i = 0; i < x.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i]))) return false;
  return true;
}

// One amount for both networks, since network A's reward event and network B's completed show are
// paid by the same method.
constexpr int kVideoReward = economy::kRewardedVideo;

}  // namespace

// ParseAdNetwork compares against these spellings and WriteState prints them, so renaming one
// changes both the accepted input and the reported state.
const char* AdNetworkName(AdNetwork n) {
  switch (n) {
    case AdNetwork::EMPTY: return "EMPTY";
    case AdNetwork::ADMOBINTERSTITIAL: return "ADMOBINTERSTITIAL";
    case AdNetwork::UNITYADS: return "UNITYADS";
    case AdNetwork::ADMOBREWARDEDVIDEO: return "ADMOBREWARDEDVIDEO";
    case AdNetwork::UNITYADSREWARDEDVIDEO: return "UNITYADSREWARDEDVIDEO";
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return "?";
}

// Accepts the exact name or the decimal number of a network by trying the values -1 to 3; a
// network numbered outside that range would not be found. On failure out keeps what the caller put
// there, which lets BindOperations fall back to EMPTY.
bool ParseAdNetwork(const std::string& text, AdNetwork& out) {
  for (int i = -1; i <= 3; ++i)
    if (text == AdNetworkName(AdNetwork(i)) || text == std::to_string(i)) {
      out = AdNetwork(i);
      return true;
    }
  return false;
}

// std::tm counts years from 1900 and months from 0, so 2024-03-05 is stored as 124, 2, 5. A
// tm_isdst of -1 makes mktime work out whether daylight saving applies on that day.
AdManager::Clock::time_point AdManager::LocalMidnight(int year, int month, int day) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_isdst = -1;
  return Clock::from_time_t(std::mktime(&t));
}

// Turns pixels into display-scaled units, dropping the fraction: 1080 pixels at scale 2.75 give
// 392. Without a safe area the full screen width is used, and a scale of zero or less counts as 1,
// which also avoids dividing by zero.
int AdManager::AdaptiveWidth(float safeAreaWidth, int screenWidth, float displayScale) {
  float px = safeAreaWidth > 0 ? safeAreaWidth : float(screenWidth);
  return int(px / (displayScale > 0 ? displayScale : 1));
}

// Searches for the manager when the reference is empty, so a caller that runs before Awake still
// gets it, already made persistent. Each call also runs initialize(), whose flag limits repeats to
// a log line.
AdManager* AdManager::Instance() {
  if (!_instance) {
    AdManager* found = eng::FindObjectOfType<AdManager>(true);
    if (!found) return nullptr;
    _instance = found;
    eng::GameObject::DontDestroyOnLoad(found->gameObject);
  }
  _instance->initialize();
  return _instance.get();
}

void AdManager::ReadSettings() {
  std::string date = PlayerPrefs::GetString(keys::kAdsReleaseDate, "");
  int y = 0, m = 0, d = 0;
  char tail = 0;
  if (!date.empty()) {
    // The %c catches trailing text: "2024-5-1" fills three fields and passes, while "2024-05-01x"
    // fills four and is rejected. Year, Month and Day change only when the whole test passes.
    if (std::sscanf(date.c_str(), "%d-%d-%d%c", &y, &m, &d, &tail) == 3 && y >= 1970 && m >= 1 && m <= 12 &&
        d >= 1 && d <= 31) {
      Year = y, Month = m, Day = d;
    } else {
      eng::log::Warn("AdsReleaseDate '{}' is not a date (YYYY-MM-DD); the release date stays {}-{:02}-{:02}", date,
                     Year, Month, Day);
    }
  }
  // Runs for an empty or rejected setting too, so releaseDate is set in each case. mktime carries
  // surplus days over: 2023-02-31 passes the range test and becomes 3 March.
  releaseDate = LocalMidnight(Year, Month, Day);
}

void AdManager::Awake() {
  ReadSettings();
  // Instance() may already have stored this very object, so only a different one makes this a
  // duplicate. The duplicate leaves before BindOperations, and the operations stay bound to the
  // survivor.
  if (_instance && _instance.get() != this) {
    eng::GameObject::Destroy(gameObject);
    return;
  }
  _instance = this;
  std::string schedule = PlayerPrefs::GetString(keys::kAdSchedule, "");
  // The schedule must be in place before initialize(), which may already load the main banner.
  if (!schedule.empty()) eng::ads::SimulatedAds::Get().Configure(schedule);
  initialize();
  eng::GameObject::DontDestroyOnLoad(gameObject);
  BindOperations();
  // showAdNetwork also sets the tag when it shows an interstitial, but the close callback is what
  // clears it; without that, ShowSequence would go on refusing.
  adWrapper->onOpened = [this] { adOnScreen = "A"; };
  adWrapper->onClosed = [this] { adOnScreen.clear(); };
}

void AdManager::Start() {
  if (_instance.get() != this) return;  // a second copy on its way out
  // Tells OnDestroy that there is a subscription to remove.
  started_ = true;
  initialize();
  a::Initialize();
  LoadAppOpenAd();
  // The handlers hold a Ref instead of a raw pointer because they can run after the manager is
  // destroyed.
  eng::Ref<AdManager> self(this);
  appStateSub_ = a::AppStateChanged().Subscribe([self](a::AppState state) {
    eng::log::Info("App State is {}", a::AppStateName(state));
    // The work is queued for the main thread, and self is tested inside the queued call because
    // the manager may vanish while it waits.
    a::RunOnMainThread([self, state] {
      if (self && state == a::AppState::Foreground) self->ShowAppOpenAd();
    });
  });
  RequestRewardBasedVideo();
}

void AdManager::Update() {
  adWrapper->Tidy();
  // Replaced rewarded ads are freed here, outside their own callbacks; RequestRewardBasedVideo
  // puts them in the list.
  retired_.clear();
  bool pressed = eng::Input::GetMouseButtonDown(0);
  // Any finger that lands this frame counts as a press, not just the first.
  for (int i = 0; i < eng::Input::touchCount(); ++i) pressed |= eng::Input::GetTouch(i).phase == eng::TouchPhase::Began;
  // Changes only when a new press begins, so the press that closes an ad still counts as the ad's
  // after adOnScreen has been cleared.
  if (pressed) pressBeganOnAd_ = !adOnScreen.empty();
}

void AdManager::OnDestroy() {
  // A duplicate never subscribed, and at shutdown the engine may already be gone, so both are
  // checked before the event is touched.
  if (started_ && eng::Engine::Exists()) a::AppStateChanged().Unsubscribe(appStateSub_);
}

// Instance, Awake and Start all call this, and the flag lets only the first call do the work. The
// IDs have to be copied before CreateMainBanner, which reads admobBannerID.
void AdManager::initialize() {
  eng::log::Info("initialize called...");
  if (initialized) return;
  admobBannerID = aSAdmobBannerID;
  admobBannerID02 = aSAdmobBannerID02;
  admobInterstitialID = aSAdmobInterstitialID;
  unityAdsID = aSUnityAdsID;
  if (admobBanner) CreateMainBanner();
  initialized = true;
}

// ---- sequences

void AdManager::ShowSequence(int id) {
  // Refuses unknown ids and empty sequences; the latter also keeps the modulo below from dividing
  // by zero.
  if (id < 0 || id >= int(adSequences.size()) || adSequences[size_t(id)].adSequence.empty()) return;
  if (!adOnScreen.empty()) {
    // One full-screen ad at a time: this request keeps its turn for later.
    eng::log::Info("ShowSequence {}: an ad is already on screen", id);
    return;
  }
  currentSeqNum = seqIDTemp = id;
  AdSequence& s = adSequences[size_t(id)];
  int count = s.Count();
  // A position that does not fit the list restarts at 0.
  if (count < 0 || count >= int(s.adSequence.size())) count = 0;
  AdNetwork n = s.adSequence[size_t(count)];
  // Leaves before SetCount, so a skipped first request does not use up a turn.
  if (s.skipFirst && s.IsFirst()) return;
  // The turn advances before the outcome is known, so a network that refuses is not simply tried
  // again next time. With three entries the positions run 0, 1, 2, 0.
  s.SetCount((count + 1) % int(s.adSequence.size()));
  eng::log::Info("ShowSequence {}: position {} network {}", id, s.Count(), AdNetworkName(n));
  if (!showAdNetwork(n)) StartCoroutine(FailoverAfter(n, s.failOver));
}

// The parameters are copies because the coroutine resumes after ShowSequence has returned.
eng::Routine AdManager::FailoverAfter(AdNetwork current, AdNetwork failOver) {
  co_await eng::WaitForSecondsRealtime(0.5f);
  ShowFailover(current, failOver);
}

// A network that has just refused is not asked twice, so a sequence whose fail-over equals the
// current network simply ends. The second result is ignored, which limits the chain to one step,
// and failovers counts attempts, not ads shown.
void AdManager::ShowFailover(AdNetwork current, AdNetwork failOver) {
  if (failOver == current) return;
  ++failovers;
  eng::log::Info("Fail-over from {} to {}", AdNetworkName(current), AdNetworkName(failOver));
  showAdNetwork(failOver);
}

// The release day counts from its first moment, as releaseDate is local midnight and equality
// passes.
bool AdManager::ShowAdsForTimeCheck() const { return releaseDate <= now(); }

// False tells ShowSequence to fail over. For network B true means only that a show was requested;
// a later failure arrives in OnShowFailure, which reloads the placement and starts no fail-over.
bool AdManager::showAdNetwork(AdNetwork network) {
  bool shown = true;
  switch (network) {
    case AdNetwork::ADMOBINTERSTITIAL:
      adWrapper->InitInterstitial(admobInterstitialID);
      shown = adWrapper->ShowInterstitial();
      if (shown) adOnScreen = "A";
      break;
    case AdNetwork::UNITYADS:
    case AdNetwork::UNITYADSREWARDEDVIDEO:
      // The first request for network B only starts its initialisation and reports false, so the
      // fail-over network gets this turn.
      if (!b::isInitialized()) {
        InitUnityAds();
        shown = false;
      } else {
        b::Show(network == AdNetwork::UNITYADS ? unityVideoID : unityRewardVideoID, this);
        adOnScreen = "B";
      }
      break;
    case AdNetwork::ADMOBREWARDEDVIDEO: shown = ShowRewardBasedVideo(); break;
    // EMPTY counts as handled: nothing is shown, no fail-over follows and adsShown stays as it is.
    default: return true;
  }
  if (shown) ++adsShown;
  return shown;
}

// ---- network A's rewarded video

void AdManager::RequestRewardBasedVideo() {
  if (rewardBasedVideo) {
    rewardBasedVideo->Destroy();
    // This method also runs inside the old ad's own OnAdClosed and OnAdFailedToLoad handlers.
    // Deleting the ad there would free the handler while it executes, so it is parked until the
    // next Update.
    retired_.push_back(std::move(rewardBasedVideo));
  }
  rewardBasedVideo = std::make_unique<a::RewardedAd>(aSAdmobRewardedID);
  a::RewardedAd* ad = rewardBasedVideo.get();
  ad->OnAdLoaded.Subscribe([] { eng::log::Info("Rewarded video loaded"); });
  ad->OnAdOpening.Subscribe([this] {
    rewardedFailedCounter = 0;
    adOnScreen = "A";
  });
  ad->OnUserEarnedReward.Subscribe([] {
    if (AdManager* m = Instance()) m->RewardedAdReward();
  });
  ad->OnAdClosed.Subscribe([this] {
    adOnScreen.clear();
    RequestRewardBasedVideo();
  });
  ad->OnAdFailedToLoad.Subscribe([this](const std::string& message) {
    eng::log::Info("Rewarded video failed to load: {}", message);
    // Failures are counted from the last ad that opened. The first two see 0 and 1 and request
    // again; the third sees 2 and sets rewardedStopped, after which ShowRewardBasedVideo refuses.
    int before = rewardedFailedCounter++;
    if (before <= 1) RequestRewardBasedVideo();
    else rewardedStopped = true;
  });
  ad->OnAdFailedToShow.Subscribe([](const std::string&) {});
  // Loading starts after the handlers are attached, so an early result is not missed.
  ad->LoadAd(eng::ads::AdRequest{});
  rewardedShowed = false;
}

bool AdManager::ShowRewardBasedVideo() {
  // rewardedShowed stays set until the next request, normally made when the ad closes, so one ad
  // object is not shown twice.
  if (rewardedShowed || rewardedStopped) {
    eng::log::Info("Interstitial already showed");
    return false;
  }
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    rewardBasedVideo->Show();
    rewardedShowed = true;
    adOnScreen = "A";
    return true;
  }
  // An ad that is not ready is requested anew, and the false result lets ShowSequence fail over
  // meanwhile.
  RequestRewardBasedVideo();
  return false;
}

// Pays the coins and adds the same amount to the running total. Both are written before RewardPaid
// is raised, so its listeners already find the new values. The popup may be absent, and the
// payment does not depend on it.
void AdManager::RewardedAdReward() {
  GameValues::AddCoins(kVideoReward);
  GameValues::Save();
  PlayerPrefs::SetInt(keys::kTotalEarning, PlayerPrefs::GetInt(keys::kTotalEarning, 0) + kVideoReward);
  PlayerPrefs::Save();
  ++rewardsPaid;
  eng::log::Info("Rewarded {} coins for a watched video", kVideoReward);
  RewardPaid.Raise();
  if (Popup* p = Popup::instance.get()) p->ShowRewardedVideoDialog(false);
}

// ---- network B

void AdManager::InitUnityAds() { b::Initialize(aSUnityAdsID, false, this); }

// Both placements start loading as soon as the network is ready, so a later show can find them
// loaded.
void AdManager::OnInitializationComplete() {
  eng::log::Info("Network B initialisation complete");
  b::Load(unityVideoID, this);
  b::Load(unityRewardVideoID, this);
}

void AdManager::OnInitializationFailed(const std::string& error, const std::string& message) {
  eng::log::Info("Network B initialisation failed: {} {}", error, message);
  // One retry at a time: failures reported while one is waiting are dropped instead of starting
  // more timers.
  if (isInitingUnityAds) return;
  isInitingUnityAds = true;
  StartCoroutine(RetryInitUnityAds());
}

eng::Routine AdManager::RetryInitUnityAds() {
  co_await eng::WaitForSeconds(2);
  // Asks again after the wait, since a show request may have initialised the network in the
  // meantime.
  if (!b::isInitialized()) InitUnityAds();
  isInitingUnityAds = false;
}

void AdManager::OnAdLoaded(const std::string& placementId) { eng::log::Info("Placement loaded: {}", placementId); }

void AdManager::OnAdFailedToLoad(const std::string& placementId, const std::string& error,
                                 const std::string& message) {
  eng::log::Info("Placement {} failed to load: {} {}", placementId, error, message);
  RetryPlacement(placementId);
}

void AdManager::OnShowFailure(const std::string& placementId, const std::string& error, const std::string& message) {
  eng::log::Info("Placement {} failed to show: {} {}", placementId, error, message);
  // Clears only its own tag, so a late failure here cannot hide the fact that network A has an ad
  // up.
  if (adOnScreen == "B") adOnScreen.clear();
  RetryPlacement(placementId);
}

// Each placement has its own flag, so a pending reload of one does not block the other, while
// repeated failures of the same one share a single reload. Unknown placements are ignored.
void AdManager::RetryPlacement(const std::string& placementId) {
  if (SameIgnoringCase(placementId, unityVideoID)) {
    if (isRequestingVideoAd) return;
    isRequestingVideoAd = true;
    StartCoroutine(ReloadPlacement(unityVideoID, &isRequestingVideoAd));
  } else if (SameIgnoringCase(placementId, unityRewardVideoID)) {
    if (isRequestingRewardedVideoAd) return;
    isRequestingRewardedVideoAd = true;
    StartCoroutine(ReloadPlacement(unityRewardVideoID, &isRequestingRewardedVideoAd));
  }
}

// The id is copied because the caller's string may be gone after the wait. pending points to one
// of this object's two request flags and is lowered once the load has been issued.
eng::Routine AdManager::ReloadPlacement(std::string placementId, bool* pending) {
  co_await eng::WaitForSeconds(2);
  b::Load(placementId, this);
  *pending = false;
}

void AdManager::OnShowStart(const std::string& placementId) {
  eng::log::Info("Placement {} show started", placementId);
  adOnScreen = "B";
}

void AdManager::OnShowClick(const std::string&) {}

void AdManager::OnShowComplete(const std::string& placementId, b::ShowCompletionState state) {
  eng::log::Info("Placement {} show complete: {}", placementId, b::CompletionName(state));
  // Cleared before any payment, so RewardPaid listeners no longer see an ad on screen.
  adOnScreen.clear();
  // Only the rewarded placement watched to its end pays; a skipped video or the plain placement
  // gives nothing.
  if (placementId == unityRewardVideoID && state == b::ShowCompletionState::COMPLETED) RewardedAdReward();
}

// ---- banners

void AdManager::CreateMainBanner() {
  if (initAdmobBanner) return;
  eng::ads::AdSize size;
  switch (admobBannerSize) {
    case BannerSize::Banner: size = eng::ads::AdSize::Banner(); break;
    case BannerSize::MediumRectangle: size = eng::ads::AdSize::MediumRectangle(); break;
    case BannerSize::IABBanner: size = eng::ads::AdSize::IABBanner(); break;
    case BannerSize::Leaderboard: size = eng::ads::AdSize::Leaderboard(); break;
    case BannerSize::SmartBanner: size = eng::ads::AdSize::SmartBanner(); break;
    // The one size that depends on the device: its width comes from the safe area, or the screen
    // when there is none.
    case BannerSize::AdaptiveBanner:
      size = eng::ads::AdSize::AnchoredAdaptive(
          AdaptiveWidth(eng::Screen::safeArea().z, eng::Screen::width, eng::Platform::DisplayScale()));
      break;
  }
  // A reference to the wrapper's own pointer, so the view created here is the one ShowBanner and
  // HideBanner use.
  auto& view = adWrapper->bannerView;
  view = std::make_unique<a::BannerView>(admobBannerID, size, admobBannerPosition);
  view->OnAdLoaded.Subscribe([] { eng::log::Info("HandleAdLoaded event received."); });
  view->OnAdFailedToLoad.Subscribe([](const std::string& message) {
    eng::log::Info("HandleFailedToReceiveAd event received with message: {}", message);
  });
  view->OnAdOpening.Subscribe([] { eng::log::Info("HandleAdOpened event received"); });
  view->OnAdClosed.Subscribe([] {
    eng::log::Info("HandleAdClosing event received");
    eng::log::Info("HandleAdClosed event received");
  });
  // Loading starts now although the banner stays hidden, so it can be ready when it is first
  // shown.
  view->LoadAd(AdWrapper::Request());
  // The banner waits for the first screen that asks for it (never over the consent question).
  view->Hide();
  initAdmobBanner = true;
}

// Does nothing while banners are switched off or before the view exists. HideBanner ignores the
// switch, so a visible banner can be taken down in either case.
void AdManager::ShowBanner() {
  if (admobBanner && adWrapper->bannerView) adWrapper->bannerView->Show();
}

void AdManager::HideBanner() {
  if (adWrapper->bannerView) adWrapper->bannerView->Hide();
}

// Unlike the main banner, this one gets a new view each time it is shown. The flag keeps a
// repeated call from replacing a banner already on screen.
void AdManager::ShowBanner02() {
  if (isShowingBanner02) return;
  if (adWrapper->bannerView02) adWrapper->bannerView02->Destroy();
  adWrapper->bannerView02 =
      std::make_unique<a::BannerView>(admobBannerID02, eng::ads::AdSize::Banner(), admobBannerPosition02);
  adWrapper->bannerView02->LoadAd(AdWrapper::Request());
  adWrapper->bannerView02->Show();
  isShowingBanner02 = true;
}

// The view is only hidden; the next ShowBanner02 destroys and replaces it.
void AdManager::HideBanner02() {
  if (adWrapper->bannerView02) adWrapper->bannerView02->Hide();
  isShowingBanner02 = false;
}

// Follows the same pattern as ShowBanner02, with its own view and flag, so the two can be shown
// independently.
void AdManager::ShowAdmobBannerRectangle() {
  if (isShowingRectangle) return;
  if (adWrapper->bannerViewRectangle) adWrapper->bannerViewRectangle->Destroy();
  adWrapper->bannerViewRectangle = std::make_unique<a::BannerView>(
      aSAdmobRectangleBannerID, eng::ads::AdSize::MediumRectangle(), admobBannerRectanglePosition);
  adWrapper->bannerViewRectangle->LoadAd(AdWrapper::Request());
  adWrapper->bannerViewRectangle->Show();
  isShowingRectangle = true;
}

void AdManager::HideAdmobBannerRectangle() {
  if (adWrapper->bannerViewRectangle) adWrapper->bannerViewRectangle->Hide();
  isShowingRectangle = false;
}

// ---- app-open ad

void AdManager::LoadAppOpenAd() {
  eng::Ref<AdManager> self(this);
  a::AppOpenAd::Load(AdmobAppOpenAdID, eng::ads::ScreenOrientation::LandscapeLeft, eng::ads::AdRequest{},
                     [self](std::shared_ptr<a::AppOpenAd> ad, const std::string& error) {
                       if (!self) return;
                       // A failed load leaves any earlier ad and its expiry time as they were.
                       if (!ad) {
                         eng::log::Info("App-open ad failed to load: {}", error);
                         return;
                       }
                       self->appOpenAd = std::move(ad);
                       // The lifetime runs from the moment the ad arrives, not from the request.
                       self->appOpenExpireTime = now() + APPOPEN_TIMEOUT;
                     });
}

bool AdManager::IsAppOpenAdAvailable() const {
  return !isShowingAppOpenAd && appOpenAd && now() < appOpenExpireTime;
}

void AdManager::ShowAppOpenAd() {
  // A load now would replace the ad on screen and lose its dismissal for the run.
  if (isShowingAppOpenAd) return;
  // A missing or expired ad is only requested here. It does not appear by itself once loaded; a
  // later call shows it.
  if (!IsAppOpenAdAvailable()) {
    LoadAppOpenAd();
    return;
  }
  if (!adOnScreen.empty()) return;  // never over another full-screen ad
  // Shared ending for a dismissed ad and one that could not be presented: both release the screen,
  // drop the used ad and load the next.
  auto done = [this] {
    isShowingAppOpenAd = false;
    adOnScreen.clear();
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
    LoadAppOpenAd();
  };
  appOpenAd->OnAdDidDismissFullScreenContent.Subscribe(done);
  appOpenAd->OnAdFailedToPresentFullScreenContent.Subscribe([done](const std::string&) { done(); });
  // Both marks are set before Show, so a failure reported during that call can clear them; set
  // afterwards, they would remain with no ad up.
  isShowingAppOpenAd = true;
  adOnScreen = "A";
  appOpenAd->Show();
}

// ---- automation

void AdManager::BindOperations() {
  namespace bind = eng::bindings;
  // A missing or unreadable number gives the fallback. ShowSequence passes -1, which its range
  // check rejects. std::stoi stops at the first non-digit, so "1x" is read as 1.
  auto intArg = [](const bind::Args& args, size_t i, int fallback) {
    try {
      return i < args.size() ? std::stoi(args[i]) : fallback;
    } catch (...) {
      eng::log::Error("AdManager: '{}' is not a number", args[i]);
      return fallback;
    }
  };
  // A missing argument silently means EMPTY and an unknown name is logged first; either way
  // showAdNetwork then shows nothing.
  auto netArg = [](const bind::Args& args, size_t i) {
    AdNetwork n = AdNetwork::EMPTY;
    if (i < args.size() && !ParseAdNetwork(args[i], n)) eng::log::Error("AdManager: no ad network '{}'", args[i]);
    return n;
  };
  bind::Bind("AdManager.ShowSequence", [this, intArg](const bind::Args& a) { ShowSequence(intArg(a, 0, -1)); }, this);
  bind::Bind("AdManager.ShowAdsForTimeCheck", [this] {
    eng::log::Info("ShowAdsForTimeCheck: {}", ShowAdsForTimeCheck());
  }, this);
  bind::Bind("AdManager.IsAppOpenAdAvailable", [this] {
    eng::log::Info("IsAppOpenAdAvailable: {}", IsAppOpenAdAvailable());
  }, this);
  bind::Bind("AdManager.showAdNetwork", [this, netArg](const bind::Args& a) { showAdNetwork(netArg(a, 0)); }, this);
  bind::Bind("AdManager.ShowFailover",
             [this, netArg](const bind::Args& a) { ShowFailover(netArg(a, 0), netArg(a, 1)); }, this);
  // Methods without arguments share one binding loop, so adding another takes just a row here.
  const std::pair<const char*, void (AdManager::*)()> plain[] = {
      {"RewardedAdReward", &AdManager::RewardedAdReward},
      {"ShowBanner", &AdManager::ShowBanner},
      {"HideBanner", &AdManager::HideBanner},
      {"ShowBanner02", &AdManager::ShowBanner02},
      {"HideBanner02", &AdManager::HideBanner02},
      {"ShowAdmobBannerRectangle", &AdManager::ShowAdmobBannerRectangle},
      {"HideAdmobBannerRectangle", &AdManager::HideAdmobBannerRectangle},
      {"ShowAppOpenAd", &AdManager::ShowAppOpenAd},
      {"RequestRewardBasedVideo", &AdManager::RequestRewardBasedVideo},
      {"LoadAppOpenAd", &AdManager::LoadAppOpenAd},
      {"initialize", &AdManager::initialize},
      {"InitUnityAds", &AdManager::InitUnityAds},
  };
  // fn is copied into the lambda because the table is local and gone by the time the operation is
  // called.
  for (auto& [name, fn] : plain) bind::Bind(std::string("AdManager.") + name, [this, fn = fn] { (this->*fn)(); }, this);
}

void AdManager::WriteState(nlohmann::json& out) const {
  nlohmann::json seqs = nlohmann::json::array();
  for (const AdSequence& s : adSequences) {
    nlohmann::json list = nlohmann::json::array();
    for (AdNetwork n : s.adSequence) list.push_back(AdNetworkName(n));
    seqs.push_back({{"count", s.Count()}, {"isFirst", s.peekFirst()}, {"adSequence", list},
                    {"failOver", AdNetworkName(s.failOver)}});
  }
  out["adSequences"] = seqs;
  out["currentSeqNum"] = currentSeqNum;
  out["interstitialShowed"] = adWrapper->interstitialShowed;
  out["interstitialStopped"] = adWrapper->interstitialStopped;
  out["interstitialFailedCounter"] = adWrapper->interstitialFailedCounter;
  out["rewardedShowed"] = rewardedShowed;
  out["rewardedStopped"] = rewardedStopped;
  out["rewardedFailedCounter"] = rewardedFailedCounter;
  out["isInitingUnityAds"] = isInitingUnityAds;
  out["isRequestingVideoAd"] = isRequestingVideoAd;
  out["isRequestingRewardedVideoAd"] = isRequestingRewardedVideoAd;
  out["isShowingBanner02"] = isShowingBanner02;
  out["isShowingRectangle"] = isShowingRectangle;
  out["initAdmobBanner"] = initAdmobBanner;
  // Without a created banner this reads false, not null.
  out["bannerShown"] = adWrapper->bannerView && adWrapper->bannerView->visible();
  out["isShowingAppOpenAd"] = isShowingAppOpenAd;
  // Worked out at the moment of writing, so it can turn false through the clock alone.
  out["appOpenAdAvailable"] = IsAppOpenAdAvailable();
  out["adOnScreen"] = adOnScreen;
  out["adsShown"] = adsShown;
  out["failovers"] = failovers;
  out["rewardsPaid"] = rewardsPaid;
  out["showAdsForTimeCheck"] = ShowAdsForTimeCheck();
  // Months and days are padded to two digits, so 2024-3-5 is reported as 2024-03-05, a form
  // ReadSettings accepts.
  out["releaseDate"] = fmt::format("{}-{:02}-{:02}", Year, Month, Day);
}

}  // namespace game

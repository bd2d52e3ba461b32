#pragma once
// Ad network A as the game sees it: initialisation, an interstitial, a
// rewarded video, banner views, an app-open ad, app-state notifications and a
// way to run an action on the main thread. The answers come from the simulated
// provider (SimulatedAds.h): loads answer after a delay, by its schedule, and a
// shown ad is an overlay the player closes. Nothing here touches the network.
//
// Every notification is raised on the main thread, during a later frame than
// the call that caused it (never from inside LoadAd or Show), so a handler may
// destroy the ad object it belongs to. Destroying an ad object (or calling
// Destroy) drops its pending answers and closes it if it is on screen.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"

namespace eng::ads::a {

// Starts the network; `done` runs once it is ready (a frame later).
void Initialize(std::function<void()> done = {});
bool initialized();

// The part both full-screen ads share: one unit, loaded once, shown once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  const std::string& adUnitId() const { return unit_; }
  bool IsLoaded() const { return state_ == State::Loaded; }
  bool IsShowing() const { return state_ == State::Showing; }
  void Destroy();
  bool destroyed() const { return !life_; }

  Notification<> OnAdLoaded;
  Notification<const std::string&> OnAdFailedToLoad;
  Notification<> OnAdOpening;
  Notification<> OnAdClosed;

 protected:
  enum class State { New, Loading, Loaded, Showing, Done };
  FullScreenAd(std::string unit, const char* kind) : unit_(std::move(unit)), kind_(kind) {}
  void Load(int channel, const AdRequest& request);
  // Puts the ad on screen; false (nothing shown) when it is not loaded or
  // another full-screen ad is up.
  bool Present(bool rewarded, std::string* why);
  std::weak_ptr<char> token() const { return life_; }
  virtual void Rewarded() {}

  std::string unit_;
  const char* kind_;
  State state_ = State::New;
  Color background_;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

class InterstitialAd : public FullScreenAd {
 public:
  explicit InterstitialAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId), "interstitial") {}
  void LoadAd(const AdRequest& request);
  // Shows the loaded ad; does nothing (and logs) when it is not loaded.
  void Show();
};

class RewardedAd : public FullScreenAd {
 public:
  explicit RewardedAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId), "rewarded video") {}
  void LoadAd(const AdRequest& request);
  // Shows the loaded video; OnAdFailedToShow when it cannot.
  void Show();

  // Raised when the video has played to its end (before the player closes it).
  Notification<> OnUserEarnedReward;
  Notification<const std::string&> OnAdFailedToShow;

 private:
  void Rewarded() override { OnUserEarnedReward.Raise(); }
};

// A banner at an anchor of the screen. It is drawn once loaded and shown.
class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();

  const std::string& adUnitId() const;
  bool loaded() const;
  bool visible() const;  // shown and not hidden (drawn once loaded)

  Notification<> OnAdLoaded;
  Notification<const std::string&> OnAdFailedToLoad;
  Notification<> OnAdOpening;
  Notification<> OnAdClosed;

  struct Drawn;  // what the provider draws; shared with it

 private:
  std::shared_ptr<Drawn> drawn_;
};

// The full-screen ad shown when the player comes back to the game.
class AppOpenAd {
 public:
  // Requests one; `done` gets the ad, or null and the error text.
  using LoadDone = std::function<void(std::shared_ptr<AppOpenAd>, const std::string& error)>;
  static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                   LoadDone done);
  explicit AppOpenAd(std::string adUnitId) : unit_(std::move(adUnitId)) {}
  // Presents it: OnAdDidPresentFullScreenContent, OnAdDidRecordImpression and
  // OnAdPaid when it appears, OnAdDidDismissFullScreenContent when the player
  // closes it; OnAdFailedToPresentFullScreenContent when it cannot appear.
  void Show();
  void Destroy();
  const std::string& adUnitId() const { return unit_; }

  Notification<> OnAdDidDismissFullScreenContent;
  Notification<const std::string&> OnAdFailedToPresentFullScreenContent;
  Notification<> OnAdDidPresentFullScreenContent;
  Notification<> OnAdDidRecordImpression;
  Notification<long long> OnAdPaid;  // value in micros

 private:
  std::string unit_;
  bool shown_ = false;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

enum class AppState { Foreground, Background };
const char* AppStateName(AppState s);
// Raised when the game goes to the background (focus lost, minimised) and
// comes back. Treat it as arriving from outside the frame: act through
// RunOnMainThread.
Notification<AppState>& AppStateChanged();

// Runs `action` on the main thread at the start of the next frame.
void RunOnMainThread(std::function<void()> action);

}  // namespace eng::ads::a

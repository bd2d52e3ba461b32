#pragma once
// The provider behind both ad networks on this machine: it never reaches the
// network. It answers loads by a schedule, keeps the log of every request it
// has seen (with its extras), puts full-screen ads on screen as overlays the
// player closes, draws banners at their anchors, and runs the actions queued
// for the main thread.
//
// Schedule: one rule per channel (a.init, a.interstitial, a.rewarded, a.banner,
// a.appopen, b.init, b.load):
//   fill           every load fills, after the channel's delay
//   never          every load fails
//   failfirst N    the next N loads fail, later ones fill
//   slow S         loads fill after S seconds instead of the usual delay
//   chance P       each load fills with probability P (the engine's seeded draw)
//   silent         loads are never answered
// Delays count real (unscaled) time, so a stopped game clock does not hold a
// load. Windowed runs start with `fill` everywhere; headless runs with `silent`
// everywhere, so scripts play as without ads unless they choose a schedule
// (`call SimulatedAds.Schedule all fill`). Text form, for settings:
// "a.interstitial never; b.load failfirst 2" ("all" names every channel).
//
// Automation: "SimulatedAds.Schedule <channel> <rule...>", "SimulatedAds.Close",
// "SimulatedAds.Skip", "SimulatedAds.AppState background|foreground"; state
// /SimulatedAds with the schedule, the requests (newest 50) and the ad on screen.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/NetworkA.h"
#include "engine/ads/NetworkB.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace eng::ads {

class AdOverlay;

// A banner as the provider draws it.
struct a::BannerView::Drawn {
  std::string unit;
  AdSize size;
  AdPosition position = AdPosition::Top;
  Color background = Color::Rgb8(40, 40, 48);
  bool loaded = false, visible = false;
};

enum class Channel { AInit, AInterstitial, ARewarded, ABanner, AAppOpen, BInit, BLoad, Count };
const char* ChannelName(Channel c);

struct FillRule {
  enum class Mode { Fill, Never, FailFirst, Chance, Silent };
  Mode mode = Mode::Fill;
  int failFirst = 0;    // FailFirst: loads still to fail
  float chance = 1;     // Chance: probability of a fill
  float delay = 0.25f;  // seconds before the answer
  // Parses "fill", "never", "failfirst 3", "slow 4", "chance 0.5", "silent".
  static bool Parse(const std::string& text, FillRule& out, std::string& error);
  std::string Describe() const;
};

struct AdRequestRecord {
  std::string network;  // "A" or "B"
  std::string kind;     // "interstitial", "rewarded", "banner", "appopen", "init", "load"
  std::string unit;     // ad unit, placement or game identifier
  std::map<std::string, std::string> extras;
  long long frame = 0;
};

// What a full-screen ad looks like and whom it tells.
struct OverlayAd {
  std::string network, kind, unit;
  Color background = Color::Rgb8(30, 60, 120);
  bool rewarded = false;   // a video: pays only when played to its end, skippable
  float seconds = 3;       // countdown before Close (or the video's length)
  std::weak_ptr<char> owner;  // the ad closes silently once this is gone
  std::function<void()> onOpen;
  std::function<void()> onWatched;  // a rewarded video reached its end
  enum class Outcome { Closed, Skipped };
  std::function<void(Outcome)> onClose;
};

class SimulatedAds : public Module {
 public:
  SimulatedAds();
  ~SimulatedAds() override;
  static SimulatedAds& Get();  // the running engine's provider

  void BeginFrame() override;
  void ObjectDestroyed(GameObject* go) override;

  // Schedule.
  bool Schedule(const std::string& channel, const std::string& rule, std::string* error = nullptr);
  bool Configure(const std::string& text, std::string* error = nullptr);
  void ResetSchedule(bool headless);
  const FillRule& rule(Channel c) const { return rules_[int(c)]; }

  // Decides a load on `channel` now and answers it after the rule's delay,
  // unless `owner` is gone by then. `done(filled, error)`.
  void Answer(Channel channel, std::weak_ptr<char> owner, std::function<void(bool, const std::string&)> done);
  // Runs `fn` at the start of the next frame, unless `owner` (when given) is gone.
  void Post(std::function<void()> fn, std::weak_ptr<char> owner = {});

  void Record(AdRequestRecord r);
  const std::vector<AdRequestRecord>& requests() const { return requests_; }
  int loadsFilled(Channel c) const { return filled_[int(c)]; }
  int loadsFailed(Channel c) const { return failed_[int(c)]; }

  // Full-screen ads: one at a time. False when one is already on screen.
  bool ShowFullScreen(OverlayAd ad);
  bool fullScreenShowing() const;
  AdOverlay* overlay() const;
  bool CloseFullScreen();  // as the Close button (false when it may not close yet)
  bool SkipFullScreen();   // as the Skip button

  // Banners drawn now (for tests and the state).
  std::vector<std::shared_ptr<a::BannerView::Drawn>> drawnBanners() const;
  void AddBanner(std::shared_ptr<a::BannerView::Drawn> b);

  // Network state the free functions keep here, so each engine starts clean.
  bool aInitialized = false;
  bool bInitialized = false, bInitializing = false;
  std::map<std::string, bool> bLoaded;
  std::map<std::string, std::string> bMeta;
  Notification<a::AppState> appStateChanged;

  void WriteState(nlohmann::json& out) const;

 private:
  struct Pending {
    double due;
    std::weak_ptr<char> owner;
    bool owned;
    std::function<void()> fn;
  };
  void EnsureBannerLayer();
  std::array<FillRule, int(Channel::Count)> rules_;
  std::array<int, int(Channel::Count)> filled_{}, failed_{};
  std::vector<Pending> pending_;
  std::vector<AdRequestRecord> requests_;
  std::vector<std::weak_ptr<a::BannerView::Drawn>> banners_;
  GameObject* bannerLayer_ = nullptr;
  GameObject* overlayObject_ = nullptr;
  int pauseSub_ = 0;
};

}  // namespace eng::ads

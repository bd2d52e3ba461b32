/*
 * Turns loads and shows into calls on the shared simulated provider, and its answers into
 * notifications. Interstitials and rewarded videos move from New through Loading and Loaded to
 * Showing and Done, and do not go back. Their life_ token travels with pending answers and with
 * the overlay, so resetting it is what cancels both. Banners use the lifetime of their shared
 * Drawn record in the same way, while an app-open ad object is created only once its request is
 * filled.
 */
#include "engine/ads/NetworkA.h"

#include "engine/ads/SimulatedAds.h"
#include "engine/core/Log.h"

namespace eng::ads::a {

namespace {

SimulatedAds& Sim() { return SimulatedAds::Get(); }

// Reads six hex digits as red, green and blue: "1E3C78" gives 30, 60, 120. A missing entry,
// another length or text that stoul rejects gives the fallback.
Color BackgroundOf(const AdRequest& r, Color fallback) {
  auto it = r.extras.find("color_bg");
  if (it == r.extras.end() || it->second.size() != 6) return fallback;
  try {
    unsigned long v = std::stoul(it->second, nullptr, 16);
    return Color::Rgb8(int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255));
  } catch (...) {
    return fallback;
  }
}

}  // namespace

void Initialize(std::function<void()> done) {
  Sim().Record({"A", "init", "", {}});
  Sim().Answer(Channel::AInit, {}, [done](bool filled, const std::string&) {
    Sim().aInitialized = filled;
    // Runs after a refusal too, so initialized() is what tells whether the network started.
    if (done) done();
  });
}

bool initialized() { return Sim().aInitialized; }

// ---- full-screen ads

void FullScreenAd::Destroy() {
  life_.reset();  // pending answers and the overlay see the owner gone
  state_ = State::Done;
}

void FullScreenAd::Load(int channel, const AdRequest& request) {
  // One object serves one load. A failed load also ends in Done, so another try needs a new
  // object.
  if (!life_ || state_ != State::New) {
    log::Warn("ads: network A {} '{}' loaded twice or after Destroy", kind_, unit_);
    return;
  }
  state_ = State::Loading;
  std::string kind = channel == int(Channel::ARewarded) ? "rewarded" : "interstitial";
  Sim().Record({"A", kind, unit_, request.extras});
  Color bg = BackgroundOf(request, Color::Rgb8(30, 60, 120));
  // The plain this pointer relies on life_ being passed along: the answer is dropped once the
  // token is gone.
  Sim().Answer(Channel(channel), life_, [this, bg](bool filled, const std::string& error) {
    if (filled) {
      state_ = State::Loaded;
      background_ = bg;
      // Raised last, when the state and colour are already set: the handler may call Show at once,
      // or destroy this ad.
      OnAdLoaded.Raise();
    } else {
      state_ = State::Done;
      OnAdFailedToLoad.Raise(error);
    }
  });
}

bool FullScreenAd::Present(bool rewarded, std::string* why) {
  if (state_ != State::Loaded) {
    if (why) *why = "The ad is not ready.";
    return false;
  }
  OverlayAd s;
  s.network = "A";
  s.kind = kind_;
  s.unit = unit_;
  s.background = background_;
  s.rewarded = rewarded;
  s.seconds = rewarded ? 5 : 3;
  s.owner = life_;
  s.onOpen = [this] { OnAdOpening.Raise(); };
  s.onWatched = [this] { Rewarded(); };
  // A skipped and a closed video both end here with OnAdClosed. The reward depends on onWatched
  // alone.
  s.onClose = [this](OverlayAd::Outcome) {
    state_ = State::Done;
    OnAdClosed.Raise();
  };
  // When the screen is taken the state stays Loaded, so the same ad can be shown later without
  // another load.
  if (!Sim().ShowFullScreen(std::move(s))) {
    if (why) *why = "Another ad is on screen.";
    return false;
  }
  state_ = State::Showing;
  return true;
}

void InterstitialAd::LoadAd(const AdRequest& request) { Load(int(Channel::AInterstitial), request); }

void InterstitialAd::Show() {
  std::string why;
  // A refusal is only logged here; unlike a rewarded video, an interstitial raises no notification
  // for it.
  if (!Present(false, &why)) log::Info("ads: network A interstitial '{}' not shown: {}", unit_, why);
}

void RewardedAd::LoadAd(const AdRequest& request) { Load(int(Channel::ARewarded), request); }

void RewardedAd::Show() {
  std::string why;
  if (Present(true, &why)) return;
  // Posted, not raised here, so that the handler never runs inside the caller's Show.
  Sim().Post([this, why] { OnAdFailedToShow.Raise(why); }, life_);
}

// ---- banners

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position) : drawn_(std::make_shared<Drawn>()) {
  drawn_->unit = std::move(adUnitId);
  drawn_->size = std::move(size);
  drawn_->position = position;
  drawn_->visible = true;  // a banner appears once loaded unless hidden
}

BannerView::~BannerView() = default;

void BannerView::LoadAd(const AdRequest& request) {
  if (!drawn_) return;
  Sim().Record({"A", "banner", drawn_->unit, request.extras});
  Sim().AddBanner(drawn_);
  // The fallback is the present colour, so loading again without a colour keeps the earlier one.
  Color bg = BackgroundOf(request, drawn_->background);
  // Held weakly, so a pending answer does not keep a destroyed banner alive.
  std::weak_ptr<Drawn> w = drawn_;
  // The answer is held by the drawing's lifetime: a destroyed banner hears nothing.
  auto token = std::shared_ptr<char>(drawn_, reinterpret_cast<char*>(drawn_.get()));
  // The token shares drawn_'s reference count under the pointer type that Answer takes; its char
  // is never read.
  Sim().Answer(Channel::ABanner, token, [this, w, bg](bool filled, const std::string& error) {
    // The lock also keeps the record alive while the handler runs, even if that handler calls
    // Destroy.
    auto d = w.lock();
    if (!d) return;
    if (filled) {
      d->loaded = true;
      d->background = bg;
      OnAdLoaded.Raise();
    } else {
      OnAdFailedToLoad.Raise(error);
    }
  });
}

// Only sets a flag, so it works before the load is answered and does nothing after Destroy.
void BannerView::Show() {
  if (drawn_) drawn_->visible = true;
}
void BannerView::Hide() {
  if (drawn_) drawn_->visible = false;
}
void BannerView::Destroy() { drawn_.reset(); }
const std::string& BannerView::adUnitId() const {
  // The return type is a reference, so a destroyed banner needs a lasting string to refer to.
  static const std::string none;
  return drawn_ ? drawn_->unit : none;
}
bool BannerView::loaded() const { return drawn_ && drawn_->loaded; }
bool BannerView::visible() const { return drawn_ && drawn_->visible; }

// ---- app-open ad

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadDone done) {
  Sim().Record({"A", "appopen", adUnitId, request.extras});
  // No ad object exists yet to act as owner, so whatever done captures must last until the answer
  // comes.
  Sim().Answer(Channel::AAppOpen, {}, [adUnitId, done](bool filled, const std::string& error) {
    if (!done) return;
    // The caller must keep this pointer to show the ad: when the last copy goes, so does life_.
    if (filled) done(std::make_shared<AppOpenAd>(adUnitId), "");
    else done(nullptr, error);
  });
}

void AppOpenAd::Show() {
  if (!life_ || shown_) {
    Sim().Post([this] { OnAdFailedToPresentFullScreenContent.Raise("The ad was already shown."); }, life_);
    return;
  }
  OverlayAd s;
  s.network = "A";
  s.kind = "app-open ad";
  s.unit = unit_;
  s.background = Color::Rgb8(20, 90, 60);
  s.seconds = 2;
  s.owner = life_;
  s.onOpen = [this] {
    OnAdDidPresentFullScreenContent.Raise();
    OnAdDidRecordImpression.Raise();
    // In micros, 1000 is a thousandth of one currency unit.
    OnAdPaid.Raise(1000);
  };
  s.onClose = [this](OverlayAd::Outcome) { OnAdDidDismissFullScreenContent.Raise(); };
  if (!Sim().ShowFullScreen(std::move(s))) {
    Sim().Post([this] { OnAdFailedToPresentFullScreenContent.Raise("Another ad is on screen."); }, life_);
    return;
  }
  // Set only after the overlay was accepted, so an attempt made while another ad is up does not
  // use this one up.
  shown_ = true;
}

void AppOpenAd::Destroy() { life_.reset(); }

// ---- app state and the main thread

const char* AppStateName(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

Notification<AppState>& AppStateChanged() { return Sim().appStateChanged; }

// Posted without an owner, so anything the action uses must still exist in the next frame.
void RunOnMainThread(std::function<void()> action) { Sim().Post(std::move(action)); }

}  // namespace eng::ads::a

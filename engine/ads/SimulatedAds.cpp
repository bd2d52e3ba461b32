/*
 * Decides how each ad load is answered and queues that answer with a due time; BeginFrame later
 * runs whatever has come due, so a listener hears from its load in a later frame than the call.
 * Answers carry a weak owner and are dropped when that owner has gone. The schedule can be changed
 * from settings text through Configure or by the bound automation calls, and both end in Schedule,
 * which parses a rule and stores one copy per matching channel. Full-screen ads and the banner
 * layer are tracked as raw object pointers, which ObjectDestroyed clears.
 */
#include "engine/ads/SimulatedAds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/BannerLayer.h"
#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"

namespace eng::ads {

namespace {
// Indexed by the Channel value, so the order must match the enum. The first letter also matters:
// Schedule uses it to pick every channel of one network.
constexpr const char* kChannelNames[] = {"a.init", "a.interstitial", "a.rewarded", "a.banner",
                                         "a.appopen", "b.init", "b.load"};
constexpr size_t kRequestsKept = 1000;
// True for a weak pointer that never pointed at anything (no owner given).
bool NoOwner(const std::weak_ptr<char>& w) {
  // expired() is true both for an empty pointer and for one whose object has died. Ordering by
  // control block tells them apart: only a pointer without a control block is equivalent to an
  // empty one.
  std::weak_ptr<char> none;
  return !w.owner_before(none) && !none.owner_before(w);
}
}  // namespace

const char* ChannelName(Channel c) { return kChannelNames[int(c)]; }

bool FillRule::Parse(const std::string& text, FillRule& out, std::string& error) {
  std::istringstream in(text);
  std::string word, extra;
  in >> word;
  // The rule is built in a local and copied to `out` only at the end, so a failed parse leaves the
  // caller's rule as it was.
  FillRule r;
  auto number = [&](double& v) {
    if (!(in >> v)) {
      error = "'" + word + "' needs a number";
      return false;
    }
    return true;
  };
  double v = 0;
  if (word == "fill") {
    r.mode = Mode::Fill;
  } else if (word == "never") {
    r.mode = Mode::Never;
  } else if (word == "silent") {
    r.mode = Mode::Silent;
  } else if (word == "failfirst") {
    if (!number(v)) return false;
    if (v < 0 || v > 1e6) return error = "failfirst wants 0 or more loads", false;
    r.mode = Mode::FailFirst;
    r.failFirst = int(v);
  } else if (word == "slow") {
    if (!number(v)) return false;
    if (v < 0 || v > 3600) return error = "slow wants 0..3600 seconds", false;
    // There is no slow mode: it is Fill with another delay, so "slow 4" fills every load after 4
    // seconds.
    r.mode = Mode::Fill;
    r.delay = float(v);
  } else if (word == "chance") {
    if (!number(v)) return false;
    if (v < 0 || v > 1) return error = "chance wants 0..1", false;
    r.mode = Mode::Chance;
    r.chance = float(v);
  } else {
    error = "unknown fill rule '" + text + "' (fill, never, failfirst N, slow S, chance P, silent)";
    return false;
  }
  // Leftover words are refused, so "fill 3" is an error and not a plain fill.
  if (in >> extra) return error = "unexpected '" + extra + "' in fill rule '" + text + "'", false;
  out = r;
  return true;
}

std::string FillRule::Describe() const {
  switch (mode) {
    // 0.25 is exact in a float, so the equality test is reliable. A rule parsed from "slow 0.25"
    // therefore reads back as "fill".
    case Mode::Fill: return delay == 0.25f ? "fill" : fmt::format("slow {:g}", delay);
    case Mode::Never: return "never";
    case Mode::FailFirst: return fmt::format("failfirst {}", failFirst);
    case Mode::Chance: return fmt::format("chance {:g}", chance);
    case Mode::Silent: return "silent";
  }
  return "?";
}

SimulatedAds::SimulatedAds() {
  ResetSchedule(Application::isHeadless);
  pauseSub_ = Application::pauseChanged.Subscribe([this](bool paused) {
    appStateChanged.Raise(paused ? a::AppState::Background : a::AppState::Foreground);
  });
  bindings::Bind("SimulatedAds.Schedule", [this](const bindings::Args& args) {
    if (args.size() < 2) {
      log::Error("SimulatedAds.Schedule wants a channel and a rule");
      return;
    }
    std::string rule;
    // The rule arrives split into words and is joined again for Parse: "a.init", "failfirst", "3"
    // gives the rule "failfirst 3".
    for (size_t i = 1; i < args.size(); ++i) rule += (i > 1 ? " " : "") + args[i];
    std::string error;
    if (!Schedule(args[0], rule, &error)) log::Error("SimulatedAds.Schedule: {}", error);
  });
  bindings::Bind("SimulatedAds.Close", [this] { CloseFullScreen(); });
  bindings::Bind("SimulatedAds.Skip", [this] { SkipFullScreen(); });
  bindings::Bind("SimulatedAds.AppState", [](const bindings::Args& args) {
    // Anything but "background", including no argument, counts as a return to the foreground.
    Application::RaisePause(!args.empty() && args[0] == "background");
  });
  Engine::Get().AddStateWriter("SimulatedAds", [this](nlohmann::json& out) { WriteState(out); });
}

SimulatedAds::~SimulatedAds() {
  Application::pauseChanged.Unsubscribe(pauseSub_);
  for (const char* n : {"SimulatedAds.Schedule", "SimulatedAds.Close", "SimulatedAds.Skip", "SimulatedAds.AppState"})
    bindings::Unbind(n);
}

SimulatedAds& SimulatedAds::Get() { return Engine::Get().GetModule<SimulatedAds>(); }

void SimulatedAds::ResetSchedule(bool headless) {
  FillRule r;
  r.mode = headless ? FillRule::Mode::Silent : FillRule::Mode::Fill;
  rules_.fill(r);
}

bool SimulatedAds::Schedule(const std::string& channel, const std::string& rule, std::string* error) {
  std::string err;
  FillRule r;
  if (!FillRule::Parse(rule, r, err)) {
    if (error) *error = err;
    return false;
  }
  bool any = false;
  for (int i = 0; i < int(Channel::Count); ++i)
    if (channel == "all" || channel == kChannelNames[i] || (channel == "a" && kChannelNames[i][0] == 'a') ||
        (channel == "b" && kChannelNames[i][0] == 'b')) {
      // Each channel gets its own copy, so countdowns are separate: "all failfirst 2" fails two
      // loads on every channel, not two in total.
      rules_[i] = r;
      any = true;
    }
  if (!any) {
    if (error) *error = "unknown ad channel '" + channel + "'";
    return false;
  }
  log::Info("ads: schedule {} = {}", channel, r.Describe());
  return true;
}

// A bad entry is logged and skipped while the others still apply, so false can mean a partly
// applied text. `error` is written only while it is empty, which keeps the first failure. Blank
// parts, as after a trailing semicolon, are ignored.
bool SimulatedAds::Configure(const std::string& text, std::string* error) {
  std::istringstream in(text);
  bool ok = true;
  for (std::string part; std::getline(in, part, ';');) {
    std::istringstream words(part);
    std::string channel, rest, w;
    if (!(words >> channel)) continue;
    while (words >> w) rest += (rest.empty() ? "" : " ") + w;
    std::string err;
    if (!Schedule(channel, rest, &err)) {
      log::Error("ads: bad schedule entry '{}': {}", part, err);
      if (error && error->empty()) *error = err;
      ok = false;
    }
  }
  return ok;
}

void SimulatedAds::Answer(Channel channel, std::weak_ptr<char> owner,
                          std::function<void(bool, const std::string&)> done) {
  // Taken by reference because failfirst counts down in the stored rule. The outcome is settled
  // here, so a later Schedule does not alter answers already queued.
  FillRule& r = rules_[int(channel)];
  bool filled = true;
  switch (r.mode) {
    // Leaves before the counters, so a silent load is neither filled nor failed.
    case FillRule::Mode::Silent: return;
    case FillRule::Mode::Fill: break;
    case FillRule::Mode::Never: filled = false; break;
    case FillRule::Mode::FailFirst:
      if (r.failFirst > 0) {
        --r.failFirst;
        filled = false;
      }
      break;
    case FillRule::Mode::Chance: filled = Random::Value() < r.chance; break;
  }
  ++(filled ? filled_ : failed_)[int(channel)];
  std::string error = filled ? "" : std::string("No fill (") + ChannelName(channel) + ")";
  // Worked out before `owner` is moved into the entry; afterwards it would look like a load
  // without an owner.
  bool owned = !NoOwner(owner);
  pending_.push_back({Time::unscaledTime + r.delay, std::move(owner), owned,
                      [done = std::move(done), filled, error] { done(filled, error); }});
}

void SimulatedAds::Post(std::function<void()> fn, std::weak_ptr<char> owner) {
  // As in Answer, this must be read before the move. Being due at once, the entry runs in the next
  // BeginFrame.
  bool owned = !NoOwner(owner);
  pending_.push_back({Time::unscaledTime, std::move(owner), owned, std::move(fn)});
}

void SimulatedAds::BeginFrame() {
  // Only what was due before this frame began; answers queued now wait a frame.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= Time::unscaledTime) {
      // Due entries are moved out before any of them runs, because a callback may call Answer or
      // Post and grow pending_ under the iterator. Erasing in place keeps the queue order.
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // The owner is tested right before its own call, since an earlier callback in this loop may have
  // destroyed it.
  for (auto& p : due)
    if (!p.owned || !p.owner.expired()) p.fn();
}

void SimulatedAds::ObjectDestroyed(GameObject* go) {
  if (go == bannerLayer_) bannerLayer_ = nullptr;
  if (go == overlayObject_) overlayObject_ = nullptr;
}

void SimulatedAds::Record(AdRequestRecord r) {
  r.frame = Time::frameCount;
  std::string extras;
  for (auto& [k, v] : r.extras) extras += fmt::format(" {}={}", k, v);
  log::Info("ad request: network {} {} '{}'{}", r.network, r.kind, r.unit, extras.empty() ? " (no extras)" : extras);
  requests_.push_back(std::move(r));
  if (requests_.size() > kRequestsKept) requests_.erase(requests_.begin());
}

bool SimulatedAds::ShowFullScreen(OverlayAd ad) {
  if (fullScreenShowing()) {
    log::Info("ads: {} {} not shown: another ad is on screen", ad.network, ad.kind);
    return false;
  }
  AdOverlay* o = AdOverlay::Open(std::move(ad));
  overlayObject_ = o->gameObject;
  return true;
}

AdOverlay* SimulatedAds::overlay() const {
  // An object can be marked destroyed before ObjectDestroyed clears the pointer, so both are
  // checked. A closing ad then no longer blocks the next one.
  if (!overlayObject_ || overlayObject_->destroyed()) return nullptr;
  return overlayObject_->GetComponent<AdOverlay>();
}

bool SimulatedAds::fullScreenShowing() const { return overlay() != nullptr; }

bool SimulatedAds::CloseFullScreen() {
  AdOverlay* o = overlay();
  return o && o->Close();
}

bool SimulatedAds::SkipFullScreen() {
  AdOverlay* o = overlay();
  return o && o->Skip();
}

void SimulatedAds::EnsureBannerLayer() {
  // The layer is made with the first banner and again if it was destroyed. It is kept across scene
  // loads.
  if (bannerLayer_ && !bannerLayer_->destroyed()) return;
  ui::Canvas* c = ui::Canvas::Create("AdBanners", 900);
  GameObject::DontDestroyOnLoad(c->gameObject);
  c->gameObject->AddComponent<BannerLayer>();
  bannerLayer_ = c->gameObject;
}

void SimulatedAds::AddBanner(std::shared_ptr<a::BannerView::Drawn> b) {
  // Only weak holds are kept, so a banner disappears once its owner lets go. Dead entries are
  // swept here, when a new one arrives.
  std::erase_if(banners_, [](auto& w) { return w.expired(); });
  banners_.push_back(b);
  EnsureBannerLayer();
}

std::vector<std::shared_ptr<a::BannerView::Drawn>> SimulatedAds::drawnBanners() const {
  std::vector<std::shared_ptr<a::BannerView::Drawn>> out;
  for (auto& w : banners_)
    if (auto b = w.lock())
      if (b->loaded && b->visible) out.push_back(b);
  return out;
}

void SimulatedAds::WriteState(nlohmann::json& out) const {
  nlohmann::json& s = out;
  for (int i = 0; i < int(Channel::Count); ++i) {
    s["schedule"][kChannelNames[i]] = rules_[i].Describe();
    s["filled"][kChannelNames[i]] = filled_[i];
    s["failed"][kChannelNames[i]] = failed_[i];
  }
  s["requestCount"] = requests_.size();
  nlohmann::json list = nlohmann::json::array();
  // Starts at the newest 50: with 120 requests, at index 70. The size test also prevents the
  // unsigned subtraction from wrapping when there are fewer.
  for (size_t i = requests_.size() > 50 ? requests_.size() - 50 : 0; i < requests_.size(); ++i) {
    const auto& r = requests_[i];
    list.push_back({{"network", r.network}, {"kind", r.kind}, {"unit", r.unit}, {"extras", r.extras}, {"frame", r.frame}});
  }
  s["requests"] = list;
  if (AdOverlay* o = overlay()) {
    s["showing"] = {{"network", o->ad().network}, {"kind", o->ad().kind}, {"unit", o->ad().unit},
                    {"elapsed", o->elapsed()}, {"canClose", o->canClose()}, {"watched", o->watched()}};
  } else {
    s["showing"] = nullptr;
  }
  nlohmann::json banners = nlohmann::json::array();
  for (auto& b : drawnBanners())
    banners.push_back({{"unit", b->unit}, {"size", b->size.name}, {"position", PositionName(b->position)}});
  s["banners"] = banners;
  s["bInitialized"] = bInitialized;
  s["metadata"] = bMeta;
}

}  // namespace eng::ads

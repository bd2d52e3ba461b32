/*
 * Runs a placement-based ad network on the simulated provider, answering through listener objects.
 * Initialize has to succeed before Load is accepted, and Load has to be filled before Show puts an
 * overlay up. The provider object holds the shared state: whether the network is ready, which
 * placements are loaded and the metadata sent with requests. Listeners are plain pointers paired
 * with a lifetime token, which is checked before an answer is delivered.
 */
#include "engine/ads/NetworkB.h"

#include <algorithm>
#include <cctype>

#include "engine/ads/SimulatedAds.h"
#include "engine/core/Log.h"

namespace eng::ads::b {

namespace {

SimulatedAds& Sim() { return SimulatedAds::Get(); }

// Calls `fn(listener)` next frame if the listener still exists then.
template <class L, class F>
void Tell(L* listener, F fn) {
  if (!listener) return;
  // Posting keeps the answer out of the caller's own call, so a listener is not re-entered while
  // it is still inside Load or Show.
  Sim().Post([listener, fn] { fn(listener); }, listener->listenerToken().lock());
}

std::string Lower(std::string s) {
  // The cast matters because tolower is undefined for negative values, which a plain char can
  // hold.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

const char* CompletionName(ShowCompletionState s) {
  switch (s) {
    case ShowCompletionState::SKIPPED: return "SKIPPED";
    case ShowCompletionState::COMPLETED: return "COMPLETED";
    case ShowCompletionState::UNKNOWN: return "UNKNOWN";
  }
  return "?";
}

void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) {
  SimulatedAds& s = Sim();
  // The metadata is copied as it stands now, so SetMetaData has to be called first for its values
  // to be part of this request.
  AdRequestRecord r{"B", "init", gameId, s.bMeta};
  if (testMode) r.extras["test"] = "true";
  s.Record(std::move(r));
  // Once the network is ready, a repeated call only confirms it to the listener.
  if (s.bInitialized) {
    Tell(listener, [](InitializationListener* l) { l->OnInitializationComplete(); });
    return;
  }
  s.bInitializing = true;
  std::weak_ptr<char> owner = listener ? listener->listenerToken() : std::weak_ptr<char>();
  bool owned = listener != nullptr;
  s.Answer(Channel::BInit, {}, [listener, owned, owner](bool filled, const std::string& e) {
    SimulatedAds& s = Sim();
    s.bInitializing = false;
    if (filled) s.bInitialized = true;
    // Tested after the flags are set, so the network becomes ready even with no listener or one
    // that has gone.
    if (!owned || owner.expired()) return;
    if (filled) listener->OnInitializationComplete();
    else listener->OnInitializationFailed("INTERNAL_ERROR", e);
  });
}

bool isInitialized() { return Sim().bInitialized; }

void Load(const std::string& placementId, LoadListener* listener) {
  SimulatedAds& s = Sim();
  s.Record({"B", "load", placementId, s.bMeta});
  if (!s.bInitialized) {
    Tell(listener, [placementId](LoadListener* l) {
      l->OnAdFailedToLoad(placementId, "INITIALIZE_FAILED", "Network B is not initialised");
    });
    return;
  }
  std::weak_ptr<char> owner = listener ? listener->listenerToken() : std::weak_ptr<char>();
  s.Answer(Channel::BLoad, {}, [listener, owner, placementId](bool filled, const std::string& e) {
    // Recorded before the listener hears of it, so OnAdLoaded may call Show straight away. An
    // unfilled answer leaves an earlier loaded mark as it was.
    if (filled) Sim().bLoaded[placementId] = true;
    if (!listener || owner.expired()) return;
    if (filled) listener->OnAdLoaded(placementId);
    else listener->OnAdFailedToLoad(placementId, "NO_FILL", e);
  });
}

bool isLoaded(const std::string& placementId) {
  auto& m = Sim().bLoaded;
  // Uses find because indexing would add an entry for every placement asked about.
  auto it = m.find(placementId);
  return it != m.end() && it->second;
}

void Show(const std::string& placementId, ShowListener* listener) {
  SimulatedAds& s = Sim();
  // The error and message are kept as plain pointers until the next frame, so callers must pass
  // string literals. The placement id is copied.
  auto fail = [&](const char* error, const char* message) {
    log::Info("ads: network B '{}' not shown: {}", placementId, message);
    Tell(listener, [placementId, error, message](ShowListener* l) { l->OnShowFailure(placementId, error, message); });
  };
  if (!s.bInitialized) return fail("NOT_INITIALIZED", "Network B is not initialised");
  if (!isLoaded(placementId)) return fail("NOT_READY", "The placement is not loaded");
  OverlayAd ad;
  ad.network = "B";
  // The placement's name decides the kind, in any letter case: "Rewarded_Main" gives a five-second
  // video with Skip, "Level_End" a three-second one without.
  ad.rewarded = Lower(placementId).find("reward") != std::string::npos;
  ad.kind = ad.rewarded ? "rewarded video" : "video";
  ad.unit = placementId;
  ad.background = Color::Rgb8(25, 25, 25);
  ad.seconds = ad.rewarded ? 5 : 3;
  // The overlay leaves at once when its owner has expired, and an empty weak pointer counts as
  // expired. This lasting token lets an ad without a listener stay on screen.
  static const auto noListener = std::make_shared<char>();
  std::weak_ptr<char> owner = listener ? listener->listenerToken() : std::weak_ptr<char>(noListener);
  ad.owner = owner;
  // Shared because onWatched writes it and onClose reads it after this function has returned. A
  // plain video starts as true, so closing it reports COMPLETED; a rewarded one starts as false
  // and reports that only after playing to its end.
  auto watched = std::make_shared<bool>(!ad.rewarded);
  ad.onOpen = [listener, placementId] {
    if (listener) listener->OnShowStart(placementId);
  };
  ad.onWatched = [watched] { *watched = true; };
  ad.onClose = [listener, placementId, watched](OverlayAd::Outcome o) {
    ShowCompletionState st = o == OverlayAd::Outcome::Skipped || !*watched ? ShowCompletionState::SKIPPED
                                                                                : ShowCompletionState::COMPLETED;
    if (listener) listener->OnShowComplete(placementId, st);
  };
  if (!s.ShowFullScreen(std::move(ad))) return fail("ALREADY_SHOWING", "Another ad is on screen");
  // Reached only when the overlay was accepted, so a refusal with ALREADY_SHOWING leaves the
  // placement loaded for another try.
  s.bLoaded[placementId] = false;  // a shown placement must be loaded again
}

void SetMetaData(const std::string& category, const std::string& key, const std::string& value) {
  // Category and key are joined with a dot, so "privacy" and "mode" are stored as "privacy.mode";
  // MetaData must build the same name. Setting a pair again replaces its value.
  Sim().bMeta[category + "." + key] = value;
  log::Info("ads: network B metadata {}.{} = {}", category, key, value);
}

std::string MetaData(const std::string& category, const std::string& key) {
  auto& m = Sim().bMeta;
  auto it = m.find(category + "." + key);
  // A pair that was never set reads as empty text, just like one set to empty.
  return it == m.end() ? "" : it->second;
}

}  // namespace eng::ads::b

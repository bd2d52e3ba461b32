#pragma once
// Ad network B as the game sees it: initialisation with a game identifier,
// placements loaded and shown by name with listeners, and metadata entries
// (the player's consent). The answers come from the simulated provider
// (SimulatedAds.h); nothing here touches the network.
//
// Listener calls arrive on the main thread in a later frame than the call that
// caused them. A listener destroyed before its answer arrives is not called.
#include <memory>
#include <string>

namespace eng::ads::b {

enum class ShowCompletionState { SKIPPED, COMPLETED, UNKNOWN };
const char* CompletionName(ShowCompletionState s);

// Base of every listener: the provider keeps only a weak hold on it.
class Listener {
 public:
  virtual ~Listener() = default;
  std::weak_ptr<char> listenerToken() const { return token_; }

 private:
  std::shared_ptr<char> token_ = std::make_shared<char>();
};

class InitializationListener : public virtual Listener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
};

class LoadListener : public virtual Listener {
 public:
  virtual void OnAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdFailedToLoad(const std::string& placementId, const std::string& error,
                                const std::string& message) = 0;
};

class ShowListener : public virtual Listener {
 public:
  virtual void OnShowFailure(const std::string& placementId, const std::string& error,
                             const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener);
bool isInitialized();
// Loads a placement; a placement stays loaded until it is shown.
void Load(const std::string& placementId, LoadListener* listener);
bool isLoaded(const std::string& placementId);
// Shows a loaded placement. A placement whose name mentions "reward" plays as a
// rewarded video (skippable, complete only when watched to its end); others
// as a video the player may close after a short countdown.
void Show(const std::string& placementId, ShowListener* listener);

// Metadata entries sent with every later request ("gdpr", "consent", "true").
void SetMetaData(const std::string& category, const std::string& key, const std::string& value);
std::string MetaData(const std::string& category, const std::string& key);  // "" when unset

}  // namespace eng::ads::b

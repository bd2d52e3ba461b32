#pragma once
// The game's names for the ad sources a sequence can pick, the sequences
// themselves, and the main banner's sizes.
#include <string>
#include <vector>

namespace game {

enum class AdNetwork : int {
  EMPTY = -1,                 // no ad: a turn without an ad; as fail-over, none
  ADMOBINTERSTITIAL = 0,      // network A's interstitial
  UNITYADS = 1,               // network B's interstitial placement
  ADMOBREWARDEDVIDEO = 2,     // network A's rewarded video
  UNITYADSREWARDEDVIDEO = 3,  // network B's rewarded-video placement
};
const char* AdNetworkName(AdNetwork n);
// By name ("UNITYADS") or number ("1"); false for anything else.
bool ParseAdNetwork(const std::string& text, AdNetwork& out);

// A rotation of ad sources. Sequence 0 serves the game's interstitials,
// sequence 1 the main menu's watch-video offer.
struct AdSequence {
  std::vector<AdNetwork> adSequence;
  AdNetwork failOver = AdNetwork::EMPTY;
  bool skipFirst = true;  // the first request of a run shows nothing

  int Count() const { return count; }
  void SetCount(int c) { count = c; }
  // Whether this is the first request of the run; reading it clears it.
  bool IsFirst() {
    bool f = isFirst;
    isFirst = false;
    return f;
  }
  bool peekFirst() const { return isFirst; }

 private:
  int count = 0;
  bool isFirst = true;
};

enum class BannerSize : int { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner, AdaptiveBanner };

}  // namespace game

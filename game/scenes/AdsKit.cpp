#include "game/scenes/AdsKit.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdManager.h"

namespace game {

AdManager* BuildAdManager() {
  auto* go = eng::GameObject::Create("AdManager");
  auto* m = go->AddComponent<AdManager>();
  m->Day = 1, m->Month = 6, m->Year = 2024;  // release date
  m->aSAdmobInterstitialID = "a-interstitial-main";
  m->aSAdmobRewardedID = "a-rewarded-main";
  m->aSUnityAdsID = "b-game-4410";
  m->aSAdmobBannerID = "a-banner-top";
  m->aSAdmobBannerID02 = "a-banner-second";
  m->aSAdmobRectangleBannerID = "a-banner-rectangle";
  m->AdmobAppOpenAdID = "a-app-open";
  m->admobBanner = true;
  m->admobBannerSize = BannerSize::Banner;
  m->admobBannerPosition = eng::ads::AdPosition::Top;
  m->admobBannerPosition02 = eng::ads::AdPosition::Bottom;
  m->admobBannerRectanglePosition = eng::ads::AdPosition::BottomLeft;
  // Sequence 0: the game's interstitials, A and B in turn, B standing in when A cannot.
  AdSequence interstitials;
  interstitials.adSequence = {AdNetwork::ADMOBINTERSTITIAL, AdNetwork::UNITYADS};
  interstitials.failOver = AdNetwork::UNITYADS;
  interstitials.skipFirst = true;
  // Sequence 1: the main menu's watch-video offer; the first press plays a video too.
  AdSequence videos;
  videos.adSequence = {AdNetwork::ADMOBREWARDEDVIDEO};
  videos.failOver = AdNetwork::UNITYADSREWARDEDVIDEO;
  videos.skipFirst = false;
  m->adSequences = {interstitials, videos};
  m->RateLink = "https://soccer.example/store/rate";
  m->MoreLink = "https://soccer.example/store/more-games";
  m->PrivacyLink = "https://soccer.example/privacy";
  return m;
}

}  // namespace game

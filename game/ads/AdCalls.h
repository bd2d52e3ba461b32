#pragma once
// The calls the front end makes to the ad manager: the app-open ad, banners,
// full-screen ad sequences, the release-date check, the consent answer and the
// outward links. Menus, loaders and pause screens call these at the moments
// they ask for ads; the ad manager (AdManager.h) answers them. Without a
// manager (a run that starts past the first scene) they do nothing and the
// time check says no.
#include <string>

namespace game::adcalls {

// Creates the ad manager's object in the first scene; it survives every scene load.
void CreateAdManager();
// The release-date gate: true when ads may be shown now.
bool ShowAdsForTimeCheck();
// Full-screen ads: 0 the interstitial sequence, 1 the rewarded video.
void ShowSequence(int sequence);
void ShowBanner();
void HideBanner();
void ShowRectBanner();
void HideRectBanner();
void ShowAppOpenAd();
// True while a full-screen ad takes the pointer (and for the press that closed it).
bool PointerOnAd();
// True while a full-screen ad is up: the screens under it leave the keys alone.
bool AdOnScreen();
// The player's answer on the consent panel.
void PassConsent(bool accepted);
// "rate", "more" or "privacy": the store page, the developer's page, the privacy policy.
void OpenLink(const std::string& which);

}  // namespace game::adcalls

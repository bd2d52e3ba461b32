#include "game/ads/AdCalls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game::adcalls {

void CreateAdManager() {
  if (eng::GameObject::Find("AdManager")) return;
  eng::GameObject* go = eng::GameObject::Create("AdManager");
  eng::GameObject::DontDestroyOnLoad(go);
  eng::log::Info("ads: ad manager ready (no ad networks)");
}

bool ShowAdsForTimeCheck() { return true; }

void ShowSequence(int sequence) { eng::log::Info("ads: sequence {} requested", sequence); }
void ShowBanner() { eng::log::Info("ads: banner requested"); }
void HideBanner() { eng::log::Info("ads: banner hidden"); }
void ShowRectBanner() { eng::log::Info("ads: rectangle banner requested"); }
void HideRectBanner() { eng::log::Info("ads: rectangle banner hidden"); }
void ShowAppOpenAd() { eng::log::Info("ads: app-open ad requested"); }
void PassConsent(bool accepted) { eng::log::Info("ads: consent {}", accepted ? "true" : "false"); }
void OpenLink(const std::string& which) { eng::log::Info("ads: link {} opened", which); }

}  // namespace game::adcalls

/*
 * Loads a scene in two stages: LoadRoutine follows the background load until _progress reaches 1,
 * then holds activation until _isClicked is set. Update and Tap set that flag, and both ignore
 * input while _progress is below 1. loadingIndex marks the loader as busy, so a second request is
 * refused.
 */
#include "game/loading/LoadingManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/automation/Autoplay.h"
#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdCalls.h"
#include "game/loading/LoadingText.h"

namespace game {

std::string LoadingManager::ProgressText(float progress) { return "Loading... " + PercentText(progress); }

void LoadingManager::LoadThrough(eng::GameObject* screen, int buildIndex) {
  // The screen is activated before its loader is asked to start, because the load runs as a
  // coroutine on that loader.
  if (screen) screen->SetActive(true);
  if (auto* loader = screen ? screen->GetComponent<LoadingManager>() : nullptr) {
    loader->OnLoadLevelClick(buildIndex);
  } else {
    eng::log::Warn("LoadingManager: no loader on the loading screen; loading scene {} at once", buildIndex);
    eng::Engine::Get().scenes.LoadScene(buildIndex);
  }
}

void LoadingManager::Awake() {
  eng::bindings::Bind(
      "LoadingManager.OnLoadLevelClick",
      [this](const eng::bindings::Args& a) { OnLoadLevelClick(a.empty() ? 1 : std::atoi(a[0].c_str())); }, this);
}

void LoadingManager::Start() {
  if (adcalls::ShowAdsForTimeCheck()) adcalls::ShowSequence(0);
}

void LoadingManager::OnLoadLevelClick(int index) {
  // Index 0 is a valid scene, so idle is -1 and the test is for 0 or more.
  if (loadingIndex >= 0) {
    eng::log::Info("LoadingManager: already loading scene {}", loadingIndex);
    return;
  }
  if (eng::Engine::Get().scenes.NameOf(index).empty()) {
    eng::log::Warn("LoadingManager: no scene with build index {}; staying here", index);
    // LoadThrough may already have shown the screen, so a bad index hides it again.
    if (loadingScreen) loadingScreen->SetActive(false);
    return;
  }
  if (loadingScreen) loadingScreen->SetActive(true);
  if (loadLevelButton) loadLevelButton->interactable = false;
  loadingIndex = index;
  // Both are reset before the coroutine starts, so an earlier tap cannot release this load.
  _progress = 0;
  _isClicked = false;
  StartCoroutine(LoadRoutine(index));
}

eng::Routine LoadingManager::LoadRoutine(int index) {
  async_ = eng::Engine::Get().scenes.LoadSceneAsync(index);
  if (!async_) co_return;
  // Must be set before the progress loop; otherwise the scene could switch before the player taps.
  async_->allowSceneActivation = false;
  while (_progress < 1) {
    // A progress of 0.9 counts as full, so 0.45 fills half the bar and shows 50%.
    _progress = std::clamp(async_->progress / 0.9f, 0.0f, 1.0f);
    if (fill) fill->fillAmount = _progress;
    if (text) text->text = ProgressText(_progress);
    // No extra frame is spent once full; the tap text replaces the percentage at once.
    if (_progress < 1) co_await eng::NextFrame();
  }
  if (text) text->text = kTapText;
  while (!_isClicked) co_await eng::NextFrame();
  async_->allowSceneActivation = true;
}

void LoadingManager::Update() {
  if (_progress < 1 || _isClicked) return;
  // A demo that plays itself goes on without waiting for a person.
  if (PrimaryPointerReleased() || eng::Autoplay::on) _isClicked = true;
}

void LoadingManager::Tap() {
  if (_progress >= 1) _isClicked = true;
}

void LoadingManager::WriteState(nlohmann::json& out) const {
  out["_progress"] = _progress;
  out["_isClicked"] = _isClicked;
  out["loadingIndex"] = loadingIndex;
  out["text"] = text ? text->text : "";
  out["visible"] = loadingScreen && loadingScreen->activeInHierarchy();
}

}  // namespace game

#pragma once
// LoadingManager: the general loader of the menus and pause screens. Asked
// for a build index, it shows its overlay, loads that scene in the
// background with activation held back, fills its bar with the real progress
// ("Loading... 42%"), and once everything is ready asks the player to tap
// ("Tap Anywhere To Continue The Game..."). The first release of the mouse
// button or a touch after that switches scenes. It counts frames, not game
// time, so it also works under a pause screen's stopped clock.
// Operations: "LoadingManager.OnLoadLevelClick <index>".
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
struct AsyncOperation;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace game {

class LoadingManager : public eng::Component {
 public:
  eng::GameObject* loadingScreen = nullptr;  // scene-set: shown while loading
  eng::ui::Image* fill = nullptr;            // scene-set: the bar
  eng::ui::Text* text = nullptr;             // scene-set: status text
  eng::ui::Button* loadLevelButton = nullptr;  // scene-set: made non-interactive once loading starts
  float _progress = 0;
  bool _isClicked = false;
  int loadingIndex = -1;  // the scene being loaded, -1 while idle

  static constexpr const char* kTapText = "Tap Anywhere To Continue The Game...";
  static std::string ProgressText(float progress);
  // Shows `screen` and has its loader bring up scene `buildIndex`; a screen without a loader (or none)
  // loads the scene at once.
  static void LoadThrough(eng::GameObject* screen, int buildIndex);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnLoadLevelClick(int index);
  // The player's go-ahead from a key or a controller button on the tap area (Return, Space, A):
  // counts like a tap, so only once loading is done.
  void Tap();
  const char* StateName() const override { return "LoadingManager"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  eng::Routine LoadRoutine(int index);
  std::shared_ptr<eng::AsyncOperation> async_;
};

}  // namespace game

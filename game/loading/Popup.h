#pragma once
// Popup: the dialogs of a menu scene: the change-team warning, the default
// popup with its body text (and an optional shop button), the quit dialog,
// the watch-video dialog and the not-enough-coins dialog. Opening one plays
// the dialog sound. The scene's first live Popup is `instance`.
// Operations: "Popup.<operation> [args]".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class Text;
}
}  // namespace eng

namespace game {

class Popup : public eng::Component {
 public:
  eng::GameObject* ChangeTeamPopup = nullptr;  // scene-set
  eng::GameObject* DefaultPopup = nullptr;
  eng::GameObject* DefaultPopupShopButton = nullptr;
  eng::GameObject* QuitDialog = nullptr;
  eng::GameObject* WatchVideoDialog = nullptr;
  eng::GameObject* InsufficientCashDialog = nullptr;
  eng::ui::Text* DefaultPopupBodyText = nullptr;
  static inline eng::Ref<Popup> instance;

  void Awake() override;
  void ShowDefaultPopup(const std::string& body, bool show, bool shopButton);
  void ShowChangeTeamPopup(bool show);
  void OpenQuitDialog(bool open);
  void ShowInsufficientCash(bool open);
  void ShowRewardedVideoDialog(bool open);
  // True while any of the dialogs is up (the back key closes it first).
  bool AnyOpen() const;
  // Closes the topmost open dialog; false when none was open.
  bool CloseTop();
  const char* StateName() const override { return "Popup"; }
  void WriteState(nlohmann::json& out) const override;
};

}  // namespace game

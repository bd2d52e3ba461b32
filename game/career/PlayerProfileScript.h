#pragma once
// PlayerProfileScript: the profile panel. The player picks one of five
// profile pictures (left/right arrows), a flag and a name; confirming stores
// them ("SelectedPicName", "SelectedFlagName", "PlayerName") and the panel is
// not shown again at start ("ProfileConfirm" 1). AssignValues shows the
// stored choice on the profile widgets.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Image;
class InputField;
class Text;
}  // namespace eng::ui

namespace game {

class PlayerProfileScript : public eng::Component {
 public:
  eng::GameObject* ProfilePanel = nullptr;
  std::vector<std::string> allFlags;            // flag picture names the panel offers
  std::vector<eng::ui::Image*> imgs_profile;    // the five pictures to choose from
  eng::ui::InputField* nameField = nullptr;
  std::vector<eng::ui::Image*> playerPics;      // where the chosen picture shows
  eng::ui::Image* playerFlag = nullptr;
  eng::ui::Text* playerName = nullptr;
  int imageNumber = 0;
  bool showAtStart = true;  // off where the panel opens from a button instead

  void Awake() override;
  void Start() override;
  void AssignValues();
  void goRight();
  void goLeft();
  // Chooses the flag with this picture name; false for one the panel does not offer.
  bool selectCountry(const std::string& pictureName);
  void confirmProfile();
  void Open();
  void Close();

  const char* StateName() const override { return "PlayerProfileScript"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  void ShowPicture(int i, bool on);
};

}  // namespace game

#pragma once
// ClothChange: dresses a figure. The player's team wears the shop kit the
// player selected (PlayerUniform), the opponent its national kit (read from
// "flag_oplayer_no" when the scene starts), or its second kit when the first
// looks too much like the player's. The kit is the main picture of
// material slot MaterialID of the figure's renderer (on this object or its
// model child); the shorts and socks slots take the kit's colours. Figures
// with a shirt number wear it on the kit picture.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class MeshRenderer;
}

namespace game {

struct KitDesc;

class ClothChange : public eng::Component {
 public:
  bool is_player_team = true;
  std::vector<std::string> uniform;       // national kit per team index
  std::vector<std::string> CustomUniform;  // shop kit per kit index
  int MaterialID = 2;
  int teamno = 0;
  int shirtNumber = 0;  // 0: no number

  ClothChange();
  void Start() override;
  // Dresses the figure as the player's team (true) or the opponent (false).
  void SwitchCloth(bool isPlayer);
  // Shop kit `id` (the menu's preview).
  void ChangeCloth(int id);

  // The picture the kit slot shows now ("" before the first dressing).
  const std::string& worn() const { return worn_; }

  const char* StateName() const override { return "ClothChange"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  void Wear(const std::string& path, const KitDesc& kit);
  eng::MeshRenderer* Renderer() const;
  std::string worn_;
};

}  // namespace game

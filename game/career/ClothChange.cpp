/*
 * Dresses one figure by putting a kit texture on one material slot of its renderer and plain
 * colours on the two slots after it. SwitchCloth chooses between the player's and the opponent's
 * side, ChangeCloth takes a shop kit by index, and both end in Wear, the one place that changes
 * materials.
 */
#include "game/career/ClothChange.h"

#include <nlohmann/json.hpp>

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/assets/Teams.h"
#include "game/assets/Textures.h"
#include "game/frontend/CallArgs.h"
#include "game/state/GameValues.h"
#include "game/state/PrefKeys.h"

namespace game {

ClothChange::ClothChange() {
  // The index is part of the path, so uniform[3] is "Kits/team_3"; SwitchCloth builds the same
  // form to recognise a team's first kit.
  for (int i = 0; i < kTeamCount; ++i) uniform.push_back("Kits/team_" + std::to_string(i));
  for (int i = 0; i < kKitCount; ++i) CustomUniform.push_back("Kits/shop_" + std::to_string(i));
}

void ClothChange::Start() {
  // Must be read before SwitchCloth, which uses teamno to dress an opponent.
  teamno = eng::PlayerPrefs::GetInt(keys::kFlagOplayerNo);
  SwitchCloth(is_player_team);
  // The newest dressed figure answers the operations by name.
  eng::bindings::Bind("ClothChange.SwitchCloth",
                      [this](const eng::bindings::Args& a) { SwitchCloth(ArgBool(a, 0)); },
                      this);
  eng::bindings::Bind("ClothChange.ChangeCloth",
                      [this](const eng::bindings::Args& a) { ChangeCloth(ArgInt(a, 0)); },
                      this);
}

void ClothChange::SwitchCloth(bool isPlayer) {
  if (isPlayer) {
    ChangeCloth(GameValues::PlayerUniform);
  } else {
    int t = CheckedIndex(teamno, int(uniform.size()), keys::kFlagOplayerNo);
    if (uniform.empty()) return;
    // Against a look-alike shop kit the opponent changes into its second kit.
    KitChoice away = OpponentKit(t, ShopKit(GameValues::PlayerUniform));
    // For team 3 a returned "Kits/team_3" means no change of kit, and the texture then comes from
    // the uniform list, so a replaced entry there is respected.
    if (away.path == "Kits/team_" + std::to_string(t))
      Wear(uniform[size_t(t)], Team(t).kit);
    else
      Wear(away.path, away.kit);
  }
}

// Changes only this figure's look. GameValues::PlayerUniform is not written, so a later
// SwitchCloth(true) returns to the stored kit.
void ClothChange::ChangeCloth(int id) {
  if (CustomUniform.empty()) return;
  int k = CheckedIndex(id, int(CustomUniform.size()), keys::kPlayerUniform);
  Wear(CustomUniform[size_t(k)], ShopKit(k));
}

// Takes the first renderer with enough slots: a MaterialID of 1 needs at least 2 materials. Wear
// relies on this when it indexes the slot.
eng::MeshRenderer* ClothChange::Renderer() const {
  for (eng::MeshRenderer* r : gameObject->GetComponentsInChildren<eng::MeshRenderer>(true))
    if (int(r->materials.size()) > MaterialID) return r;
  return nullptr;
}

void ClothChange::Wear(const std::string& path, const KitDesc& kit) {
  eng::MeshRenderer* r = Renderer();
  if (!r) {
    eng::log::Warn("{} has no renderer with a kit slot {}", gameObject->name, MaterialID);
    return;
  }
  const std::string shown = shirtNumber > 0 ? NumberedKitPath(path, shirtNumber) : path;
  // A material of its own, so dressing one figure never dresses another that shared it.
  auto& slot = r->materials[size_t(MaterialID)];
  slot = slot ? slot->Clone() : eng::Material::Create("Diffuse");
  slot->mainTexture = eng::resources::LoadTexture(shown);
  // Shorts and socks are coloured only when both slots exist: with MaterialID 1 that takes 4
  // materials, slot 2 for shorts and slot 3 for socks.
  if (int(r->materials.size()) > MaterialID + 2) {
    for (int s : {MaterialID + 1, MaterialID + 2}) {
      auto& m = r->materials[size_t(s)];
      auto copy = m ? m->Clone() : eng::Material::Create("Diffuse");
      copy->color = s == MaterialID + 1 ? kit.shorts : kit.socks;
      m = copy;
    }
  }
  // Holds the plain kit path without the shirt number, and keeps its old value when no renderer
  // was found.
  worn_ = path;
}

void ClothChange::WriteState(nlohmann::json& out) const {
  out["is_player_team"] = is_player_team;
  out["teamno"] = teamno;
  out["worn"] = worn_;
}

}  // namespace game

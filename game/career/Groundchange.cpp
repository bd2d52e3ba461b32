/*
 * Picks one index into the picture list per scene start and puts that picture on the material; an
 * empty list leaves look and the stored value untouched.
 */
#include "game/career/Groundchange.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/state/Launch.h"
#include "game/state/PrefKeys.h"

namespace game {

using eng::PlayerPrefs;

void Groundchange::Awake() {
  if (ground.empty()) return;
  const int n = int(ground.size());
  const int kept = PlayerPrefs::GetInt(keys::kGroundLook, -1);
  // With 3 pictures a kept 5, or the -1 of a missing key, fails the range test, and a new look is
  // drawn and stored even in the second half.
  if (!Launch::IsFirstHalf() && kept >= 0 && kept < n) {
    look = kept;
  } else {
    look = eng::Random::Range(0, n);
    PlayerPrefs::SetInt(keys::kGroundLook, look);
  }
  if (ground_m) ground_m->mainTexture = eng::resources::LoadTexture(ground[size_t(look)]);
  eng::log::Info("pitch look {}", ground[size_t(look)]);
}

void Groundchange::WriteState(nlohmann::json& out) const {
  out["look"] = look;
  out["picture"] = look >= 0 && look < int(ground.size()) ? ground[size_t(look)] : "";
}

}  // namespace game

/*
 * Turns team and shop kit indices into references to constant tables, replacing bad ones with 0.
 */
#include "game/assets/Teams.h"

#include "engine/core/Log.h"

namespace game {

static_assert(kTeams[0].country == Country::Brazil && kTeams[31].country == Country::Korea);
// Team() looks up by position, so a row out of step with its Country value would return another
// team's data; here it stops the build.
static_assert([] {
  for (int i = 0; i < kTeamCount; ++i)
    if (int(kTeams[size_t(i)].country) != i) return false;
  return true;
}(), "the teams table must follow the team index");

const TeamInfo& Team(int index) {
  if (index < 0 || index >= kTeamCount) {
    eng::log::Warn("team index {} is outside 0..{}; using team 0 ({})", index, kTeamCount - 1, kTeams[0].name);
    index = 0;
  }
  return kTeams[size_t(index)];
}

// Country::None (32) fails Team()'s range check, so its name comes back as "Brazil" after a
// warning.
const char* TeamName(int index) { return Team(index).name; }
const char* TeamCode(int index) { return Team(index).code; }

const KitDesc& ShopKit(int index) {
  if (index < 0 || index >= int(kShopKits.size())) {
    eng::log::Warn("shop kit index {} is outside 0..{}; using kit 0", index, kShopKits.size() - 1);
    index = 0;
  }
  return kShopKits[size_t(index)];
}

}  // namespace game

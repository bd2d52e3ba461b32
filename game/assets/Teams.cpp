/*
 * Looks up teams and kits in constant tables and chooses kits that keep two sides apart on the
 * field. The choices rest on one measure, the RGB distance between main shirt colours; patterns,
 * shorts and socks play no part. An opponent's kit is sought in stages, from its first kit through
 * a derived second kit to a plain change kit, and keepers are then matched against two given
 * shirts.
 */
#include "game/assets/Teams.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace game {

static_assert(kTeams[0].country == Country::Brazil && kTeams[31].country == Country::Korea);
// Lookups go by position alone, so a row out of place would answer with another country's data;
// this stops the build instead.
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

const char* TeamName(int index) { return Team(index).name; }
const char* TeamCode(int index) { return Team(index).code; }

const KitDesc& ShopKit(int index) {
  if (index < 0 || index >= int(kShopKits.size())) {
    eng::log::Warn("shop kit index {} is outside 0..{}; using kit 0", index, kShopKits.size() - 1);
    index = 0;
  }
  return kShopKits[size_t(index)];
}

// ---------------------------------------------------------------------------
// Telling the sides apart
// ---------------------------------------------------------------------------

namespace {
using detail::rgb;
// Plain colours a change kit can take.
constexpr eng::Color kChange[kChangeColours] = {col::White,        col::Black,         col::Navy,
                                                col::Red,          col::Gold,          rgb(100, 170, 230),
                                                rgb(0, 135, 81),   rgb(110, 40, 150)};
// The row number is the kit index that KeeperKitFor returns and KeeperKit accepts, so reordering
// rows changes what an index means.
constexpr std::array<KitDesc, kKeeperKits> kKeepers{{
    {"Keeper", rgb(120, 220, 40), col::Black, KitPattern::Chevron, col::Black, col::Black, rgb(120, 220, 40)},
    {"Keeper", rgb(255, 120, 20), col::Black, KitPattern::Hoops, col::Black, col::Black, rgb(255, 120, 20)},
    {"Keeper", rgb(0, 210, 220), col::Black, KitPattern::Chevron, col::Black, col::Black, rgb(0, 210, 220)},
    {"Keeper", rgb(255, 70, 170), col::Black, KitPattern::Hoops, col::Black, col::Black, rgb(255, 70, 170)},
    {"Keeper", rgb(90, 90, 96), col::White, KitPattern::Chevron, col::White, col::Black, rgb(90, 90, 96)},
    {"Keeper", rgb(250, 235, 0), col::Black, KitPattern::Hoops, col::Black, col::Black, rgb(250, 235, 0)},
}};

// Channels are scaled from 0..1 to 0..255 to match kKitClash; alpha is ignored.
float Distance(eng::Color a, eng::Color b) {
  float dr = (a.r - b.r) * 255, dg = (a.g - b.g) * 255, db = (a.b - b.b) * 255;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

KitDesc Plain(const char* name, eng::Color shirt, eng::Color other) {
  return {name, shirt, other, KitPattern::Plain, other, shirt, shirt};
}
}  // namespace

float ShirtDistance(const KitDesc& a, const KitDesc& b) { return Distance(a.primary, b.primary); }
// The comparison is strict: shirts exactly kKitClash apart do not clash.
bool KitsClash(const KitDesc& a, const KitDesc& b) { return ShirtDistance(a, b) < kKitClash; }

KitDesc SecondKit(int team) {
  const KitDesc& first = Team(team).kit;
  // The team's own other colours first, then the plain ones: the first that
  // stands well apart from the first kit's shirt, else the one furthest away.
  std::vector<eng::Color> options = {first.secondary, first.trim, first.shorts};
  options.insert(options.end(), std::begin(kChange), std::end(kChange));
  eng::Color best = options.front();
  for (eng::Color c : options) {
    // The bar is 1.5 * 120 = 180. Argentina's white is about 160 from its light blue shirt and is
    // passed over; its black trim, about 274 away, is taken.
    if (Distance(c, first.primary) >= 1.5f * kKitClash) {
      best = c;
      break;
    }
    if (Distance(c, first.primary) > Distance(best, first.primary)) best = c;
  }
  // The colours trade places: the first shirt's colour becomes the pattern, trim and shorts, while
  // the new one also colours the socks.
  return {Team(team).name, best, first.primary, first.pattern, first.primary, first.primary, best};
}

KitDesc ChangeKit(int colour) {
  colour = std::clamp(colour, 0, kChangeColours - 1);
  eng::Color shirt = kChange[colour];
  return Plain("Change", shirt, Distance(shirt, col::White) > 200 ? col::White : col::Black);
}

const KitDesc& KeeperKit(int index) { return kKeepers[size_t(std::clamp(index, 0, kKeeperKits - 1))]; }

KitChoice OpponentKit(int team, const KitDesc& userKit) {
  // Clamped before use so that the path and the kit name the same team: 40 becomes 31 in both,
  // where Team(40) would fall back to 0.
  const int t = std::clamp(team, 0, kTeamCount - 1);
  const KitDesc& first = Team(t).kit;
  if (!KitsClash(first, userKit)) return {"Kits/team_" + std::to_string(t), first};
  KitDesc second = SecondKit(t);
  if (!KitsClash(second, userKit)) return {"Kits/team2_" + std::to_string(t), second};
  // Both kits can clash even when 180 apart, as a user shirt midway is 90 from each. Ties keep the
  // lower index.
  int best = 0;
  for (int c = 1; c < kChangeColours; ++c)
    if (Distance(kChange[c], userKit.primary) > Distance(kChange[best], userKit.primary)) best = c;
  return {"Kits/change_" + std::to_string(best), ChangeKit(best)};
}

int KeeperKitFor(const KitDesc& a, const KitDesc& b, int other) {
  int best = -1;
  float bestGap = -1;
  for (int k = 0; k < kKeeperKits; ++k) {
    if (k == other) continue;
    // The nearer shirt decides: gaps of 300 and 50 score 50 and lose to gaps of 120 and 130.
    float gap = std::min(ShirtDistance(kKeepers[size_t(k)], a), ShirtDistance(kKeepers[size_t(k)], b));
    if (gap > bestGap) {
      best = k;
      bestGap = gap;
    }
  }
  return best;
}

}  // namespace game

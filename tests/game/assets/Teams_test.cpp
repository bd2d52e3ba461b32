#include "game/assets/Teams.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/Log.h"

namespace game {
namespace {

TEST(Teams, TableFollowsTheTeamIndex) {
  ASSERT_EQ(kTeams.size(), 32u);
  EXPECT_STREQ(kTeams[0].name, "Brazil");
  EXPECT_STREQ(kTeams[31].name, "South Korea");
  // Spot checks across the table, so a shifted row shows up.
  const std::pair<Country, const char*> rows[] = {
      {Country::Cameroon, "CMR"}, {Country::CoteDivoire, "CIV"}, {Country::England, "ENG"},
      {Country::BosniaAndHerzegovina, "BIH"}, {Country::USA, "USA"}, {Country::Korea, "KOR"}};
  for (auto [c, code] : rows) EXPECT_STREQ(kTeams[size_t(c)].code, code) << int(c);
  // Row and country number must agree in both directions; inserting a team in the middle breaks
  // this.
  for (int i = 0; i < kTeamCount; ++i) EXPECT_EQ(int(kTeams[size_t(i)].country), i);
  EXPECT_EQ(int(Country::None), 32);
}

TEST(Teams, NamesAndCodesAreUnique) {
  std::set<std::string> names, codes;
  for (const TeamInfo& t : kTeams) {
    EXPECT_TRUE(names.insert(t.name).second) << t.name;
    EXPECT_TRUE(codes.insert(t.code).second) << t.code;
    std::string code = t.code;
    ASSERT_EQ(code.size(), 3u) << t.name;
    for (char ch : code) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(ch))) << t.name;
  }
}

TEST(Teams, KitsCanBeToldApart) {
  auto key = [](const KitDesc& k) {
    // Packs a colour into 24 bits, so (1, 0.5, 0) becomes 255, 127, 0. Shades that fall in the
    // same 8-bit step count as equal.
    auto c8 = [](eng::Color c) { return int(c.r * 255) << 16 | int(c.g * 255) << 8 | int(c.b * 255); };
    return std::make_tuple(c8(k.primary), c8(k.secondary), int(k.pattern), c8(k.shorts));
  };
  std::set<std::tuple<int, int, int, int>> seen;
  for (const TeamInfo& t : kTeams) EXPECT_TRUE(seen.insert(key(t.kit)).second) << t.name;
  // The set still holds the team kits, so a shop kit may not repeat one of those either.
  for (const KitDesc& k : kShopKits) EXPECT_TRUE(seen.insert(key(k)).second) << k.name;
}

TEST(Teams, BadIndexFallsBackToTheFirstTeamWithALogLine) {
  for (int bad : {-1, 32, 1000}) {
    // Cleared on each pass, so the line found below comes from this lookup.
    eng::log::ClearRecent();
    EXPECT_STREQ(TeamName(bad), "Brazil");
    EXPECT_TRUE(eng::log::Contains(std::to_string(bad))) << bad;
  }
  eng::log::ClearRecent();
  EXPECT_STREQ(TeamName(11), "Japan");
  EXPECT_STREQ(TeamCode(18), "FRA");
  EXPECT_TRUE(eng::log::Recent().empty());
  EXPECT_STREQ(ShopKit(10).name, kShopKits[0].name);
}

}  // namespace
}  // namespace game

// Whatever shop kit the player wears, the opponent is never in a look-alike
// shirt: its first kit, else its second, else a plain change kit. Every
// second kit stands apart from its first, and both keepers stand apart from
// both teams and from each other.
TEST(Teams, KitClashPicksTheSecondKitAndKeepersThatStandOut) {
  using namespace game;
  int seconds = 0, changes = 0;
  float keeperGap = 1e9f;
  for (int t = 0; t < kTeamCount; ++t) {
    EXPECT_GE(ShirtDistance(SecondKit(t), Team(t).kit), kKitClash) << TeamName(t);
    for (size_t k = 0; k < kShopKits.size(); ++k) {
      const KitDesc& user = kShopKits[k];
      KitChoice away = OpponentKit(t, user);
      SCOPED_TRACE(std::string(TeamName(t)) + " v shop kit " + user.name);
      EXPECT_FALSE(KitsClash(away.kit, user));
      bool clash = KitsClash(Team(t).kit, user);
      EXPECT_EQ(away.path == "Kits/team_" + std::to_string(t), !clash);
      seconds += away.path.rfind("Kits/team2_", 0) == 0;
      changes += away.path.rfind("Kits/change_", 0) == 0;
      int mine = KeeperKitFor(user, away.kit), theirs = KeeperKitFor(user, away.kit, mine);
      EXPECT_NE(mine, theirs);
      for (int keeper : {mine, theirs})
        keeperGap = std::min({keeperGap, ShirtDistance(KeeperKit(keeper), user), ShirtDistance(KeeperKit(keeper), away.kit)});
    }
  }
  // White against white (the default kit against England and seven others) is the common case.
  const KitDesc& classic = kShopKits[0];
  EXPECT_EQ(OpponentKit(int(Country::England), classic).path, "Kits/team2_" + std::to_string(int(Country::England)));
  EXPECT_GT(seconds, 0);
  EXPECT_GE(keeperGap, 100.0f);
  std::printf("second kits worn in %d of %d pairings, change kits in %d; keepers at least %.0f apart\n", seconds,
              kTeamCount * int(kShopKits.size()), changes, keeperGap);
}

// What each way into or out of a match leaves in the store for the next scene.
#include "game/state/Launch.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/state/GameValues.h"

namespace {

using eng::PlayerPrefs;
using game::GameValues;
using game::Launch;
using Stored = std::map<std::string, PlayerPrefs::Value>;

// One row of the table: `launch` runs against an empty store, and `keys` is everything the store
// must then hold, so an extra key fails the row just as a missing one does.
struct LaunchCase {
  const char* name;
  std::function<void()> launch;
  Stored keys;
  int isTournamentMatch;  // GameValues::IsTournamentMatch afterwards (it starts at 5)
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LaunchCase; without it a failure would print the struct's raw bytes.
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }

class LaunchWrites : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchWrites, TheModesKeys) {
  PlayerPrefs::OpenInMemory();
  GameValues::ResetToInitial();
  // Set after the reset so the reset cannot replace it. A row that expects 5 thus proves its
  // launch left the flag alone, which a start of 0 or 1 could not show.
  GameValues::IsTournamentMatch = 5;
  GetParam().launch();
  Stored all;
  // Values compare by type as well as content: a 1 stored as a float does not equal V(1).
  for (const auto& [k, v] : PlayerPrefs::All()) all[k] = v;
  EXPECT_EQ(all, GetParam().keys);
  EXPECT_EQ(GameValues::IsTournamentMatch, GetParam().isTournamentMatch);
  // The record is static and outlives the test, so the 5 must not leak into the next one.
  GameValues::ResetToInitial();
}

using V = PlayerPrefs::Value;
INSTANTIATE_TEST_SUITE_P(
    Modes, LaunchWrites,
    ::testing::Values(
        LaunchCase{"QuickMatch", [] { Launch::QuickMatch(3, 9); },
                   {{"is_match_start", V(1)}, {"is_Quickmatch", V(1)}, {"isHalfTime", V(std::string("False"))},
                    {"flag_player_no", V(3)}, {"flag_oplayer_no", V(9)}},
                   0},
        LaunchCase{"TournamentMatch", [] { Launch::TournamentMatch(12); },
                   {{"is_match_start", V(1)}, {"isHalfTime", V(std::string("False"))}, {"flag_oplayer_no", V(12)}},
                   1},
        LaunchCase{"ShootOut", [] { Launch::ShootOut(4, 20); }, {{"flag_player_no", V(4)}, {"flag_oplayer_no", V(20)}},
                   5},
        LaunchCase{"Restart", [] { Launch::Restart(); },
                   {{"is_match_start", V(1)}, {"isHalfTime", V(std::string("False"))}}, 5},
        LaunchCase{"SecondHalf", [] { Launch::SecondHalf(); },
                   {{"is_match_start", V(0)}, {"is_game_over", V(0)}, {"isHalfTime", V(std::string("True"))}}, 5},
        LaunchCase{"BackToMenu", [] { Launch::BackToMenu(); }, {{"is_match_start", V(1)}}, 5}),
    [](const ::testing::TestParamInfo<LaunchCase>& i) { return std::string(i.param.name); });

TEST(LaunchTest, TheFirstHalfLastsUntilTheHandOver) {
  PlayerPrefs::OpenInMemory();
  EXPECT_TRUE(Launch::IsFirstHalf());  // nothing stored yet
  Launch::SecondHalf();
  EXPECT_FALSE(Launch::IsFirstHalf());
  // Runs on the store SecondHalf just wrote, so "True" has to be overwritten, not merely absent.
  Launch::Restart();
  EXPECT_TRUE(Launch::IsFirstHalf());
}

}  // namespace

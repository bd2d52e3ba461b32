// Stored values out of range (a damaged or hand-edited store): the game
// repairs them once as it starts (the log names the key), the match scene
// builds and plays, and nothing warns about them again during play.
#include <string>

#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

struct BadValue {
  const char* key;
  int value;
  int repaired;
};

class StoredValueOutOfRange : public MatchFixture, public ::testing::WithParamInterface<BadValue> {
 protected:
  void BeforeInstall() override { eng::PlayerPrefs::SetInt(GetParam().key, GetParam().value); }
};

TEST_P(StoredValueOutOfRange, IsRepairedOnceAndTheMatchPlays) {
  const std::string quoted = std::string("\"") + GetParam().key + "\"";
  EXPECT_EQ(eng::PlayerPrefs::GetInt(GetParam().key), GetParam().repaired) << "not repaired in the store";
  EXPECT_EQ(users.size(), 10u);
  EXPECT_EQ(comps.size(), 10u);
  // The fallbacks: a 5-minute match and the first ball look.
  EXPECT_FLOAT_EQ(ig->single_time, 3);
  int shown = 0;
  for (auto* look : ig->Balls) shown += look->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(ig->Balls[0]->activeSelf());
  // And the match plays on, without a word more about the key.
  Frames(300);
  EXPECT_GT(game::InGameState_Script::timer, 4.9f);
  EXPECT_FALSE(eng::log::Contains(quoted)) << "warned again during play";
}

INSTANTIATE_TEST_SUITE_P(Table, StoredValueOutOfRange,
                         ::testing::Values(BadValue{"flag_player_no", 99, 0}, BadValue{"SelectedBall", 42, 0},
                                           BadValue{"PlayerUniform", -3, 0}, BadValue{"GameTime", 7, 5},
                                           BadValue{"flag_oplayer_no", -1, 0}),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace matchtest

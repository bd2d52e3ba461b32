// Stored values out of range (a damaged or hand-edited store): the match scene
// still builds and plays, and the log names the key that was wrong.
#include <string>

#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

struct BadValue {
  const char* key;
  int value;
};

class StoredValueOutOfRange : public MatchFixture, public ::testing::WithParamInterface<BadValue> {
 protected:
  void BeforeInstall() override { eng::PlayerPrefs::SetInt(GetParam().key, GetParam().value); }
};

TEST_P(StoredValueOutOfRange, SceneBuildsAndLogsTheKey) {
  EXPECT_TRUE(eng::log::Contains(std::string("\"") + GetParam().key + "\"")) << "no log line names the key";
  EXPECT_EQ(users.size(), 10u);
  EXPECT_EQ(comps.size(), 10u);
  // The fallbacks: a 5-minute match and the first ball look.
  EXPECT_FLOAT_EQ(ig->single_time, 3);
  int shown = 0;
  for (auto* look : ig->Balls) shown += look->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(ig->Balls[0]->activeSelf());
  // And the match plays on.
  Frames(300);
  EXPECT_GT(game::InGameState_Script::timer, 4.9f);
}

INSTANTIATE_TEST_SUITE_P(Table, StoredValueOutOfRange,
                         ::testing::Values(BadValue{"flag_player_no", 99}, BadValue{"SelectedBall", 42},
                                           BadValue{"PlayerUniform", -3}, BadValue{"GameTime", 7},
                                           BadValue{"flag_oplayer_no", -1}),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace matchtest

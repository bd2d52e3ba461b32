// The goal replay: a real goal in the match scene, the director's three passes
// through the scorer's replay cameras, and the return to play with a kick-off,
// whether the replay runs to its end or is skipped.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/matchflow/ReplayPlayer.h"
#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

using game::Game;
using game::Game_Modes;
using S = game::InGameState;

struct ReplayCase {
  const char* name;
  bool userScores;
  bool skipInSecondPass;
};

class GoalReplay : public MatchFixture, public ::testing::WithParamInterface<ReplayCase> {
 protected:
  static int ActiveIndex(const std::vector<eng::GameObject*>& cams) {
    for (size_t i = 0; i < cams.size(); ++i)
      if (cams[i]->activeSelf()) return int(i);
    return -1;
  }
  static bool AllActive(const std::vector<eng::GameObject*>& objs, bool on) {
    for (auto* o : objs)
      if (o->activeSelf() != on) return false;
    return true;
  }
};

TEST_P(GoalReplay, ThreePassesThroughTheScorersCamerasThenKickOff) {
  const ReplayCase& c = GetParam();
  auto* director = eng::FindObjectOfType<game::ReplayPlayer>(true);
  ASSERT_NE(director, nullptr);
  ASSERT_EQ(Game::Game_mode, Game_Modes::RECORD) << "the match records from its first frame";
  FreezeField();
  Frames(60);

  const float s = c.userScores ? 1.0f : -1.0f;
  SendBall({2, 1.2f, s * 51.8f}, {0, 0, s * 8.0f});
  ASSERT_TRUE(UntilState(S::REPLAY, 30)) << "no goal";
  const auto& cams = c.userScores ? director->O_Camera : director->P_Camera;
  const auto& others = c.userScores ? director->P_Camera : director->O_Camera;
  ASSERT_GE(cams.size(), 3u);
  const int passesBefore = director->passesShown;

  std::vector<int> shown;
  bool othersUsed = false, controlsHidden = true, mainCameraOff = true;
  int maxCameraId = 0;
  for (int i = 0; i < 3000 && ig->state == S::REPLAY; ++i) {
    if (c.skipInSecondPass && shown.size() == 2) director->SkipReplay();
    else Frames(1);
    if (!director->isPlaying) continue;
    const int now = ActiveIndex(cams);
    if (shown.empty() || shown.back() != now) shown.push_back(now);
    othersUsed = othersUsed || ActiveIndex(others) >= 0;
    controlsHidden = controlsHidden && AllActive(director->ControlButtons, false);
    mainCameraOff = mainCameraOff && !director->mainCamera->enabled();
    maxCameraId = std::max(maxCameraId, director->cameraID);
  }
  ASSERT_EQ(ig->state, S::KICK_OFF) << ToString(ig->state);
  const std::vector<int> passes = c.skipInSecondPass ? std::vector<int>{0, 1} : std::vector<int>{0, 1, 2};
  EXPECT_EQ(shown, passes);
  EXPECT_EQ(director->passesShown - passesBefore, c.skipInSecondPass ? 2 : 3);
  EXPECT_LE(maxCameraId, 3);
  EXPECT_FALSE(othersUsed) << "the other goal's cameras were used";
  EXPECT_TRUE(controlsHidden);
  EXPECT_TRUE(mainCameraOff);

  // Closed the same way either way (the mode after a natural end: see the disabled test below).
  if (c.skipInSecondPass) EXPECT_EQ(Game::Game_mode, Game_Modes::Exit);
  EXPECT_FALSE(director->isPlaying);
  EXPECT_FALSE(director->isExit);
  EXPECT_EQ(director->cameraID, 0);
  EXPECT_FALSE(director->gameObject->activeSelf());
  EXPECT_EQ(ActiveIndex(cams), -1);
  EXPECT_TRUE(director->mainCamera->enabled());
  EXPECT_TRUE(director->GameUI->activeSelf());
  EXPECT_TRUE(ball->enabled());
  EXPECT_FALSE(ball->body->isKinematic);
  EXPECT_EQ(eng::Time::timeScale, 1);

  // The kick-off, and the controls back half a second later.
  Frames(1);
  EXPECT_EQ(ig->state, S::PLAYING);
  EXPECT_LT(eng::Distance(ball->transform->position(), ig->center->position()), 0.05f);
  EXPECT_EQ(ig->score_local + ig->score_visiting, 1);
  EXPECT_TRUE(AllActive(director->ControlButtons, false));
  Frames(40);
  EXPECT_TRUE(AllActive(director->ControlButtons, true));
}

INSTANTIATE_TEST_SUITE_P(Table, GoalReplay,
                         ::testing::Values(ReplayCase{"UserGoal", true, false},
                                           ReplayCase{"ComputerGoal", false, false},
                                           ReplayCase{"UserGoalSkipped", true, true},
                                           ReplayCase{"ComputerGoalSkipped", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class ReplaySync : public GoalReplay {};

TEST_F(ReplaySync, BallInStepWithPlayersAndNaturalEndLeavesModeExit) {
  auto* director = eng::FindObjectOfType<game::ReplayPlayer>(true);
  FreezeField();
  Frames(60);
  SendBall({2, 1.2f, 51.8f}, {0, 0, 8.0f});
  ASSERT_TRUE(UntilState(S::REPLAY, 30));
  int outOfStep = 0;
  for (int i = 0; i < 3000 && ig->state == S::REPLAY; ++i) {
    Frames(1);
    if (!director->isPlaying) continue;
    for (auto* r : director->replay_records) outOfStep += r->GetFrame() != director->replay_records[0]->GetFrame();
  }
  ASSERT_EQ(ig->state, S::KICK_OFF);
  EXPECT_EQ(outOfStep, 0) << "recorder frames out of step with the ball";
  EXPECT_EQ(Game::Game_mode, Game_Modes::Exit);
}

// The replayed ball runs through the pitch again, recording zones included.
// A zone it enters while the replay plays must not switch the mode back to
// recording: the director steps nothing while recording, so the replay would
// never close and the match would stay frozen.
TEST_F(GoalReplay, ReplayedBallCrossingARecordingZoneDoesNotStopTheReplay) {
  auto* director = eng::FindObjectOfType<game::ReplayPlayer>(true);
  FreezeField();
  Frames(60);
  SendBall({2, 1.2f, 51.8f}, {0, 0, 8.0f});
  ASSERT_TRUE(UntilState(S::REPLAY, 30));
  auto* ballCollider = ball->gameObject->GetComponent<eng::Collider>();
  ASSERT_NE(ballCollider, nullptr);
  const int passesBefore = director->passesShown;
  int entries = 0, switched = 0;
  for (int i = 0; i < 3000 && ig->state == S::REPLAY; ++i) {
    Frames(1);
    if (!director->isPlaying || i % 20 != 0) continue;
    for (game::Recorder* zone : {director->recorder1, director->recorder2}) zone->OnTriggerEnter(ballCollider);
    ++entries;
    switched += Game::Game_mode == Game_Modes::RECORD;
  }
  EXPECT_GT(entries, 3);
  EXPECT_EQ(switched, 0) << "a zone switched the replay back to recording";
  ASSERT_EQ(ig->state, S::KICK_OFF) << "the replay never closed (mode " << game::ToString(Game::Game_mode) << ")";
  EXPECT_EQ(director->passesShown - passesBefore, 3);
  // After the replay the zones record again.
  Frames(40);
  director->recorder1->OnTriggerEnter(ballCollider);
  EXPECT_EQ(Game::Game_mode, Game_Modes::RECORD);
}

// A goal that finds the director idle (no recording zone crossed since the last
// replay) has nothing to show: the match goes straight on with a kick-off
// rather than waiting in REPLAY for a director that never steps.
TEST_F(GoalReplay, GoalWithTheDirectorIdleGoesOnWithAKickOff) {
  auto* director = eng::FindObjectOfType<game::ReplayPlayer>(true);
  ASSERT_NE(director, nullptr);
  FreezeField();
  Frames(60);
  Game::Game_mode = Game_Modes::Exit;  // as a replay leaves it
  director->gameObject->SetActive(false);
  // Zones that think they are recording do nothing when the ball crosses them.
  director->recorder1->isRecording = director->recorder2->isRecording = true;
  SendBall({2, 1.2f, 51.8f}, {0, 0, 8.0f});
  ASSERT_TRUE(UntilState(S::REPLAY, 30)) << "no goal";
  ASSERT_TRUE(UntilState(S::PLAYING, 600)) << "the match stayed frozen in " << game::ToString(ig->state)
                                           << " after " << director->replaysStarted << " replay calls";
  EXPECT_EQ(director->replaysFinished, 1);
  EXPECT_EQ(director->passesShown, 0);
}

}  // namespace
}  // namespace matchtest

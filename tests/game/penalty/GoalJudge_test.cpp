// The goal judge: goals and the three ways a kick is a miss, where a goal
// went in, one verdict a shot, and the coins of the player's goals.
#include "tests/game/penalty/PenaltyFixture.h"

#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "game/penalty/Pole.h"

namespace {

using eng::Vec3;
using game::Area;

class GoalJudge : public pentest::PenaltyFixture {
 protected:
  void SetUp() override {
    PenaltyFixture::SetUp();
    pg->isGameOver = true;  // no pacing: each test judges its own shots
    // At x = 30 the keeper is far outside the posts, which stand about 3.7 m either side of the
    // centre, so each result below depends on the ball's flight alone.
    gk->transform->SetPosition({30, 0, -0.5f});  // nobody in goal
    ai->_isShoot = false;
  }
};

TEST_F(GoalJudge, EachWayAShotEndsIsJudgedOnce) {
  // The two times bound the game seconds from launch to verdict. The ball sent wide from 3 m out
  // at 15 m/s passes the line after 0.2 s, yet its miss is expected no sooner than 1.0 s, while
  // the goal from the same distance must be called within 0.5 s.
  struct Case {
    const char* what;
    Vec3 at, v;
    bool goal;
    float minSeconds, maxSeconds;
  } cases[] = {
      {"into the goal", {1, 1, -3}, {0, 0, 15}, true, 0, 0.5f},
      {"stops short of the line", {1, 0.16f, -1}, {0, 0, 0.5f}, false, 1.0f, 3.5f},
      {"wide of the post", {5, 1, -3}, {0, 0, 15}, false, 1.0f, 1.6f},
      {"over the bar", {0, 3.5f, -3}, {0, 0, 15}, false, 1.0f, 1.6f},
      {"fast, 10 m out and drifting away", {11, 1, -20}, {8, 0, 3}, false, 1.0f, 1.3f},
  };
  for (const Case& c : cases) {
    Launch(c.at, c.v);
    const double start = eng::Time::time;
    ASSERT_TRUE(UntilVerdict()) << c.what;
    const double took = eng::Time::time - start;
    EXPECT_EQ(judge->lastEvent, c.goal ? "Goal" : "Miss") << c.what;
    EXPECT_GE(took, c.minSeconds) << c.what;
    EXPECT_LE(took, c.maxSeconds) << c.what;
    // Nothing more for this shot, whatever the ball does now (rolls back out, stops).
    const int verdicts = judge->verdicts;
    // 150 frames are 2.5 s at 60 frames a second, time for a second verdict to show as a changed
    // count.
    Frames(150);
    EXPECT_EQ(judge->verdicts, verdicts) << c.what;
  }
}

TEST_F(GoalJudge, TheAreaOfAGoalAndItsMarker) {
  // Height alone gives Top, distance from the centre alone gives a side, both together give a
  // corner, and neither gives Normal, the one case here with the plain marker texture.
  struct Case { Vec3 at; Area area; bool critical; } cases[] = {
      {{0, 2.1f, -2}, Area::Top, true},
      {{-3.2f, 0.8f, -2}, Area::Left, true},
      {{3.2f, 2.1f, -2}, Area::CornerRight, true},
      {{0.5f, 0.8f, -2}, Area::Normal, false},
  };
  // From 2 m out at 12 m/s the ball needs about 0.17 s to the line, so it crosses close to its
  // launch height and x.
  for (const Case& c : cases) {
    Launch(c.at, {0, 0, 12});
    ASSERT_TRUE(UntilVerdict());
    EXPECT_EQ(judge->lastArea, c.area) << game::AreaName(c.area);
    EXPECT_EQ(judge->_matCenter->mainTexture, c.critical ? judge->_centerCritical : judge->_centerNormal);
    EXPECT_TRUE(judge->_prefabGoalSuccess->activeSelf());
  }
  // Off the post and in: a corner, the marker where the ball met the post.
  Launch({0.5f, 0.8f, -2}, {0, 0, 12});
  // The contact is built by hand and passed straight to the post. The ball itself flies at the
  // spot that was just judged Normal, so a CornerLeft result can only come from this contact.
  eng::Collision hit;
  hit.gameObject = ai->gameObject;
  hit.contacts.push_back({Vec3(-3.7f, 1.1f, 0.02f)});
  judge->_poleLeft->GetComponent<game::Pole>()->OnCollisionEnter(hit);
  ASSERT_TRUE(UntilVerdict());
  EXPECT_EQ(judge->lastArea, Area::CornerLeft);
  EXPECT_LT(eng::Distance(judge->_prefabGoalSuccess->transform.position(), Vec3(-3.7f, 1.1f, 0.02f)), 1e-3f);
}

TEST_F(GoalJudge, ThePlayersGoalsPayFourSecondsLaterAndTheComputersNothing) {
  const int before = game::GameValues::PlayerMoney;
  pg->isKickMode = true;
  Launch({0, 1, -2}, {0, 0, 12});
  ASSERT_TRUE(UntilVerdict());
  EXPECT_EQ(pg->PlayerGoals, 1);
  EXPECT_EQ(game::GameValues::PlayerMoney, before);
  // 210 frames stop at 3.5 s and the next 60 reach 4.5 s, so the two checks bracket the payment at
  // four seconds.
  Frames(int(3.5f * 60));
  EXPECT_EQ(game::GameValues::PlayerMoney, before);
  Frames(60);
  EXPECT_EQ(game::GameValues::PlayerMoney, before + 50);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("PlayerMoney"), before + 50);  // saved
  pg->isKickMode = false;
  Launch({0, 1, -2}, {0, 0, 12});
  ASSERT_TRUE(UntilVerdict());
  EXPECT_EQ(pg->OpponentGoals, 1);
  // Six seconds is well past the payment delay, so an unchanged balance means that no coins are
  // coming for this goal.
  Frames(6 * 60);
  EXPECT_EQ(game::GameValues::PlayerMoney, before + 50);
}

TEST_F(GoalJudge, AGoalsCoinsArePaidEvenWhenTheShootOutIsLeftAtOnce) {
  const int before = game::GameValues::PlayerMoney;
  pg->isKickMode = true;
  Launch({0, 1, -2}, {0, 0, 12});
  ASSERT_TRUE(UntilVerdict());
  // The scene changes right after the verdict, long before the four seconds are up, so the payment
  // cannot depend on that wait running out.
  engine.scenes.LoadScene(1);
  Frames(2);
  EXPECT_EQ(game::GameValues::PlayerMoney, before + 50);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("PlayerMoney"), before + 50);
}

TEST_F(GoalJudge, ASecondKickSignalWhileTheBallIsJudgedCountsNoTry) {
  pg->isKickMode = true;
  Launch({0, 1, -10}, {0, 0, 12});
  EXPECT_EQ(pg->PlayerTries, 1);
  // The ball starts 10 m out at 12 m/s and needs about 0.8 s to the line, so this second signal
  // arrives while the first shot is still open.
  judge->eventShoot();
  EXPECT_EQ(pg->PlayerTries, 1);
  ASSERT_TRUE(UntilVerdict());
  EXPECT_EQ(judge->verdicts, 1);
}

}  // namespace

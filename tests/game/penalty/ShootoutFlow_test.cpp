// The shoot-out as a whole: ten kicks with the roles switching, no early end,
// the result and its coins, slow motion, the challenge outcome and the icons.
#include "tests/game/penalty/PenaltyFixture.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/ClothChange.h"
#include "game/penalty/SwitchCamera.h"

namespace {

using eng::Vec3;

class ShootoutFlow : public pentest::PenaltyFixture {
 protected:
  bool UntilOver(int limit = 200 * 60) {
    return FramesUntil([&] { return pg->GameOverScreen->activeSelf(); }, limit);
  }
};

TEST_F(ShootoutFlow, TenKicksAlternateWithTheRolesAndNoSideEndsItEarly) {
  eng::Autoplay::Set(true);
  std::string roles;
  bool lastKick = !pg->isKickMode;
  ASSERT_TRUE(FramesUntil([&] {
    if (pg->isKickMode != lastKick) {
      lastKick = pg->isKickMode;
      roles += pg->isKickMode ? 'K' : 'G';
      // The cameras and the keeper's control follow the role.
      EXPECT_EQ(game::SwitchCamera::share->IsFront(), pg->isKickMode);
      EXPECT_EQ(fly->IsAIControl(), pg->isKickMode);
    }
    return pg->GameOverScreen->activeSelf();
  }, 200 * 60));
  EXPECT_EQ(roles, "KGKGKGKGKG");
  EXPECT_EQ(pg->PlayerTries, 5);
  EXPECT_EQ(pg->OpponentTries, 5);
  EXPECT_EQ(judge->verdicts, 10);
  EXPECT_EQ(pg->IconString(true).find('.'), std::string::npos);
  EXPECT_EQ(pg->IconString(false).find('.'), std::string::npos);
  // Nothing moves on after the result: no eleventh kick, no second payment.
  const int coins = game::GameValues::PlayerMoney;
  eng::Autoplay::Set(false);
  Frames(20 * 60);
  EXPECT_EQ(judge->verdicts, 10);
  EXPECT_EQ(game::GameValues::PlayerMoney, coins);
}

TEST_F(ShootoutFlow, TheResultScreenNamesTheWinnerAndPays) {
  struct Case { int mine, theirs; std::string text; int coins; bool next; } cases[] = {
      {3, 2, "Brazil Won Penalty Match!", 50, true},
      {1, 4, " Won Penalty Match!", 20, false},
      {0, 0, "Penalty Match Draw!", 35, false},
  };
  for (const Case& c : cases) {
    Reload();
    const int before = game::GameValues::PlayerMoney;
    pg->PlayerGoals = c.mine;
    pg->OpponentGoals = c.theirs;
    pg->GameOver();
    EXPECT_NE(pg->result.find(c.text), std::string::npos) << pg->result;
    EXPECT_EQ(pg->XPReward->text, "XP Reard: " + std::to_string(c.coins));
    EXPECT_EQ(game::GameValues::PlayerMoney, before + c.coins);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("PlayerMoney"), before + c.coins);
    EXPECT_EQ(pg->NextButton->activeSelf(), c.next);
    EXPECT_TRUE(pg->GameOverScreen->activeSelf());
    pg->GameOver();  // shown and paid once
    EXPECT_EQ(game::GameValues::PlayerMoney, before + c.coins);
  }
}

TEST_F(ShootoutFlow, EveryFourthShotIsSlowAndAResetEndsIt) {
  game::SlowMotion* sm = game::SlowMotion::share;
  std::string due;
  for (int i = 0; i < 8; ++i) {
    sm->eventShootStart();
    due += sm->_slowMotion ? 'S' : '-';
  }
  EXPECT_EQ(due, "---S---S");
  sm->_slowMotionAfterCount = 0;
  sm->eventShootStart();
  EXPECT_TRUE(sm->_slowMotion);
  // Near the goal centre the game runs at a tenth; far out it does not; a reset ends it.
  ai->transform->SetPosition({0, 1, -10});
  sm->FixedUpdate();
  EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
  ai->transform->SetPosition({0, 1, -2});
  sm->FixedUpdate();
  EXPECT_FLOAT_EQ(eng::Time::timeScale, 0.1f);
  sm->reset();
  EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
}

TEST_F(ShootoutFlow, AChallengeOutcomeIsShownAndPaidOnce) {
  game::GameValues::isChallangeMode = true;
  game::GameValues::ChallangeID = 2;
  // Required none, trailing: the completion holds at the first check and ends it.
  game::GameValues::GoalsRequired = 0;
  pg->PlayerGoals = 0;
  pg->OpponentGoals = 1;
  const int before = game::GameValues::PlayerMoney;
  pg->ChallangeGameOver();
  EXPECT_EQ(pg->result, "Challange Completed");
  EXPECT_EQ(game::GameValues::PlayerMoney, before + 50);
  EXPECT_EQ(game::GameValues::ChallangeLockStatus[3], 1);
  EXPECT_TRUE(pg->isGameOver);
  pg->ChallangeGameOver();
  pg->GameOver();  // the end of the five rounds shows and pays nothing more
  EXPECT_EQ(pg->result, "Challange Completed");
  EXPECT_EQ(game::GameValues::PlayerMoney, before + 50);
  game::GameValues::isChallangeMode = false;
}

TEST_F(ShootoutFlow, AChallengeIsLostWhenThePlayerTrailsAtACheck) {
  game::GameValues::isChallangeMode = true;
  game::GameValues::GoalsRequired = 2;
  pg->PlayerGoals = 1;
  pg->OpponentGoals = 2;
  const int before = game::GameValues::PlayerMoney;
  pg->ChallangeGameOver();
  EXPECT_EQ(pg->result, "Challange Failed!");
  EXPECT_EQ(game::GameValues::PlayerMoney, before + 20);
  EXPECT_FALSE(pg->NextButton->activeSelf());
  game::GameValues::isChallangeMode = false;
}

TEST_F(ShootoutFlow, AGoalDecidedAfterItsIconWasSetTurnsItToScored) {
  pg->isKickMode = true;
  pg->PlayerTries = 1;
  pg->UpdateGoalsUI();  // the refresh 1.9 s after the kick: no goal yet
  EXPECT_EQ(pg->IconString(true), "x....");
  ++pg->PlayerGoals;  // the judge decides the goal later
  pg->OnGoalCounted();
  EXPECT_EQ(pg->IconString(true), "o....");
  EXPECT_EQ(pg->PlayerGoalIcons[0]->texture, pg->GoalOnSprite);
  EXPECT_EQ(pg->PlayerScoreTexts[0]->text, "1");
  // The next kick is judged on its own.
  pg->PlayerTries = 2;
  pg->UpdateGoalsUI();
  EXPECT_EQ(pg->IconString(true), "ox...");
}

TEST_F(ShootoutFlow, RolesSwapTheKits) {
  game::GameValues::PlayerUniform = 4;
  auto* keeperKit = gk->gameObject->GetComponent<game::ClothChange>();
  ASSERT_TRUE(keeperKit);
  pg->ChangeMode();  // the player keeps goal
  EXPECT_EQ(keeperKit->worn(), "Kits/shop_4");
  pg->ChangeMode();  // the player shoots again: the keeper is the opponent's
  EXPECT_EQ(keeperKit->worn(), "Kits/team_5");
}

TEST_F(ShootoutFlow, PauseStopsTheClockAndLeavingRestoresIt) {
  pg->PauseGame();
  EXPECT_TRUE(pg->PauseScreen->activeSelf());
  EXPECT_EQ(eng::Time::timeScale, 0);
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime, 0.008f);
  EXPECT_FLOAT_EQ(eng::Time::maximumDeltaTime, 0.2f);
  pg->BackToMain();
  TapThroughLoader();
  EXPECT_EQ(engine.scenes.active().buildIndex, 1);
  EXPECT_EQ(eng::Time::timeScale, 1);
  EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime, 0.02f);
}

}  // namespace

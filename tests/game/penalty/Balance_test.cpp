// Seeded runs that show the shoot-out's balance: the computer's kicks against
// the computer keeper at the weakest and the strongest level, and whole
// shoot-outs played by the autoplay bot.
#include "tests/game/penalty/PenaltyFixture.h"

namespace {

class Balance : public pentest::PenaltyFixture {
 protected:
  struct Tally { int goals = 0, saves = 0, wide = 0; };
  // `kicks` computer kicks from the spot at the computer keeper of `level`.
  Tally Kicks(int level, int kicks) {
    pg->isGameOver = true;  // the test takes the turns itself
    ai->willBeShootByUser = false;
    fly->SetIsAIControl(true);
    levels->setLevel(level);
    Tally t;
    for (int k = 0; k < kicks; ++k) {
      ai->reset(0.201f, -27.24f);
      fly->reset();
      gk->reset();
      Frames(2);
      ai->shoot();
      EXPECT_TRUE(UntilVerdict()) << "kick " << k;
      if (judge->lastEvent == "Goal") ++t.goals;
      else if (gk->_isTouchedTheBall == 0) ++t.saves;
      else ++t.wide;
      Frames(5);
    }
    return t;
  }
};

TEST_F(Balance, TheStrongestKeeperSavesClearlyMoreThanTheWeakest) {
  const Tally weak = Kicks(0, 80);
  const Tally strong = Kicks(12, 80);
  std::printf("level 0: %d goals, %d saves, %d wide; level 12: %d goals, %d saves, %d wide\n", weak.goals, weak.saves,
              weak.wide, strong.goals, strong.saves, strong.wide);
  EXPECT_GE(strong.saves, weak.saves + 8);
  EXPECT_GT(weak.goals, 20);  // the weakest keeper is beaten most of the time
  EXPECT_GE(weak.saves, 4);   // but it is a contest: the beginner keeper still saves some
}

TEST_F(Balance, FortySeededBotShootoutsAllEndAfterTenKicks) {
  int scored = 0, conceded = 0;
  for (int run = 0; run < 40; ++run) {
    eng::Random::InitState(1000 + run);
    Reload();
    eng::Autoplay::Set(true);
    ASSERT_TRUE(FramesUntil([&] { return pg->GameOverScreen->activeSelf(); }, 150 * 60)) << "run " << run;
    EXPECT_EQ(pg->PlayerTries, 5) << "run " << run;
    EXPECT_EQ(pg->OpponentTries, 5) << "run " << run;
    scored += pg->PlayerGoals;
    conceded += pg->OpponentGoals;
    eng::Autoplay::Set(false);
  }
  std::printf("the bot scored %d of 200 kicks and let in %d of 200\n", scored, conceded);
  EXPECT_LT(scored, 200);  // some kicks miss
  EXPECT_GT(scored, 100);
}

}  // namespace

// A replay recorder on its own: the bounded buffer of the latest frames, and
// the playback cursor in play, pause and at the end of the buffer.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/matchflow/ReplayRecord.h"

namespace {

using game::Game;
using game::Game_Modes;

// One object carrying a recorder (no animator, like the ball), recorded while
// it steps one unit along x per frame: frame n shows it at x = n.
class Recording : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::Game_mode = Game_Modes::RECORD;
    go = eng::GameObject::Create("Ball");
    rec = go->AddComponent<game::ReplayRecord>();
    rec->ReplayObject = go;
  }
  void TearDown() override { Game::Game_mode = Game_Modes::PLAY; }
  void Record(int frames) {
    for (int i = 0; i < frames; ++i) {
      go->transform.SetPosition({float(++recorded), 0, 0});
      engine.Frame(1.0f / 60);
    }
  }
  // The recorded frame the object is showing.
  float Shown() const { return go->transform.position().x; }

  eng::Engine engine;
  eng::GameObject* go = nullptr;
  game::ReplayRecord* rec = nullptr;
  int recorded = 0;
};

TEST_F(Recording, KeepsTheLatestFramesUpToItsCapacity) {
  ASSERT_EQ(rec->max_lenght, 100);
  Record(150);
  EXPECT_EQ(rec->Lenght(), 100);
  ASSERT_EQ(rec->frames().size(), 100u);
  EXPECT_EQ(rec->frames().front().Position().x, 51);
  EXPECT_EQ(rec->frames().back().Position().x, 150);
  // Outside RECORD nothing is sampled.
  Game::Game_mode = Game_Modes::PLAY;
  Record(5);
  EXPECT_EQ(rec->frames().back().Position().x, 150);
}

TEST_F(Recording, PlayAdvancesAndForcesNormalSpeed) {
  Record(150);
  Game::Game_mode = Game_Modes::PLAY;
  eng::Time::timeScale = 0;
  rec->SetFrame(10);
  rec->Play();
  EXPECT_EQ(rec->GetFrame(), 11);
  EXPECT_EQ(Shown(), 51 + 11);
  EXPECT_EQ(eng::Time::timeScale, 1);
  rec->Play();
  EXPECT_EQ(Shown(), 51 + 12);
}

TEST_F(Recording, PauseHoldsTheCursorAndTheTimeScale) {
  Record(150);
  Game::Game_mode = Game_Modes::PAUSE;
  eng::Time::timeScale = 0;
  rec->SetFrame(10);
  for (int i = 0; i < 3; ++i) {
    rec->Play();
    EXPECT_EQ(rec->GetFrame(), 10);
    EXPECT_EQ(Shown(), 51 + 10);
  }
  EXPECT_EQ(eng::Time::timeScale, 0);
  // Paused before the first frame: the newest frame.
  rec->SetFrame(-1);
  rec->Play();
  EXPECT_EQ(rec->GetFrame(), 99);
  EXPECT_EQ(Shown(), 150);
}

TEST_F(Recording, EndOfTheBufferPausesOnTheLastFrame) {
  Record(150);
  Game::Game_mode = Game_Modes::PLAY;
  rec->SetFrame(98);
  rec->Play();
  EXPECT_EQ(Shown(), 150);
  EXPECT_EQ(Game::Game_mode, Game_Modes::PLAY);
  go->transform.SetPosition({-1, 0, 0});
  rec->Play();  // past the end: nothing restored, the mode pauses
  EXPECT_EQ(Game::Game_mode, Game_Modes::PAUSE);
  EXPECT_EQ(rec->GetFrame(), 99);
  EXPECT_EQ(Shown(), -1);
  rec->Play();  // and the last frame is shown again
  EXPECT_EQ(Shown(), 150);
  EXPECT_EQ(rec->GetFrame(), 99);
}

TEST_F(Recording, RewoundCursorStartsFromTheOldestFrame) {
  Record(30);
  Game::Game_mode = Game_Modes::PLAY;
  rec->SetFrame(-1);
  rec->Play();
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(rec->GetFrame(), 0);
}

}  // namespace

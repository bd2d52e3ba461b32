// The saved record: what a first run loads, what the record holds before any
// load, that Save and LoadValues agree on every key, and that the keys are
// the ones a player's existing save file is filed under.
#include "game/state/GameValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace {

using eng::PlayerPrefs;
using game::GameValues;

class GameValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    GameValues::ResetToInitial();
  }
  void TearDown() override {
    PlayerPrefs::OpenInMemory();
    GameValues::ResetToInitial();
  }
};

template <size_t N>
bool All(const std::array<int, N>& a, int v) {
  return std::all_of(a.begin(), a.end(), [v](int x) { return x == v; });
}

TEST_F(GameValuesTest, EmptyStoreLoadsTheFirstRunValues) {
  GameValues::PlayerMoney = 7;  // anything: the load replaces it
  GameValues::Speed.fill(99);
  PlayerPrefs::SetInt("ClothLockStatus0", 0);  // the first kit is owned whatever is stored
  GameValues::LoadValues();
  EXPECT_EQ(GameValues::PlayerMoney, 500);  // not the program-start 100
  EXPECT_EQ(GameValues::SelectedTeam, 0);
  EXPECT_EQ(GameValues::PlayerUniform, 0);
  EXPECT_EQ(GameValues::SelectedBall, 0);
  EXPECT_EQ(GameValues::GameTime, 5);
  EXPECT_EQ(GameValues::GameDifficulity, 0);
  EXPECT_FLOAT_EQ(GameValues::SoundVolume, 5);
  EXPECT_FLOAT_EQ(GameValues::MusicVolume, 5);
  EXPECT_EQ(GameValues::MatchTutorial, 1);
  EXPECT_EQ(GameValues::PaneltyTutorial, 1);
  EXPECT_TRUE(All(GameValues::Speed, 50));
  EXPECT_TRUE(All(GameValues::Attack, 30));
  EXPECT_TRUE(All(GameValues::Power, 30));
  EXPECT_EQ(GameValues::GroupOpponentID, (std::array<int, 3>{0, 1, 2}));
  EXPECT_EQ((std::array{GameValues::Group1, GameValues::Group2, GameValues::Group3, GameValues::Group4}),
            (std::array{0, 1, 2, 3}));
  for (const auto* locks : {&GameValues::ClothLockStatus, &GameValues::BallLockStatus,
                            &GameValues::ChallangeLockStatus}) {
    EXPECT_EQ((*locks)[0], 1);
    EXPECT_TRUE(std::all_of(locks->begin() + 1, locks->end(), [](int x) { return x == 0; }));
  }
  EXPECT_EQ(GameValues::TotalMatchesStarted + GameValues::TotalGoalsMade + GameValues::isFirstRun, 0);
}

TEST_F(GameValuesTest, ProgramStartValuesComeBackOnReset) {
  GameValues::PlayerMoney = 900;
  GameValues::Group3 = 7;
  GameValues::Wins.fill(4);
  GameValues::isChallangeMode = GameValues::PeneltyNext = true;
  GameValues::ChallangeID = 6;
  GameValues::ResetToInitial();
  EXPECT_EQ(GameValues::PlayerMoney, 100);
  EXPECT_EQ(GameValues::Group3, 2);
  EXPECT_EQ(GameValues::GameTime, 5);
  EXPECT_EQ(GameValues::MatchTutorial, 1);
  EXPECT_FLOAT_EQ(GameValues::SoundVolume, 5);
  EXPECT_TRUE(All(GameValues::Wins, 0));
  EXPECT_TRUE(All(GameValues::Speed, 0));  // team attributes are zero until the first load
  EXPECT_TRUE(All(GameValues::GroupOpponentID, 0));
  EXPECT_FALSE(GameValues::isChallangeMode || GameValues::PeneltyNext);
  EXPECT_EQ(GameValues::ChallangeID, 0);
}

// The keys a save file already holds: a misspelt or renamed key would lose a
// player's progress, so they are written out here rather than taken from the code.
std::set<std::string> SavedKeys() {
  std::set<std::string> k = {"SoundVolume", "MusicVolume", "flag_player_no", "PlayerUniform", "Group1", "Group2",
                             "Group3", "Group4", "PlayerGroup", "PlayerMoney", "PeneltyLevel", "MatchTutorial",
                             "PaneltyTutorial", "TournamentStage", "TournamentStatus", "IsTournamentMatch",
                             "TotalMatchWon", "TotalMatchLose", "TotalGolsMade", "TotalMatchesStarted",
                             "TotalGoalsRecieved", "TotalShoots", "TotalCornerPlayed", "FieldPositionsSet",
                             "SelectedBall", "GameDifficulity", "GameTime", "isFirstRun"};
  for (int t = 0; t < 32; ++t)
    for (const char* a : {"Speed", "Attack", "Power"}) k.insert("Team" + std::to_string(t) + a);
  for (int i = 0; i < 16; ++i) k.insert("Wins" + std::to_string(i));
  for (int i = 0; i < 10; ++i)
    for (const char* l : {"ClothLockStatus", "BallLockStatus", "ChallangeLockStatus"}) k.insert(l + std::to_string(i));
  for (int i = 0; i < 3; ++i) k.insert("GroupOpponentID" + std::to_string(i));
  return k;
}

TEST_F(GameValuesTest, SaveWritesEveryKeyOfTheRecordAndNoOther) {
  GameValues::Save();
  std::set<std::string> written;
  for (const auto& [key, value] : PlayerPrefs::All()) {
    written.insert(key);
    bool isFloat = std::holds_alternative<float>(value);
    EXPECT_EQ(isFloat, key == "SoundVolume" || key == "MusicVolume") << key;
  }
  EXPECT_EQ(written, SavedKeys());
}

TEST_F(GameValuesTest, EveryStoredValueSurvivesASaveAndALoad) {
  // A different value under every key, as a long-played save would hold.
  int n = 2;
  for (const std::string& key : SavedKeys()) {
    if (key == "SoundVolume" || key == "MusicVolume")
      PlayerPrefs::SetFloat(key, 0.25f * float(n++));
    else
      PlayerPrefs::SetInt(key, key.find("LockStatus0") != std::string::npos ? 1 : n++);
  }
  const auto stored = PlayerPrefs::All();
  GameValues::LoadValues();
  EXPECT_EQ(GameValues::TotalGoalsMade, PlayerPrefs::GetInt("TotalGolsMade"));
  EXPECT_EQ(GameValues::Power[7], PlayerPrefs::GetInt("Team7Power"));
  PlayerPrefs::OpenInMemory();
  GameValues::Save();
  EXPECT_EQ(PlayerPrefs::All(), stored);
}

}  // namespace

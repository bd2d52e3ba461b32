// The saved record: what a first run loads, what the record holds before any
// load, that Save and LoadValues agree on every key, and that the keys are
// the ones a player's existing save file is filed under.
#include "game/state/GameValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <string>

#include "engine/core/Log.h"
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
    int lo = 0, hi = 1 << 30;
    if (key == "SoundVolume" || key == "MusicVolume")
      PlayerPrefs::SetFloat(key, 0.25f * float(n++));
    else if (key == "GameTime")
      PlayerPrefs::SetInt(key, 30);
    else if (key.find("LockStatus0") != std::string::npos)
      PlayerPrefs::SetInt(key, 1);
    else if (GameValues::ValidRange(key, lo, hi) && hi < (1 << 30))
      PlayerPrefs::SetInt(key, lo + n++ % (hi - lo + 1));  // flags and indices within their tables
    else
      PlayerPrefs::SetInt(key, n++);
  }
  const auto stored = PlayerPrefs::All();
  GameValues::LoadValues();
  EXPECT_EQ(GameValues::TotalGoalsMade, PlayerPrefs::GetInt("TotalGolsMade"));
  EXPECT_EQ(GameValues::Power[7], PlayerPrefs::GetInt("Team7Power"));
  PlayerPrefs::OpenInMemory();
  GameValues::Save();
  EXPECT_EQ(PlayerPrefs::All(), stored);
}

// A damaged or hand-edited store: every value the game counts with or indexes
// by is brought into its range where it loads, with one log line naming the
// key, and written back, so the next load (and every frame after) meets a
// good value. Amounts move to the nearest end; indices go back to the default.
struct Repair {
  const char* key;
  int stored;
  int repaired;
};

class LoadsRepaired : public GameValuesTest, public ::testing::WithParamInterface<Repair> {};

TEST_P(LoadsRepaired, LogsOnceAndStoresTheRepair) {
  const Repair& r = GetParam();
  PlayerPrefs::SetInt(r.key, r.stored);
  eng::log::ClearRecent();
  GameValues::LoadValues();
  EXPECT_EQ(PlayerPrefs::GetInt(r.key), r.repaired);
  int lines = 0;
  for (const std::string& line : eng::log::Recent()) lines += line.find(std::string("\"") + r.key + "\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
  GameValues::Save();
  EXPECT_EQ(PlayerPrefs::GetInt(r.key), r.repaired);
  eng::log::ClearRecent();
  GameValues::LoadValues();
  EXPECT_TRUE(eng::log::Recent().empty()) << eng::log::Recent().front();
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoadsRepaired,
    ::testing::Values(Repair{"PlayerMoney", INT_MAX, game::economy::kCoinCeiling}, Repair{"PlayerMoney", -40, 0},
                      Repair{"Team0Speed", INT_MAX, 100}, Repair{"Team31Attack", -1, 0},
                      Repair{"Team7Power", 101, 100}, Repair{"TotalShoots", INT_MAX, game::economy::kCountCeiling},
                      Repair{"TotalMatchWon", -3, 0}, Repair{"Wins4", INT_MIN, 0}, Repair{"GameDifficulity", 3, 0},
                      Repair{"GameDifficulity", -1, 0}, Repair{"flag_player_no", 32, 0}, Repair{"SelectedBall", 42, 0},
                      Repair{"PlayerUniform", -3, 0}, Repair{"GroupOpponentID2", 99, 2}, Repair{"Group3", 8, 2},
                      Repair{"ClothLockStatus4", 7, 0}, Repair{"GameTime", 1000, 5}, Repair{"TournamentStage", 9, 3},
                      // Keys the match scenes read straight from the store.
                      Repair{"flag_oplayer_no", 99, 0}, Repair{"score_player", INT_MAX, game::economy::kCountCeiling},
                      Repair{"group_t_3", -7, 0}, Repair{"tounament_status", 12, 0},
                      Repair{"TotalEarning", INT_MAX, game::economy::kCountCeiling}),
    [](const auto& info) {
      return std::string(info.param.key) + (info.param.stored < 0 ? "_Negative" : "_TooLarge") +
             std::to_string(info.index);
    });

// A healthy store loads without a word and without a write.
TEST_F(GameValuesTest, ValuesInRangeLoadWithoutAWordOrAWrite) {
  GameValues::LoadValues();  // the first-run values, all in range
  GameValues::PlayerMoney = game::economy::kCoinCeiling;
  GameValues::Speed[3] = 100;
  GameValues::GameDifficulity = 2;
  GameValues::Save();
  PlayerPrefs::SetInt("flag_oplayer_no", 31);
  PlayerPrefs::Save();
  eng::log::ClearRecent();
  GameValues::LoadValues();
  EXPECT_TRUE(eng::log::Recent().empty()) << eng::log::Recent().front();
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_EQ(GameValues::PlayerMoney, game::economy::kCoinCeiling);
}

// Payments and statistics stop at their ceilings instead of wrapping round.
TEST_F(GameValuesTest, CoinsAndCountsSaturate) {
  struct Pay {
    int balance, amount, after;
  };
  const Pay pays[] = {{500, 50, 550},
                      {game::economy::kCoinCeiling - 10, 50, game::economy::kCoinCeiling},
                      {INT_MAX, 50, game::economy::kCoinCeiling},
                      {30, -100, 0},
                      {-20, 35, 15}};
  for (const Pay& p : pays) {
    GameValues::PlayerMoney = p.balance;
    GameValues::AddCoins(p.amount);
    EXPECT_EQ(GameValues::PlayerMoney, p.after) << p.balance << " + " << p.amount;
  }
  for (auto [before, after] : {std::pair{5, 6}, std::pair{INT_MAX, game::economy::kCountCeiling},
                               std::pair{game::economy::kCountCeiling, game::economy::kCountCeiling},
                               std::pair{-9, 1}}) {
    int counter = before;
    GameValues::CountOne(counter);
    EXPECT_EQ(counter, after) << before;
  }
}

// A flag text far longer than any the game writes is read as its default and
// repaired once; it is not copied every time it is asked for.
TEST_F(GameValuesTest, OversizedTextReadsAsTheDefaultAndIsRepaired) {
  PlayerPrefs::SetString("isHalfTime", std::string(8 << 20, 'T'));
  eng::log::ClearRecent();
  EXPECT_EQ(game::StoredText("isHalfTime", "False", game::kFlagTextCap), "False");
  EXPECT_EQ(PlayerPrefs::GetString("isHalfTime"), "False");
  EXPECT_TRUE(eng::log::Contains("\"isHalfTime\""));
  EXPECT_EQ(eng::log::Recent().size(), 1u);
  PlayerPrefs::SetString("PlayerName", "Ada");
  EXPECT_EQ(game::StoredText("PlayerName", "", game::kNameTextCap), "Ada");
  EXPECT_EQ(eng::log::Recent().size(), 1u);
}

}  // namespace

#pragma once
// The coin economy in one place: what the player is paid for results, goals
// and rewards, and what the shop and the upgrades cost. Balance the game here;
// the places that pay or charge read these amounts. The reward texts call
// coins "XP".
namespace game::economy {

// What a result pays: a win, a draw, a loss.
struct ResultPay {
  int won, drawn, lost;
};

inline constexpr int kFirstRunCoins = 500;             // the balance of a fresh save
// The most coins a balance holds, and the most a statistic counts: far below
// the largest int, so no payment or count can wrap round into a negative.
inline constexpr int kCoinCeiling = 1'000'000'000;
inline constexpr int kCountCeiling = 1'000'000'000;
inline constexpr ResultPay kMatchResult{50, 35, 20};    // a full match against the computer
inline constexpr ResultPay kShootOutResult{50, 35, 20}; // a penalty shoot-out
inline constexpr int kMatchChallengeCompleted = 50;    // what a match challenge's end panel shows and pays
inline constexpr int kMatchChallengeFailed = 20;
inline constexpr int kShootOutChallengeCompleted = 50;
inline constexpr int kShootOutChallengeFailed = 20;
inline constexpr int kShootOutGoal = 50;                // each goal the player scores in a shoot-out
inline constexpr int kRewardedVideo = 100;              // watching a rewarded video to the end
inline constexpr int kFreeCash = 100;                   // a pending free-coins reward
inline constexpr int kBallPrice = 100;                  // a shop ball, unless its item sets another price
inline constexpr int kKitPrice = 200;                   // a shop kit, unless its item sets another price
inline constexpr int kUpgradeCost = 100;                // one team attribute upgrade
inline constexpr int kUpgradePoints = 10;               // what one upgrade adds to the attribute

// The amount a result pays, by the goals of both sides.
constexpr int Pay(const ResultPay& pay, int mine, int theirs) {
  return mine > theirs ? pay.won : mine < theirs ? pay.lost : pay.drawn;
}

}  // namespace game::economy

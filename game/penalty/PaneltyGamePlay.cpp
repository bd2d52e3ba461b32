/*
 * Runs the shoot-out's turns, score display and ending. Start sets up the scene and the first
 * run-up; SwitchMode then leads to ChangeMode, which flips between the player's kick and the
 * opponent's and queues the turn's delayed steps by name. UpdateGoalsUI turns the goal counts into
 * icons, and OnGoalCounted corrects an icon when a goal comes late. GameOver and ChallangeGameOver
 * end in ShowOutcome, which swaps the screens and pays. The try and goal counts are read here but
 * raised by other code.
 */
#include "game/penalty/PaneltyGamePlay.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdCalls.h"
#include "game/audio/Sound_Manager.h"
#include "game/loading/LoadingManager.h"
#include "game/career/ClothChange.h"
#include "game/penalty/GKHorizontalFlyDebug.h"
#include "game/penalty/Operations.h"
#include "game/penalty/ShootAIDebug.h"
#include "game/penalty/SwitchCamera.h"
#include "game/state/Economy.h"
#include "game/state/GameValues.h"

namespace game {

using eng::Vec3;

namespace {
constexpr int kKicks = 5;  // each side takes exactly five
}

void PaneltyGamePlay::Awake() {
  if (!instance) instance = this;
  // PauseGame leaves the global time scale at 0, so a scene loaded from the pause window has to
  // start the clock again.
  eng::Time::timeScale = 1;
  PlayerTeamNumber = CheckedIndex(eng::PlayerPrefs::GetInt("flag_player_no"), kTeamCount, "flag_player_no");
  O_PlayerTeamNumber = CheckedIndex(eng::PlayerPrefs::GetInt("flag_oplayer_no"), kTeamCount, "flag_oplayer_no", 1);
  WriteScores();
  // Steps run by delay (by name) and every operation scripts and buttons reach.
  using Step = void (PaneltyGamePlay::*)();
  const std::pair<const char*, Step> steps[] = {
      {"ChangeMode", &PaneltyGamePlay::ChangeMode},       {"Shoot", &PaneltyGamePlay::Shoot},
      {"PlayWistle", &PaneltyGamePlay::PlayWistle},       {"AnimatePlayer", &PaneltyGamePlay::AnimatePlayer},
      {"ResetPlayer", &PaneltyGamePlay::ResetPlayer},     {"stopAnimator", &PaneltyGamePlay::stopAnimator},
      {"GameOver", &PaneltyGamePlay::GameOver},           {"ChallangeGameOver", &PaneltyGamePlay::ChallangeGameOver},
      {"UpdateGoalsUI", &PaneltyGamePlay::UpdateGoalsUI}, {"SwitchMode", &PaneltyGamePlay::SwitchMode},
      {"DoGameOver", &PaneltyGamePlay::DoGameOver},       {"ResumeAnimator", &PaneltyGamePlay::ResumeAnimator},
      {"PauseGame", &PaneltyGamePlay::PauseGame},         {"ResumeGame", &PaneltyGamePlay::ResumeGame},
      {"RestartGame", &PaneltyGamePlay::RestartGame},     {"BackToMain", &PaneltyGamePlay::BackToMain},
  };
  // Each step is registered twice, once for Invoke and once for outside calls. A new step that is
  // started through Invoke needs an entry in this table.
  for (auto [name, fn] : steps) {
    BindMethod(name, [this, fn] { (this->*fn)(); });
    ops::Bind(std::string("PaneltyGamePlay.") + name, [this, fn] { (this->*fn)(); }, this);
  }
}

void PaneltyGamePlay::Start() {
  const std::string& pf = CheckedEntry(Flags, PlayerTeamNumber, "flag_player_no");
  const std::string& of = CheckedEntry(Flags, O_PlayerTeamNumber, "flag_oplayer_no");
  for (eng::ui::Image* i : PlayerFlags)
    if (i) i->SetPicture(pf);
  for (eng::ui::Image* i : OpponentFlags)
    if (i) i->SetPicture(of);
  for (eng::ui::Text* t : PlayerNames)
    if (t) t->text = CheckedEntry(TeamNames, PlayerTeamNumber, "flag_player_no");
  for (eng::ui::Text* t : OpponentNames)
    if (t) t->text = CheckedEntry(TeamNames, O_PlayerTeamNumber, "flag_oplayer_no");
  // With no balls in the list the index check is skipped, since there is no valid index to give;
  // otherwise the loop below leaves exactly one ball on.
  const int ball = Balls.empty() ? 0 : CheckedIndex(GameValues::SelectedBall, int(Balls.size()), "SelectedBall");
  for (size_t i = 0; i < Balls.size(); ++i)
    if (Balls[i]) Balls[i]->SetActive(int(i) == ball);
  // The shoot-out's sounds play at the saved volumes.
  if (Sound_Manager* sm = Sound_Manager::instance) {
    sm->ChangeSound(GameValues::SoundVolume);
    sm->ChangeMusic(GameValues::MusicVolume);
  }
  // The order matters: the run-up tween starts from wherever the kicker stands, so he is placed
  // first.
  PlaceKicker();
  RunUp();
  adcalls::ShowBanner();
  adcalls::HideRectBanner();
}

// For a ball at x = 0, z = 0 the kicker starts at (-1, 0, -2), and RunUp brings him to (-0.4, 0,
// -0.7).
void PaneltyGamePlay::PlaceKicker() {
  if (!Kicker || !BallTrans) return;
  const Vec3 b = BallTrans->transform.position();
  Kicker->transform.SetPosition({b.x - 1, 0, b.z - 2});
  Kicker->transform.SetEulerAngles({0, 20, 0});  // angled run at the ball, facing the goal
}

// Moves the kicker up to the ball in 0.8 s while the kick clip plays, then stopAnimator freezes
// the clip in mid-motion until ResumeAnimator lets it go on.
void PaneltyGamePlay::RunUp() {
  if (PlayerClothChange) PlayerClothChange->SwitchCloth(true);
  if (!Kicker || !BallTrans) return;
  const Vec3 b = BallTrans->transform.position();
  if (PlayerAnimator) {
    PlayerAnimator->SetEnabled(true);
    // The animator was left disabled by the last run-up, so it is enabled above before the clip is
    // started from its beginning.
    PlayerAnimator->Play("Kick_1", 0, 0);
  }
  eng::Tween::MoveTo(Kicker, {b.x - 0.4f, 0, b.z - 0.7f}, 0.8f)
      .SetEase(eng::Ease::OutSine)
      .OnComplete([this] { stopAnimator(); });
}

void PaneltyGamePlay::stopAnimator() {
  if (PlayerAnimator) PlayerAnimator->SetEnabled(false);  // the figure waits just before the strike
}

void PaneltyGamePlay::ResumeAnimator() {
  if (PlayerAnimator) PlayerAnimator->SetEnabled(enabled());
}

void PaneltyGamePlay::WriteScores() {
  for (eng::ui::Text* t : PlayerScoreTexts)
    if (t) t->text = std::to_string(PlayerGoals);
  for (eng::ui::Text* t : OpponentScoreTexts)
    if (t) t->text = std::to_string(OpponentGoals);
}

// Records kick number index + 1 as 'o' for a goal or 'x' for a miss. The record is kept even when
// the scene has no image for that kick, because IconString reports from it.
void PaneltyGamePlay::SetIcon(bool player, int index, bool scored) {
  auto& icons = player ? PlayerGoalIcons : OpponentGoalIcons;
  auto& shown = player ? playerIcons_ : opponentIcons_;
  if (index < 0 || index >= kKicks) {
    eng::log::Warn("shoot-out: no icon for kick {} of the {}", index + 1, player ? "player" : "opponent");
    return;
  }
  shown[size_t(index)] = scored ? 'o' : 'x';
  if (size_t(index) < icons.size() && icons[size_t(index)]) {
    icons[size_t(index)]->SetPicture(scored ? GoalOnSprite : GoalOffSprite);
    icons[size_t(index)]->color = eng::Color::White();
  }
}

// Call this once per kick, after the try has been counted: the icon index is tries - 1, so with 0
// tries SetIcon only logs a warning. A goal is seen as a change since the last update: 2 goals
// against an old count of 1 marks 'o', and 1 against 1 marks 'x'.
void PaneltyGamePlay::UpdateGoalsUI() {
  WriteScores();
  if (isKickMode) {
    SetIcon(true, PlayerTries - 1, PlayerGoals != p_old_gol_count);
    // Remembers that this try already has its icon, which tells OnGoalCounted whether it must
    // correct it.
    playerIconsSet_ = PlayerTries;
  } else {
    SetIcon(false, OpponentTries - 1, OpponentGoals != o_old_gol_count);
    opponentIconsSet_ = OpponentTries;
  }
  p_old_gol_count = PlayerGoals;
  o_old_gol_count = OpponentGoals;
  // In a challenge every kick of either side is followed by a check, delayed so that the icon is
  // seen first.
  if (GameValues::isChallangeMode && !isGameOver && !isChallangeComplete) Invoke("ChallangeGameOver", 1.5f);
}

// Acts only if UpdateGoalsUI has already handled the current try; before that, the normal update
// will pick the goal up itself.
void PaneltyGamePlay::OnGoalCounted() {
  // A goal decided after its kick's icon was set: the icon and scores catch up now.
  if (isKickMode && PlayerTries > 0 && playerIconsSet_ == PlayerTries) {
    SetIcon(true, PlayerTries - 1, true);
    // Without this the late goal would be counted again: at 2 goals with the old count still 1, a
    // miss on the next kick would show as scored.
    p_old_gol_count = PlayerGoals;
    WriteScores();
  } else if (!isKickMode && OpponentTries > 0 && opponentIconsSet_ == OpponentTries) {
    SetIcon(false, OpponentTries - 1, true);
    o_old_gol_count = OpponentGoals;
    WriteScores();
  }
}

std::string PaneltyGamePlay::IconString(bool player) const {
  const auto& v = player ? playerIcons_ : opponentIcons_;
  return std::string(v.begin(), v.end());
}

// The kicker goes back to his mark at once, while the change of sides waits SwitchTime seconds.
void PaneltyGamePlay::SwitchMode() {
  Invoke("ChangeMode", SwitchTime);
  PlaceKicker();
}

void PaneltyGamePlay::ChangeMode() {
  // The game can end during the SwitchTime delay; the sides then stay as they are and no new steps
  // are queued.
  if (isGameOver) return;
  isKickMode = !isKickMode;
  if (isKickMode) {
    // Dressed before the camera switch, so the keeper's new kit takes the view's see-through look.
    if (KeeperClothChange) KeeperClothChange->SwitchCloth(false);
    if (PlayerClothChange) PlayerClothChange->SwitchCloth(true);
    if (_GKHFD) _GKHFD->OnToggle_BeGoalKeeper(false);
    if (_switchCamera) _switchCamera->OnToggle_BeGoalKeeper(false);
    if (_shootAIDebug) _shootAIDebug->onChange_TestForceGKAI(true);
    Invoke("PlayWistle", 1);
    RunUp();
    return;
  }
  if (KeeperClothChange) KeeperClothChange->SwitchCloth(true);
  if (PlayerClothChange) PlayerClothChange->SwitchCloth(false);
  if (_GKHFD) _GKHFD->OnToggle_BeGoalKeeper(true);
  if (_switchCamera) _switchCamera->OnToggle_BeGoalKeeper(true);
  if (_shootAIDebug) _shootAIDebug->onChange_TestForceGKAI(false);
  // Clothes, camera and keeper control have already changed by now; only the opponent's shot and
  // its lead-up are left out.
  if (isGoalOver) return;
  // The opponent's turn runs on these delays: whistle at 1 s, run at 2.5 s, shot at 3 s. Changing
  // one means checking the others, as the run must start before the ball leaves.
  Invoke("Shoot", 3);
  Invoke("PlayWistle", 1);
  if (PlayerAnimator) {
    PlayerAnimator->SetEnabled(true);
    PlayerAnimator->Play("Idle", 0, 0);
  }
  Invoke("AnimatePlayer", 2.5f);
}

void PaneltyGamePlay::Shoot() {
  if (_shootAIDebug) _shootAIDebug->OnClick_Shoot();
}

void PaneltyGamePlay::PlayWistle() {
  if (Sound_Manager* sm = Sound_Manager::instance) sm->MatchStartWhistle();
}

void PaneltyGamePlay::AnimatePlayer() {
  if (PlayerAnimator) {
    PlayerAnimator->SetBool("Kick", true);
    PlayerAnimator->Play("Run", 0);
  }
  if (Kicker && BallTrans) {
    const Vec3 b = BallTrans->transform.position();
    eng::Tween::MoveTo(Kicker, {b.x, 0, b.z}, 1);
  }
  // Clears the "Kick" flag 2 s after the run begins, so it is not still set when the next turn
  // starts.
  Invoke("ResetPlayer", 2);
}

void PaneltyGamePlay::ResetPlayer() {
  if (PlayerAnimator) PlayerAnimator->SetBool("Kick", false);
}

void PaneltyGamePlay::DoGameOver() { Invoke("GameOver", 1.5f); }

// Adds to the player's coins and to coinsPaid, the running total that WriteState reports. GameOver
// and ChallangeGameOver save after the payment.
void PaneltyGamePlay::Pay(int coins) {
  GameValues::AddCoins(coins);
  coinsPaid += coins;
}

// Does not guard against a second call, which would pay again. Callers must test outcomeShown_
// first, as GameOver and ChallangeGameOver do, including on the way through FailChallenge.
void PaneltyGamePlay::ShowOutcome(const std::string& text, int coins, bool win) {
  outcomeShown_ = true;
  result = text;
  if (GameOverScreen) {
    GameOverScreen->SetActive(true);
    // A kick pressed as the last kick ends must not press RESTART before the
    // player has seen the result.
    if (eng::Engine::Exists())
      if (auto* ui = eng::Engine::Get().FindModule<eng::ui::UiSystem>()) ui->HoldPresses(0.6f);
  }
  for (eng::GameObject* go : PlayScreen)
    if (go) go->SetActive(false);
  if (PauseScreen) PauseScreen->SetActive(false);
  if (GameOverResult) GameOverResult->text = text;
  if (XPReward) XPReward->text = "XP Reard: " + std::to_string(coins);
  // There are just two endings here: a draw is passed as not won, so it gets the fail effect, the
  // losing sound and no next button, though its own text and coins.
  if (eng::GameObject* fx = win ? WinEffect : FailEffect) fx->SetActive(true);
  if (!win && NextButton) NextButton->SetActive(false);
  if (Sound_Manager* sm = Sound_Manager::instance) {
    if (win) sm->PlayMatchWin();
    else sm->PlayMatchLose();
  }
  Pay(coins);
}

void PaneltyGamePlay::GameOver() {
  // The result is shown and paid once, and never over a challenge already decided.
  if (outcomeShown_ || isChallangeComplete) return;
  isGameOver = true;
  if (GameValues::isChallangeMode) {
    // A completed challenge has already returned above, so reaching the end of the kicks undecided
    // counts as failed, for example with 2 goals when 3 are required.
    FailChallenge();
  } else if (PlayerGoals > OpponentGoals) {
    ShowOutcome(CheckedEntry(TeamNames, PlayerTeamNumber, "flag_player_no") + " Won Penalty Match!", economy::kShootOutResult.won, true);
  } else if (PlayerGoals < OpponentGoals) {
    ShowOutcome(CheckedEntry(TeamNames, O_PlayerTeamNumber, "flag_oplayer_no") + " Won Penalty Match!", economy::kShootOutResult.lost, false);
  } else {
    ShowOutcome("Penalty Match Draw!", economy::kShootOutResult.drawn, false);
  }
  GameValues::Save();
}

void PaneltyGamePlay::FailChallenge() {
  isGameOver = true;
  isChallangeComplete = true;
  ShowOutcome("Challange Failed!", economy::kShootOutChallengeFailed, false);
}

// Runs after each kick's icon and often decides nothing. With 3 goals required, 2-1 plays on, 3-1
// completes the challenge and 1-2 fails it at once, even with kicks left. Completion is tested
// first, so 3-4 still counts as completed.
void PaneltyGamePlay::ChallangeGameOver() {
  if (isChallangeComplete || outcomeShown_) return;
  if (PlayerGoals == GameValues::GoalsRequired) {
    // Completing challenge 8 unlocks entry 9; from 9 upward there is no further entry to unlock.
    if (GameValues::ChallangeID <= 8) {
      const int next = CheckedIndex(GameValues::ChallangeID + 1, kChallengeCount, "ChallangeID");
      GameValues::ChallangeLockStatus[size_t(next)] = 1;
      GameValues::Save();
    }
    isGameOver = true;
    isChallangeComplete = true;
    ShowOutcome("Challange Completed", economy::kShootOutChallengeCompleted, true);
  } else if (PlayerGoals < OpponentGoals) {
    // A completion in this same check ends it: the failure never runs over it.
    FailChallenge();
  }
  GameValues::Save();
}

void PaneltyGamePlay::PauseGame() {
  if (PauseScreen) PauseScreen->SetActive(true);
  adcalls::ShowBanner();
  adcalls::ShowSequence(0);
  // Zero is also the sign of a paused game: KeyAim reads it to choose between ResumeGame and
  // PauseGame.
  eng::Time::timeScale = 0;
}

void PaneltyGamePlay::ResumeGame() {
  if (PauseScreen) PauseScreen->SetActive(false);
  eng::Time::timeScale = 1;
  adcalls::HideRectBanner();
}

void PaneltyGamePlay::LoadScene(int index) { LoadingManager::LoadThrough(LoadingScreen, index); }

void PaneltyGamePlay::RestartGame() { LoadScene(3); }

void PaneltyGamePlay::BackToMain() {
  // The time scale is global and outlives this scene, so it is restored before leaving from the
  // pause window.
  eng::Time::timeScale = 1;
  LoadScene(1);
}

void PaneltyGamePlay::WriteState(nlohmann::json& out) const {
  out["PlayerTries"] = PlayerTries;
  out["PlayerGoals"] = PlayerGoals;
  out["OpponentTries"] = OpponentTries;
  out["OpponentGoals"] = OpponentGoals;
  // The sum of both sides' tries, so a full shoot-out of five kicks each reads 10.
  out["tries"] = PlayerTries + OpponentTries;
  out["isKickMode"] = isKickMode;
  out["isGameOver"] = isGameOver;
  out["isChallangeComplete"] = isChallangeComplete;
  out["playerIcons"] = IconString(true);
  out["opponentIcons"] = IconString(false);
  out["result"] = result;
  out["reward"] = XPReward ? XPReward->text : "";
  out["coinsPaid"] = coinsPaid;
  // Reads the screen object itself and not outcomeShown_, so it stays false when the scene has no
  // result screen.
  out["resultShown"] = GameOverScreen && GameOverScreen->activeSelf();
  out["PlayerTeamNumber"] = PlayerTeamNumber;
  out["O_PlayerTeamNumber"] = O_PlayerTeamNumber;
}

}  // namespace game

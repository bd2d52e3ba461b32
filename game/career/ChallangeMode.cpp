/*
 * Turns the stored lock states into what the list shows, and a chosen entry into the GameValues
 * fields that decide what is launched. Select passes its checks before it writes anything, and
 * LaunchFor then reads back the flags it set. ApplyLocks only reads the stored states, so it can
 * run again each time the list is shown.
 */
#include "game/career/ChallangeMode.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/GameValues.h"

namespace game {

namespace {
constexpr Challange M(int goals) { return {true, false, goals}; }
constexpr Challange P(int goals) { return {false, true, goals}; }
}  // namespace

// The position in this table is the challenge id, also used by ChallangeLockStatus and
// ChallangeID: id 0 is a match with 1 goal, id 1 a shoot-out with 3. Reordering entries would
// change what a stored id means.
const std::array<Challange, 10> ChallangeMode::kChallanges{
    {M(1), P(3), M(2), P(4), M(3), P(5), M(4), M(5), M(6), M(7)}};

std::string ChallangeMode::Describe(const Challange& c) {
  const std::string n = std::to_string(c.GoalsRequired);
  if (c.isMatchMode)
    return "Score " + n + (c.GoalsRequired == 1 ? " goal" : " goals") +
           " in a match before the opponent takes the lead";
  if (c.isPaneltyMode) return "Score " + n + " penalties in a shoot-out";
  return "Score " + n;
}

bool ChallangeMode::IsOpen(int id) {
  // The range test comes first because it guards the array access.
  return id >= 0 && id < kChallengeCount && GameValues::ChallangeLockStatus[size_t(id)] == 1;
}

bool ChallangeMode::Select(int id) {
  if (id < 0 || id >= kChallengeCount) {
    eng::log::Warn("there is no challenge {}", id);
    return false;
  }
  if (!IsOpen(id)) {
    eng::log::Warn("challenge {} is locked", id);
    return false;
  }
  const Challange& c = kChallanges[size_t(id)];
  GameValues::ChallangeID = id;
  GameValues::isChallangeMode = true;
  // Both flags are written each time, so picking a match after a shoot-out leaves no old flag
  // behind for LaunchFor to find.
  if (c.isMatchMode) {
    GameValues::MatchChallange = true;
    GameValues::PaneltyChallange = false;
  } else if (c.isPaneltyMode) {
    GameValues::MatchChallange = false;
    GameValues::PaneltyChallange = true;
  }
  GameValues::GoalsRequired = c.GoalsRequired;
  eng::log::Info("challenge {} selected: {}", id, Describe(c));
  return true;
}

// ChallangeID keeps its last value, so it says nothing about whether a challenge is active;
// isChallangeMode does.
void ChallangeMode::Cancel() {
  GameValues::isChallangeMode = GameValues::MatchChallange = GameValues::PaneltyChallange = false;
  GameValues::GoalsRequired = 0;
}

ChallangeMode::Launch ChallangeMode::LaunchFor() {
  // The mode flags alone decide here, so after Cancel the answer is None.
  if (GameValues::PaneltyChallange) return Launch::Shootout;
  if (GameValues::MatchChallange) return Launch::Match;
  return Launch::None;
}

void ChallangeMode::Start() { ApplyLocks(); }
void ChallangeMode::OnEnable() { ApplyLocks(); }

void ChallangeMode::ApplyLocks() {
  // The keys and a controller start on the newest open challenge: the one the player is at.
  size_t newest = 0;
  // Entries run in rising order, so the last open one wins: with ids 0, 1 and 2 open, newest ends
  // at 2. With none open it stays 0.
  for (size_t i = 0; i < ChallangeButtons.size() && i < size_t(kChallengeCount); ++i) {
    const bool open = IsOpen(int(i));
    if (i < Locks.size() && Locks[i]) Locks[i]->SetActive(!open);
    if (ChallangeButtons[i]) ChallangeButtons[i]->interactable = open;
    if (open) newest = i;
  }
  // A second pass is needed because newest is known only after the first; it also takes the focus
  // mark off the button that held it before.
  for (size_t i = 0; i < ChallangeButtons.size(); ++i)
    if (ChallangeButtons[i]) ChallangeButtons[i]->preferFocus = i == newest;
  // These texts come from the component's own copy, while Select takes its goals from kChallanges,
  // so the two have to agree.
  for (size_t i = 0; i < Descriptions.size() && i < Challanges.size(); ++i)
    if (Descriptions[i]) Descriptions[i]->text = Describe(Challanges[i]);
}

void ChallangeMode::WriteState(nlohmann::json& out) const {
  nlohmann::json list = nlohmann::json::array();
  for (size_t i = 0; i < Challanges.size(); ++i)
    list.push_back({{"open", IsOpen(int(i))},
                    {"match", Challanges[i].isMatchMode},
                    {"goals", Challanges[i].GoalsRequired},
                    {"description", Describe(Challanges[i])}});
  out["challenges"] = list;
  out["ChallangeID"] = GameValues::ChallangeID;
  out["isChallangeMode"] = GameValues::isChallangeMode;
  out["MatchChallange"] = GameValues::MatchChallange;
  out["PaneltyChallange"] = GameValues::PaneltyChallange;
  out["GoalsRequired"] = GameValues::GoalsRequired;
}

}  // namespace game

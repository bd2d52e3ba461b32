#pragma once
// ChallangeMode: the challenge list of the main menu. Ten challenges form a
// chain, each a goal target in a full match (score the goals before the
// opponent leads) or in the shoot-out (score that many penalties); completing
// one opens the next. The list shows a lock over every challenge not yet open
// and its description under each.
//
// The selection lives in the unstored challenge fields of GameValues until the
// match is over: Select sets them, Cancel clears them, and the match engines
// check the target against them.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace game {

struct Challange {
  bool isMatchMode = false;
  bool isPaneltyMode = false;
  int GoalsRequired = 1;
};

class ChallangeMode : public eng::Component {
 public:
  // The chain, rising: match 1, shoot-out 3, match 2, shoot-out 4, match 3,
  // shoot-out 5, then matches of 4 to 7 goals. A shoot-out has five kicks, so
  // its targets stop at 5.
  static const std::array<Challange, 10> kChallanges;

  std::array<Challange, 10> Challanges = kChallanges;
  std::vector<eng::GameObject*> Locks;
  std::vector<eng::ui::Text*> Descriptions;
  std::vector<eng::ui::Button*> ChallangeButtons;

  void Start() override;
  void OnEnable() override;
  // Locks and buttons from the stored chain (shown again whenever the list opens).
  void ApplyLocks();

  static std::string Describe(const Challange& c);
  // Open: entry id of ChallangeLockStatus is 1 (an id outside 0..9 is never open).
  static bool IsOpen(int id);
  // Makes challenge `id` the one to play; refuses (false, logged) a locked or unknown one.
  static bool Select(int id);
  static void Cancel();
  enum class Launch { None, Match, Shootout };
  // What the selected challenge launches.
  static Launch LaunchFor();

  const char* StateName() const override { return "ChallangeMode"; }
  void WriteState(nlohmann::json& out) const override;
};

}  // namespace game

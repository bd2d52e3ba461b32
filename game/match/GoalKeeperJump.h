#pragma once
// Keeper dive zones in front of each goal. A ball entering a zone against the
// keeper's facing, faster than 5 m/s and not held, starts the save named by
// the zone's own tag, and flies the keeper camera along its path in slow time.
//
//  GoalKeeperJump       high and side saves: tags "GoalKeeper_Jump_Left",
//                       "GoalKeeper_Jump_Right", "Jump_up", "jump_high".
//  GoalKeeperJump_Down  low saves: tags "GoalKeeper_Jump_Left",
//                       "GoalKeeper_Jump_Right", "Jump_down".
#include <string>

#include "engine/core/Component.h"
#include "game/match/MatchTypes.h"

namespace eng {
class GameObject;
}

namespace game {

class GoalKeeper_Script;

struct DiveRow {
  const char* zoneTag;
  const char* animation;
  GoalKeeper_State state;
  float saveWindow;  // seconds of game time the save stays in progress
};

class GoalKeeperJumpBase : public eng::Component {
 public:
  GoalKeeper_Script* goalKeeper = nullptr;       // scene-set
  eng::GameObject* camera_goalkeeper = nullptr;  // scene-set
  void OnTriggerEnter(eng::Collider* other) override;
  // The save for a zone tag, or null when this kind of zone has none.
  virtual const DiveRow* RowFor(const std::string& tag) const = 0;
  int saves = 0;
};

class GoalKeeperJump : public GoalKeeperJumpBase {
 public:
  const DiveRow* RowFor(const std::string& tag) const override;
};

class GoalKeeperJump_Down : public GoalKeeperJumpBase {
 public:
  const DiveRow* RowFor(const std::string& tag) const override;
};

}  // namespace game

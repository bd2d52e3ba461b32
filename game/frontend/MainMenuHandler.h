#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

// MainMenuHandler: hides the mode locks as the player climbs the shoot-out
// levels (free modes from level 2, the tournament from level 3) and opens the
// mode panel once when a shoot-out level was just completed.
class MainMenuHandler : public eng::Component {
 public:
  std::vector<eng::GameObject*> FreeModeLock;    // scene-set
  std::vector<eng::GameObject*> TournamentLock;  // scene-set
  eng::GameObject* ModePanal = nullptr;          // scene-set
  void Start() override;
};

}  // namespace game

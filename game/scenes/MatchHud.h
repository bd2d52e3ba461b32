#pragma once
// The match scene's screens: the heads-up scoreboard and clock, the pause
// window, the half-time and end panels, the replay overlay, the goal banner,
// the shot-power bar and the on-screen controls.
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

class Sphere;

struct MatchHud {
  eng::GameObject* canvas = nullptr;
  eng::GameObject* hud = nullptr;             // scoreboard, clock, pause button
  eng::GameObject* halfTimePanel = nullptr;
  eng::GameObject* halfTimeEffect = nullptr;
  eng::GameObject* endPanel = nullptr;
  eng::GameObject* goalBanner = nullptr;
  eng::GameObject* screenTransition = nullptr;
  eng::GameObject* goalViewSkip = nullptr;      // the goal view's skip button
  std::vector<eng::GameObject*> controls;      // hidden during replays
  std::vector<eng::GameObject*> replayOverlay; // shown only during replays
};

MatchHud BuildMatchHud(int userTeam, int computerTeam, Sphere* sphere);

}  // namespace game

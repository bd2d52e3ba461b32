#pragma once
// CutSceneTimeline: the length of a cut-scene. The cut-scene's moving parts
// (the camera flight, the teams walking out) run on their own components; this
// says how long the whole piece lasts and how far it has played.
#include "engine/core/Component.h"

namespace game {

class CutSceneTimeline : public eng::Component {
 public:
  float duration = 6;  // scene-set, seconds of game time
  double startedAt = -1;
  void Start() override;
  float elapsed() const;
};

}  // namespace game

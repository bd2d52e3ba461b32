/*
 * Stateless helpers over an Animator that accept a null one, so a figure without an animator plays
 * nothing, is never "playing" and reports progress 0.
 */
#include "game/match/FigureAnimation.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "game/matchflow/ReplayPlayer.h"
#include "game/matchflow/ReplayRecord.h"

namespace game::figure {

bool ZonesRecording(const Recorder* zone1, const Recorder* zone2) {
  return (zone1 && zone1->isRecording) || (zone2 && zone2->isRecording);
}

void Play(eng::Animator* animator, ReplayRecord* record, const Recorder* zone1, const Recorder* zone2,
          const std::string& name) {
  if (!animator) return;
  animator->Play(name);
  // Outside a recording the record keeps its previous state name.
  if (record && ZonesRecording(zone1, zone2)) record->stateName = name;
}

bool IsPlaying(const eng::Animator* animator, const std::string& name) {
  return animator && animator->CurrentStateName() == name;
}

float Progress(const eng::Animator* animator) {
  if (!animator) return 0;
  float t = animator->CurrentNormalizedTime();
  // A normalised time of 2.75, the third pass of a loop, gives 0.75; exactly 1.0 gives 0.
  return t - std::floor(t);
}

}  // namespace game::figure

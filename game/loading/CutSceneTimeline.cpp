/*
 * Stamps the game clock at Start; while startedAt is still negative, elapsed() reports 0.
 */
#include "game/loading/CutSceneTimeline.h"

#include "engine/core/Time.h"

namespace game {

void CutSceneTimeline::Start() { startedAt = eng::Time::time; }

float CutSceneTimeline::elapsed() const { return startedAt < 0 ? 0 : float(eng::Time::time - startedAt); }

}  // namespace game

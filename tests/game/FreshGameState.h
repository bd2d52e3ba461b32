#pragma once
// The process-wide state a game test starts from, before it installs the game:
// errors only in the log, the match's statics cleared, no bot, normal time, a
// seeded generator, an empty in-memory store and the saved record at its
// first-run values. Each scene's fixture then writes the keys of its own mode.
#include <cstdint>

#include "engine/automation/Autoplay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/match/MatchStatics.h"
#include "game/state/GameValues.h"

namespace gametest {

inline void FreshGameState(uint64_t seed) {
  eng::log::SetConsoleLevel(eng::log::Level::Error);
  game::ResetMatchStatics();
  eng::Autoplay::Set(false);
  eng::Time::timeScale = 1;
  eng::Random::InitState(seed);
  eng::PlayerPrefs::OpenInMemory();
  game::GameValues::ResetToInitial();
}

}  // namespace gametest

/*
 * Ties resource paths to the functions that synthesise their clips. A constant table pairs each
 * path with a maker, and registration hands those pairs and then the aliases to the audio engine.
 * No sound is made here, because the makers are passed on as pointers and not called.
 */
#include "game/assets/sound/SoundKit.h"

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "game/assets/sound/Crowd.h"
#include "game/assets/sound/Impacts.h"
#include "game/assets/sound/Interface.h"
#include "game/assets/sound/Music.h"
#include "game/assets/sound/Whistle.h"

namespace game {
namespace {

// The maker takes no arguments, so each clip's seed and settings live inside its own function.
struct Maker {
  std::string_view path;
  eng::AudioClip (*make)();
};

constexpr Maker kMakers[] = {
    {"Sound/whistle_start", sound::MakeWhistleStart},
    {"Sound/whistle_half", sound::MakeWhistleHalf},
    {"Sound/whistle_full", sound::MakeWhistleFull},
    {"Sound/shoot", sound::MakeShoot},
    {"Sound/kick", sound::MakeKick},
    {"Sound/pass", sound::MakePass},
    {"Sound/catch", sound::MakeCatch},
    {"Sound/post", sound::MakePost},
    {"Sound/net", sound::MakeNet},
    {"Sound/wall", sound::MakeWall},
    {"Sound/BG_crowd", sound::MakeCrowdAmbience},
    {"Sound/goal", sound::MakeGoalCheer},
    {"Sound/disappointment", sound::MakeDisappointment},
    {"Sound/click", sound::MakeClick},
    {"Sound/dialog", sound::MakeDialog},
    {"Sound/unlock", sound::MakeUnlock},
    {"Sound/win", sound::MakeWinJingle},
    {"Sound/lose", sound::MakeLoseJingle},
    {"Sound/menu_music", sound::MakeMenuMusic},
    {"Sound/menu_fast", sound::MakeMenuFast},
    {"Sound/ball_hit_goal_signal", sound::MakeGoalSignal},
    {"Sound/ball_hit_goal_extra_signal", sound::MakeGoalSignalExtra},
};
// Only the counts are compared, so the paths themselves must be kept the same in both lists.
static_assert(std::size(kMakers) == kSoundKitPaths.size(), "every kit path needs a maker");

}  // namespace

void RegisterSoundKit() {
  // Lives for the whole run, which makes repeated calls return at once.
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (const Maker& m : kMakers) eng::audio::RegisterClip(std::string(m.path), m.make);
  for (auto [alias, target] : kSoundKitAliases) eng::audio::RegisterClipAlias(alias, target);
}

}  // namespace game

/*
 * Binds each kit path to the function that synthesises its clip and hands the whole table to
 * eng::audio. RegisterSoundKit passes on the makers as function pointers with their channel and
 * frame counts, calling none of them itself, then adds the alias names. SoundKitClips shows the
 * same table to callers, so what is registered and what is listed can't differ.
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

// Path, maker, channels, frames. A maker changed to make another length needs
// its frames here too (the sound kit's tests say which).
constexpr SoundKitClip kMakers[] = {
    {"Sound/whistle_start", sound::MakeWhistleStart, 2, 105840},
    {"Sound/whistle_half", sound::MakeWhistleHalf, 2, 123480},
    {"Sound/whistle_full", sound::MakeWhistleFull, 2, 160965},
    {"Sound/shoot", sound::MakeShoot, 2, 26460},
    {"Sound/kick", sound::MakeKick, 2, 19845},
    {"Sound/pass", sound::MakePass, 2, 13230},
    {"Sound/catch", sound::MakeCatch, 2, 19845},
    {"Sound/post", sound::MakePost, 2, 105840},
    {"Sound/net", sound::MakeNet, 2, 44100},
    {"Sound/wall", sound::MakeWall, 2, 22050},
    {"Sound/BG_crowd", sound::MakeCrowdAmbience, 2, 396900},
    {"Sound/goal", sound::MakeGoalCheer, 2, 273420},
    {"Sound/disappointment", sound::MakeDisappointment, 2, 123480},
    {"Sound/click", sound::MakeClick, 1, 2646},
    {"Sound/dialog", sound::MakeDialog, 2, 44100},
    {"Sound/unlock", sound::MakeUnlock, 2, 66150},
    {"Sound/win", sound::MakeWinJingle, 2, 105840},
    {"Sound/lose", sound::MakeLoseJingle, 2, 110250},
    {"Sound/menu_music", sound::MakeMenuMusic, 2, 705600},
    {"Sound/menu_fast", sound::MakeMenuFast, 2, 352800},
    {"Sound/ball_hit_goal_signal", sound::MakeGoalSignal, 2, 48510},
    {"Sound/ball_hit_goal_extra_signal", sound::MakeGoalSignalExtra, 2, 70560},
};
// Compares counts only, 22 on each side: spelling and order must be kept in step with
// kSoundKitPaths by hand.
static_assert(std::size(kMakers) == kSoundKitPaths.size(), "every kit path needs a maker");

}  // namespace

// kMakers has static storage, so the span stays valid for the whole run.
std::span<const SoundKitClip> SoundKitClips() { return kMakers; }

void RegisterSoundKit() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (const SoundKitClip& m : kMakers) eng::audio::RegisterClip(std::string(m.path), m.make, m.channels, m.frames);
  // Comes after the clips, so each alias's target, such as "Sound/catch" for
  // "Sound/goalkeeper_catch", is already registered.
  for (auto [alias, target] : kSoundKitAliases) eng::audio::RegisterClipAlias(alias, target);
}

}  // namespace game

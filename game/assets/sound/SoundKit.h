#pragma once
// The game's sound kit: every clip the game plays, made in code and found by
// resource path through eng::audio::LoadClip ("Sound/shoot"). Each clip's
// shape (channels, length in frames) is written beside its maker, so a load
// costs nothing: the clip is synthesised (a few milliseconds to a few tens,
// the same on every run) when it is first heard, or at load while something
// listens to the mix.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

namespace eng {
class AudioClip;
}

namespace game {

// Every path the kit makes.
inline constexpr std::array<const char*, 22> kSoundKitPaths = {
    "Sound/whistle_start", "Sound/whistle_half", "Sound/whistle_full",   // referee
    "Sound/shoot", "Sound/kick", "Sound/pass", "Sound/catch",             // ball and boots, gloves
    "Sound/post", "Sound/net", "Sound/wall",                              // ball against the goal and wall
    "Sound/BG_crowd", "Sound/goal", "Sound/disappointment",               // crowd
    "Sound/click", "Sound/dialog", "Sound/unlock",                        // menus
    "Sound/win", "Sound/lose", "Sound/menu_music", "Sound/menu_fast",     // music
    "Sound/ball_hit_goal_signal", "Sound/ball_hit_goal_extra_signal",     // shoot-out goal signals
};

// The clips that loop (they join without a seam).
inline constexpr std::array<const char*, 3> kSoundKitLoops = {"Sound/BG_crowd", "Sound/menu_music", "Sound/menu_fast"};

// Further names the penalty shoot-out's sound catalogue uses, each the same clip as a kit path.
inline constexpr std::array<std::pair<const char*, const char*>, 10> kSoundKitAliases = {{
    {"Sound/goalkeeper_catch", "Sound/catch"},
    {"Sound/whistle", "Sound/whistle_start"},
    {"Sound/crowd_goal", "Sound/goal"},
    {"Sound/crowd_out", "Sound/disappointment"},
    {"Sound/button", "Sound/click"},
    {"Sound/ball_hit_bar", "Sound/post"},
    {"Sound/ball_hit_net", "Sound/net"},
    {"Sound/ball_hit_player_wall", "Sound/wall"},
    {"Sound/BG_Football_Menu", "Sound/menu_music"},
    {"Sound/BG_Football_Fast", "Sound/menu_fast"},
}};

// A kit clip: its path, its maker and the shape the maker makes.
struct SoundKitClip {
  std::string_view path;
  eng::AudioClip (*make)();
  int channels;
  size_t frames;
};
// One per kit path, in the order of kSoundKitPaths.
std::span<const SoundKitClip> SoundKitClips();

// Registers a maker for every path and alias above; calling it again does nothing.
void RegisterSoundKit();

}  // namespace game

#pragma once
// The autoplay switch: the game installs a bot that plays the user's side
// through the same virtual controls a person uses. Until it does, turning
// autoplay on changes nothing.
#include "engine/core/Notification.h"

namespace eng {

struct Autoplay {
  static inline bool on = false;
  // A demo (the game started with --autoplay): the bot also presses on through
  // the half-time and end panels, so the game plays on by itself. A script
  // that turns autoplay on leaves those panels to the script.
  static inline bool demo = false;
  static inline Notification<bool> changed;
  static void Set(bool value) {
    on = value;
    changed.Raise(value);
  }
};

}  // namespace eng

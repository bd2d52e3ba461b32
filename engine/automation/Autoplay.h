#pragma once
// The autoplay switch: the game installs a bot that plays the user's side
// through the same virtual controls a person uses. Until it does, turning
// autoplay on changes nothing.
#include "engine/core/Notification.h"

namespace eng {

struct Autoplay {
  static inline bool on = false;
  static inline Notification<bool> changed;
  static void Set(bool value) {
    on = value;
    changed.Raise(value);
  }
};

}  // namespace eng

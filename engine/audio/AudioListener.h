#pragma once
// The ears of the scene. All sound is heard flat (no positions), so the
// component only marks where a camera listens; what matters are the two
// global switches: `volume` scales the whole mix, `pause` holds every source
// where it is (nothing advances and nothing sounds until it is cleared).
#include "engine/core/Component.h"

namespace eng {

class AudioListener : public Component {
 public:
  static inline float volume = 1;   // linear gain of the whole mix
  static inline bool pause = false;
};

}  // namespace eng

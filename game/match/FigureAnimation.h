#pragma once
// The animation steps every match figure shares (field players, keepers, the
// referee): play a state and, while a goal may be recorded, note it for the
// replay; ask what plays; and how far through its current state it is.
#include <string>

namespace eng {
class Animator;
}

namespace game {

class ReplayRecord;
class Recorder;

namespace figure {

// True while either ball recording zone is recording.
bool ZonesRecording(const Recorder* zone1, const Recorder* zone2);
// Plays `name`; the replay record keeps it while a zone records.
void Play(eng::Animator* animator, ReplayRecord* record, const Recorder* zone1, const Recorder* zone2,
          const std::string& name);
bool IsPlaying(const eng::Animator* animator, const std::string& name);
// The progress through the current state, 0..1: the fractional part of its
// normalised time (a looping state starts again at 0). 0 without an animator.
float Progress(const eng::Animator* animator);

}  // namespace figure
}  // namespace game

#pragma once
// Writing the game's audio mix to a WAV file (headless runs: --audio-out).
#include <string>

namespace eng::audio {

// Starts recording everything mixed from now on; the file is finished at StopCapture or exit.
bool StartCapture(const std::string& wavPath);
void StopCapture();

}  // namespace eng::audio

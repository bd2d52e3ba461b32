#pragma once
// The text every loading bar shows beside its fill: the fill as a whole
// percentage (truncated, never rounded up) followed by "%".
#include <string>

namespace game {

std::string PercentText(float fill);
// Reads the primary pointer's release this frame: the mouse button or the first
// touch; never a press that began on a full-screen ad.
bool PrimaryPointerReleased();

}  // namespace game

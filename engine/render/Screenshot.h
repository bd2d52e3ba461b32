#pragma once
// Draws the current frame off-screen (or reads back the window) and writes a PNG.
#include <string>

namespace eng::render {

// False with `error` filled when there is no renderer or the file can't be written.
bool CaptureScreenshot(const std::string& pngPath, std::string& error);

}  // namespace eng::render

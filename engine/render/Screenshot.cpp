/*
 * Draws a frame off-screen through the current GraphicsDevice, reads its pixels back and writes
 * them as a PNG, stopping at the first step that fails.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"

namespace eng::render {

bool CaptureScreenshot(const std::string& pngPath, std::string& error) {
  GraphicsDevice* device = GraphicsDevice::Current();
  if (!device) {
    error = "no renderer: the graphics device was never opened";
    log::Error("screenshot '{}': {}", pngPath, error);
    return false;
  }
  Image img;
  if (!device->DrawOffscreen(&error) || !device->ReadPixels(img)) {
    // ReadPixels is not given the error string, so a failed read-back gets its text here.
    if (error.empty()) error = "the frame could not be read back";
    log::Error("screenshot '{}': {}", pngPath, error);
    return false;
  }
  if (!img.WritePng(pngPath)) {
    error = "could not write " + pngPath;
    return false;
  }
  return true;
}

}  // namespace eng::render

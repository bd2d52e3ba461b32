#pragma once
// The game window and its GL context, or, headless, a GL context with no
// window on screen that draws into an off-screen frame of Screen::width x
// Screen::height.
//
// Windowed: an SDL2 window (landscape, resizable, title "Soccer", vsync),
// OpenGL 3.3 core. Each frame's BeginFrame (Window row) polls SDL events and
// raises Application::platformEvent for every one (input reads keys, mouse,
// touches from there); it handles these itself: window close ->
// Application::Quit(); focus lost or minimised -> Application::RaisePause(true),
// focus back or restored -> RaisePause(false); resize -> Screen::width/height;
// F11 -> full screen on/off. The frame is drawn in the engine's Render phase:
// this device binds the window, the Renderer draws the cameras, the UI
// submits its quads, the OverlayPass draws them and presents: the rows Window,
// Scene, UiDrawing and Overlay of the module table, in that order.
//
// Headless: nothing is drawn during frames. The context (SDL's offscreen video
// driver, which gives GL through EGL; raw EGL surfaceless when that fails) is
// made the first time something needs it: a screen capture or a benchmark
// calling DrawOffscreen(). A capture runs every module's Render hook in Order
// into the off-screen frame and reads it back, windowed or not, so both show
// the same pixels.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"

struct SDL_Window;

namespace eng {

class GraphicsDevice : public Module {
 public:
  GraphicsDevice();
  ~GraphicsDevice() override;
  ModuleSlot Slot() const override { return ModuleSlot::Window; }

  // Opens the window (headless = false; sets Engine::headless and
  // Application::isHeadless to false) or prepares the off-screen context
  // (made on first use). Also creates the Renderer and OverlayPass modules and
  // installs the screen-capture handler. False (logged) when no window or GL
  // context could be made; headless failure shows at the first capture.
  static bool Open(bool headless);
  static GraphicsDevice* Current();  // null before Open

  // Which way a headless context is made (tests compare the two).
  enum class Backend { Auto, SdlOffscreen, EglSurfaceless };
  static inline Backend headlessBackend = Backend::Auto;

  bool headless() const { return headless_; }
  bool hasContext() const { return context_ != nullptr || egl_ != nullptr; }
  // Makes the context current, creating the headless one if needed.
  bool MakeCurrent();
  // Draws the frame into the off-screen frame: every module's Render hook, in Order.
  bool DrawOffscreen(std::string* error = nullptr);
  // Reads the off-screen frame (row 0 at the top, alpha 255) after DrawOffscreen.
  bool ReadPixels(Image& out);
  // Waits until the GPU has finished drawing (benchmarks).
  void Finish();
  // True while DrawOffscreen runs the Render hooks (nothing is presented then).
  bool capturing() const { return capturing_; }
  // Windowed: shows the drawn frame. Called by the OverlayPass.
  void Present();
  void SetFullScreen(bool on);
  SDL_Window* window() const { return window_; }
  // The GL driver's own description ("4.5 (Core Profile) Mesa ..., llvmpipe").
  std::string description() const;

  void BeginFrame() override;
  void Render() override;

 private:
  bool OpenWindow();
  bool CreateHeadless(std::string& error);
  bool CreateSdlOffscreen(std::string& error);
  bool CreateEgl(std::string& error);
  bool EnsureFrame(int w, int h);
  void Close();

  bool headless_ = true;
  bool opened_ = false;
  bool capturing_ = false;
  bool triedHeadless_ = false;
  std::string headlessError_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool sdlVideo_ = false;
  struct Egl;
  std::unique_ptr<Egl> egl_;
  unsigned generation_ = 0;
  unsigned fbo_ = 0, colorRb_ = 0, depthRb_ = 0;
  int fboW_ = 0, fboH_ = 0;
};

}  // namespace eng

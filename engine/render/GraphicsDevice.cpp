/*
 * Owns the GL context and what the engine draws into: a window, or a framebuffer object when
 * headless. Open with a window makes the context at once, while headless puts it off until
 * MakeCurrent is first asked for one. In a frame, BeginFrame pumps window events, Render binds the
 * target that later drawing lands in, and Present swaps. DrawOffscreen runs the same Render hooks
 * into the framebuffer object, and ReadPixels then copies it out. generation_ is compared with the
 * gl layer's generation to tell whether this device's context is the current one.
 */
#include "engine/render/GraphicsDevice.h"

#include <SDL2/SDL.h>
#include <epoxy/egl.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/internal/Gl.h"

namespace eng {

// Plain handles with no destructor: Close, or the failing branch in CreateEgl, has to release
// them. There is no surface to keep, since the context is bound with EGL_NO_SURFACE.
struct GraphicsDevice::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
};

namespace {
// SDL reads these attributes when a window and its context are created, so this has to run after
// video starts and before SDL_CreateWindow.
void RequestCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Takes the size in pixels, not window units: on a high-DPI display at scale 2, a 1280x720 window
// gives 2560x1440. A zero size is ignored, so Screen keeps its last usable value.
void SyncScreenToWindow(SDL_Window* w) {
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(w, &dw, &dh);
  if (dw > 0 && dh > 0) {
    Screen::width = dw;
    Screen::height = dh;
  }
}
}  // namespace

GraphicsDevice::GraphicsDevice() = default;

GraphicsDevice::~GraphicsDevice() {
  Close();
  Platform::SetCaptureHandler({});
}

// Null when there is no engine, no device module or no opened device. A device returned here may
// still have no GL context, because headless opening does not create one.
GraphicsDevice* GraphicsDevice::Current() {
  if (!Engine::Exists()) return nullptr;
  auto* d = Engine::Get().FindModule<GraphicsDevice>();
  return d && d->opened_ ? d : nullptr;
}

// Opening again in the same mode keeps the existing window; changing mode closes the old context
// first. Headless success only means the mode is set: a missing GL driver shows up later, at the
// first MakeCurrent.
bool GraphicsDevice::Open(bool headless) {
  Engine& engine = Engine::Get();
  // The drawing modules come from the module installer; a device opened on its
  // own (the drawing tests) still gets the passes it presents.
  GraphicsDevice& d = engine.GetModule<GraphicsDevice>();
  engine.GetModule<Renderer>();
  engine.GetModule<OverlayPass>();
  Platform::SetCaptureHandler(
      [](const std::string& path, std::string& error) { return render::CaptureScreenshot(path, error); });
  if (d.opened_ && d.headless_ != headless) d.Close();
  d.headless_ = headless;
  d.opened_ = true;
  engine.headless = headless;
  Application::isHeadless = headless;
  if (headless) return true;
  if (d.window_) return true;
  return d.OpenWindow();
}

bool GraphicsDevice::OpenWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error("window: SDL video could not start: {}", SDL_GetError());
    return false;
  }
  // Recorded straight after the start, so that Close in the failure branches below gives the video
  // subsystem back.
  sdlVideo_ = true;
  // With no display SDL may settle for a driver that shows nothing; a window
  // nobody can see would still run flat out, so refuse it (--headless draws off-screen).
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    log::Error("window: no display to show it on (SDL's '{}' video driver draws nothing)", driver);
    Close();
    return false;
  }
  RequestCoreContext();
  // The game is landscape: a portrait size is turned round.
  int w = std::max(Screen::width, Screen::height), h = std::min(Screen::width, Screen::height);
  // Catches a size that was never set: 0x720 becomes w = 720, h = 0 above, and so falls back to
  // 1280x720.
  if (w <= 0 || h <= 0) w = 1280, h = 720;
  window_ = SDL_CreateWindow("Soccer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    log::Error("window: could not be opened: {}", SDL_GetError());
    Close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    log::Error("window: no OpenGL 3.3 core context: {}", SDL_GetError());
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  // Must come before description() below, which answers "no context" while the generations differ.
  generation_ = gl::NewGeneration();
  if (SDL_GL_SetSwapInterval(1) != 0) log::Info("window: vsync unavailable: {}", SDL_GetError());
  // The window may not have got the size asked for, so Screen is set from the real drawable.
  SyncScreenToWindow(window_);
  float ddpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    Screen::dpi = ddpi;
  if (Platform::keepScreenAwake())
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
  log::Info("window: {}x{}, {}", Screen::width, Screen::height, description());
  return true;
}

// Tries SDL first and EGL second, unless headlessBackend names one of them, which rules the other
// out. The error lists the reason for each attempt that failed.
bool GraphicsDevice::CreateHeadless(std::string& error) {
  std::string sdlError, eglError;
  if (headlessBackend != Backend::EglSurfaceless && CreateSdlOffscreen(sdlError)) return true;
  if (headlessBackend != Backend::SdlOffscreen && CreateEgl(eglError)) return true;
  error = "no off-screen GL context";
  if (!sdlError.empty()) error += " (SDL offscreen: " + sdlError + ")";
  if (!eglError.empty()) error += " (EGL surfaceless: " + eglError + ")";
  return false;
}

// SDL runs one video driver per process, so this works only if video is not started yet or already
// runs "offscreen".
bool GraphicsDevice::CreateSdlOffscreen(std::string& error) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    const char* drv = SDL_GetCurrentVideoDriver();
    if (!drv || std::strcmp(drv, "offscreen") != 0) {
      error = std::string("SDL video already runs the '") + (drv ? drv : "?") + "' driver";
      return false;
    }
  }
  // SDL does not fall back by itself: name the driver, and put the old value back after.
  const char* old = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the pointer that getenv returned.
  std::string saved = old ? old : "";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  int rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (old)
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
  if (rc != 0) {
    error = SDL_GetError();
    return false;
  }
  sdlVideo_ = true;
  RequestCoreContext();
  // The tiny hidden window exists only to carry the context; pictures are drawn into fbo_ at the
  // size of the screen.
  window_ = SDL_CreateWindow("Soccer", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!window_ || !context_) {
    // Read before the clean-up, whose own SDL calls could replace the message.
    error = SDL_GetError();
    // Everything is undone here so that CreateHeadless can go on to EGL with no half-made window
    // or context left.
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    context_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdlVideo_ = false;
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  generation_ = gl::NewGeneration();
  log::Info("headless GL (SDL offscreen): {}", description());
  return true;
}

bool GraphicsDevice::CreateEgl(std::string& error) {
  // Asking without a display returns the client extensions, or null where EGL does not support
  // that query.
  const char* ext = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!ext || !std::strstr(ext, "EGL_MESA_platform_surfaceless") || !std::strstr(ext, "EGL_EXT_platform_base")) {
    error = "the surfaceless platform is not offered";
    return false;
  }
  auto egl = std::make_unique<Egl>();
  egl->display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (egl->display == EGL_NO_DISPLAY || !eglInitialize(egl->display, &major, &minor)) {
    error = "no display";
    return false;
  }
  // EGL creates OpenGL ES contexts by default; without this the desktop core profile below could
  // not be had.
  eglBindAPI(EGL_OPENGL_API);
  // The surface type is named because EGL otherwise looks for configs that support windows, which
  // a surfaceless platform need not offer.
  const EGLint cfgAttrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_NONE};
  EGLConfig cfg = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(egl->display, cfgAttrs, &cfg, 1, &count) || count < 1) {
    error = "no config";
    eglTerminate(egl->display);
    return false;
  }
  const EGLint ctxAttrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                             EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  egl->context = eglCreateContext(egl->display, cfg, EGL_NO_CONTEXT, ctxAttrs);
  if (egl->context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl->context)) {
    error = "no OpenGL 3.3 core context";
    if (egl->context != EGL_NO_CONTEXT) eglDestroyContext(egl->display, egl->context);
    eglTerminate(egl->display);
    return false;
  }
  // Handed over only on full success; the branches above terminate the display themselves.
  egl_ = std::move(egl);
  generation_ = gl::NewGeneration();
  log::Info("headless GL (EGL surfaceless): {}", description());
  return true;
}

// The gate before GL work. A headless context is tried once and the failure remembered, so a
// machine without GL logs one error instead of one per frame; Close allows a new try.
bool GraphicsDevice::MakeCurrent() {
  if (!opened_) return false;
  if (!hasContext()) {
    if (!headless_ || triedHeadless_) return false;
    triedHeadless_ = true;
    if (!CreateHeadless(headlessError_)) {
      log::Error("renderer: {}", headlessError_);
      return false;
    }
  }
  // Differing generations mean another context was bound since, so this one is bound again and the
  // gl layer told. When they match, the costly switch is skipped.
  if (gl::Generation() != generation_) {
    if (context_)
      SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    else if (egl_)
      eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context);
    gl::SetGeneration(generation_);
  }
  return true;
}

std::string GraphicsDevice::description() const {
  if (!hasContext() || gl::Generation() != generation_) return "no context";
  auto s = [](GLenum e) {
    const GLubyte* v = glGetString(e);
    return v ? std::string(reinterpret_cast<const char*>(v)) : std::string("?");
  };
  return s(GL_VERSION) + ", " + s(GL_RENDERER);
}

// Makes the frame on first use and replaces only the storage when the size changes. An unchanged
// size returns early without binding anything, so callers bind fbo_ themselves.
bool GraphicsDevice::EnsureFrame(int w, int h) {
  if (fbo_ && fboW_ == w && fboH_ == h) return true;
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colorRb_);
    glGenRenderbuffers(1, &depthRb_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log::Error("renderer: the {}x{} off-screen frame is incomplete", w, h);
    return false;
  }
  fboW_ = w;
  fboH_ = h;
  return true;
}

bool GraphicsDevice::DrawOffscreen(std::string* error) {
  if (!MakeCurrent()) {
    if (error) *error = headlessError_.empty() ? "no GL context" : headlessError_;
    return false;
  }
  int w = std::max(1, Screen::width), h = std::max(1, Screen::height);
  if (!EnsureFrame(w, h)) {
    if (error) *error = "the off-screen frame could not be made";
    return false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, w, h);
  // Quads submitted outside the Render hooks stay for the frame's own drawing.
  std::vector<Quad2D> pending = Overlay2D::Pending();
  // While this is set, this device's own Render hook leaves the target bound above alone, and
  // Present does not swap the window.
  capturing_ = true;
  Engine::ModuleList modules = Engine::Get().Modules();
  for (Module* m : *modules) m->Render();
  capturing_ = false;
  Overlay2D::Pending() = std::move(pending);
  return true;
}

// Reads what was last drawn into fbo_, so DrawOffscreen comes first. It does not switch contexts:
// it returns false when this one is not current.
bool GraphicsDevice::ReadPixels(Image& out) {
  if (!fbo_ || gl::Generation() != generation_) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  // Rows must come without padding to fit raw: with an alignment of 8, a 3-pixel row of 12 bytes
  // would take 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> raw(size_t(fboW_) * size_t(fboH_) * 4);
  glReadPixels(0, 0, fboW_, fboH_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  out.width = fboW_;
  out.height = fboH_;
  out.rgba.resize(raw.size());
  // GL rows start at the bottom, pictures at the top.
  size_t row = size_t(fboW_) * 4;
  // At a height of 720, picture row 0 comes from GL row 719.
  for (int y = 0; y < fboH_; ++y)
    std::memcpy(&out.rgba[size_t(y) * row], &raw[size_t(fboH_ - 1 - y) * row], row);
  // Blending leaves varying alpha in the frame; set to 255, the picture is opaque.
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return true;
}

void GraphicsDevice::Finish() {
  if (hasContext() && gl::Generation() == generation_) glFinish();
}

void GraphicsDevice::Present() {
  // The SDL off-screen backend has a window too, so testing window_ alone would not be enough.
  if (!headless_ && window_ && !capturing_) SDL_GL_SwapWindow(window_);
}

void GraphicsDevice::SetFullScreen(bool on) {
  Screen::fullScreen = on;
  if (!window_ || headless_) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log::Warn("window: full screen {} failed: {}", on ? "on" : "off", SDL_GetError());
  SyncScreenToWindow(window_);
}

void GraphicsDevice::BeginFrame() {
  if (headless_ || !window_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Listeners get the raw event before the device acts on it.
    Application::platformEvent.Raise(e);
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            SyncScreenToWindow(window_);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
            Application::RaisePause(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
            Application::RaisePause(false);
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        // Key repeats are skipped, or holding F11 would keep flipping the mode.
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) SetFullScreen(!Screen::fullScreen);
        break;
      default:
        break;
    }
  }
}

void GraphicsDevice::Render() {
  // During a capture DrawOffscreen has already bound its frame; going on could send the drawing to
  // the window.
  if (capturing_ || !MakeCurrent()) return;
  int w = std::max(1, Screen::width), h = std::max(1, Screen::height);
  if (headless_) {
    // Only when someone runs the Render phase headless (benchmarks): draw off-screen.
    if (!EnsureFrame(w, h)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, w, h);
}

// Releases from the inside out: GL objects, context, window, then SDL video. Each handle is
// cleared, so calling it again does no harm.
void GraphicsDevice::Close() {
  // Object names belong to one context; deleting them while another is current could hit that
  // context's objects.
  if (hasContext() && gl::Generation() == generation_ && fbo_) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &colorRb_);
    glDeleteRenderbuffers(1, &depthRb_);
  }
  fbo_ = colorRb_ = depthRb_ = 0;
  fboW_ = fboH_ = 0;
  if (generation_ && gl::Generation() == generation_) gl::SetGeneration(0);
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  sdlVideo_ = false;
  if (egl_) {
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(egl_->display, egl_->context);
    eglTerminate(egl_->display);
    egl_.reset();
  }
  generation_ = 0;
  triedHeadless_ = false;
  headlessError_.clear();
}

}  // namespace eng

#include "engine/render/Texture.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/internal/Gl.h"

namespace eng {

struct Texture::Paint {
  enum State { kWaiting, kRunning, kDone };
  std::function<Image()> maker;
  bool withLevels = false;
  std::mutex mutex;
  std::condition_variable done;
  State state = kWaiting;
  Image image;
  std::vector<Image> levels;

  // Paints here unless someone already is (or did); then waits for them,
  // painting other queued pictures meanwhile (`help` runs one, false if none).
  template <class Help>
  void RunOrWait(Help help) {
    std::unique_lock lock(mutex);
    while (state == kRunning) {
      lock.unlock();
      bool helped = help();
      lock.lock();
      if (!helped) break;
    }
    if (state == kWaiting) {
      state = kRunning;
      lock.unlock();
      Image painted;
      try {
        painted = maker();
      } catch (const std::exception& e) {
        // An empty picture becomes the placeholder when it is taken.
        log::Error("a picture's painter failed: {}", e.what());
      }
      std::vector<Image> mips = withLevels ? painted.MipLevels() : std::vector<Image>{};
      lock.lock();
      image = std::move(painted);
      levels = std::move(mips);
      maker = nullptr;
      state = kDone;
      done.notify_all();
      return;
    }
    done.wait(lock, [&] { return state == kDone; });
  }
};

namespace {
// The workers that paint AnyThread pictures: started with the first picture
// handed to them (never in a run that draws nothing), one fewer than the
// cores, at most eight; they live until the process ends.
class Painters {
 public:
  static Painters& Get() {
    static Painters* p = started_ = new Painters();  // never destroyed: workers may be mid-picture at exit
    return *p;
  }
  void Add(std::shared_ptr<Texture::Paint> job);
  // Paints one queued picture on the calling thread; false if none is queued
  // (or no worker was ever started).
  static bool HelpOne() {
    Painters* painters = started_.load(std::memory_order_acquire);
    if (!painters) return false;
    std::shared_ptr<Texture::Paint> job = painters->Next(false);
    if (!job) return false;
    job->RunOrWait(HelpOne);
    return true;
  }

 private:
  Painters() {
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 2u, 9u) - 1;
    try {
      for (unsigned i = 0; i < n; ++i) std::thread([this] { Work(); }).detach();
    } catch (const std::system_error& e) {
      // Fewer workers, or none: whoever needs a queued picture paints it.
      log::Warn("picture painters: could not start a thread: {}", e.what());
    }
  }
  std::shared_ptr<Texture::Paint> Next(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) ready_.wait(lock, [&] { return !queue_.empty(); });
    if (queue_.empty()) return nullptr;
    auto job = std::move(queue_.front());
    queue_.pop_front();
    return job;
  }
  void Work() {
    for (;;) Next(true)->RunOrWait(HelpOne);
  }
  static inline std::atomic<Painters*> started_{nullptr};
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::shared_ptr<Texture::Paint>> queue_;
};
}  // namespace

void Painters::Add(std::shared_ptr<Texture::Paint> job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  ready_.notify_one();
}

Texture::Texture(Image image, std::string name) : image_(std::move(image)), name_(std::move(name)) {}

Texture::~Texture() {
  // Names from a context that is gone died with it. A picture let go on a
  // painting worker (the last holder was a maker that read it) keeps its
  // name: GL may only be called on the context's thread.
  if (gl_ && context_ == gl::Generation() && gl::OnContextThread()) glDeleteTextures(1, &gl_);
}

std::shared_ptr<Texture> Texture::FromImage(Image image, std::string name) {
  return std::make_shared<Texture>(std::move(image), std::move(name));
}

std::shared_ptr<Texture> Texture::Lazy(std::function<Image()> maker, std::string name, Painter painter) {
  auto t = std::make_shared<Texture>(Image(), std::move(name));
  t->paint_ = std::make_shared<Paint>();
  t->paint_->maker = std::move(maker);
  t->painted_ = false;
  t->painter_ = painter;
  return t;
}

void Texture::Prepare() {
  if (queued_ || painter_ != Painter::AnyThread || painted_.load(std::memory_order_acquire)) return;
  std::lock_guard lock(take_);
  if (!paint_) return;
  {
    std::lock_guard paintLock(paint_->mutex);
    if (paint_->state != Paint::kWaiting) return;
    paint_->withLevels = mipmaps;
  }
  queued_ = true;
  Painters::Get().Add(paint_);
}

const Image& Texture::image() const {
  if (painted_.load(std::memory_order_acquire)) return image_;
  std::shared_ptr<Paint> paint;
  {
    std::lock_guard lock(take_);
    paint = paint_;
  }
  // No lock held meanwhile: helping may paint a picture that reads this one.
  if (paint) {
    paint->RunOrWait(Painters::HelpOne);
  }
  std::lock_guard lock(take_);
  if (paint && paint_ == paint) {
    image_ = std::move(paint->image);
    levels_ = std::move(paint->levels);
    paint_.reset();
    if (image_.empty()) {
      log::Warn("texture '{}': its maker returned an empty picture; using the placeholder", name_);
      image_ = Image(8, 8, Color(1, 0, 1, 1));
      levels_.clear();
    }
    painted_.store(true, std::memory_order_release);
  }
  return image_;
}

void Texture::SetImage(Image image) {
  std::lock_guard lock(take_);
  paint_.reset();
  image_ = std::move(image);
  levels_.clear();
  painted_.store(true, std::memory_order_release);
  dirty_ = true;
}

void Texture::Upload() {
  const uint8_t magenta[4] = {255, 0, 255, 255};
  const bool blank = image_.empty();
  const int w = blank ? 1 : image_.width, h = blank ? 1 : image_.height;
  const uint8_t* pixels = blank ? magenta : image_.rgba.data();
  const bool withLevels = mipmaps && !blank;
  // Levels painted along with the picture are used if they fit it; else made now.
  if (withLevels && (levels_.empty() || levels_[0].width != std::max(1, w / 2) || levels_[0].height != std::max(1, h / 2)))
    levels_ = image_.MipLevels();
  if (!withLevels) levels_.clear();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Row 0 (the picture's top) lands at t = 0: uv (0,0) is the top-left everywhere.
  if (epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage")) {
    // Storage for every level at once, then each level copied in: given level
    // by level instead, the driver moves the picture each time a level is added.
    // Storage is fixed once given, so a changed picture takes a fresh name.
    if (storageGiven_) {
      glDeleteTextures(1, &gl_);
      glGenTextures(1, &gl_);
      glBindTexture(GL_TEXTURE_2D, gl_);
    }
    glTexStorage2D(GL_TEXTURE_2D, GLsizei(1 + levels_.size()), GL_RGBA8, w, h);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    for (size_t i = 0; i < levels_.size(); ++i)
      glTexSubImage2D(GL_TEXTURE_2D, GLint(i + 1), 0, 0, levels_[i].width, levels_[i].height, GL_RGBA,
                      GL_UNSIGNED_BYTE, levels_[i].rgba.data());
    storageGiven_ = true;
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    for (size_t i = 0; i < levels_.size(); ++i)
      glTexImage2D(GL_TEXTURE_2D, GLint(i + 1), GL_RGBA8, levels_[i].width, levels_[i].height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, levels_[i].rgba.data());
  }
  uploadedLevels_ = int(levels_.size());
  levels_.clear();
  levels_.shrink_to_fit();
  uploadedMipmaps_ = mipmaps;
  dirty_ = false;
  applied_ = -1;
}

unsigned Texture::Bind() {
  unsigned gen = gl::Generation();
  if (!gen) return 0;
  if (context_ != gen) {
    gl_ = 0;
    context_ = gen;
    dirty_ = true;
    storageGiven_ = false;
  }
  if (!gl_) glGenTextures(1, &gl_);
  glBindTexture(GL_TEXTURE_2D, gl_);
  int params = int(wrap) | int(filter) << 1 | int(mipmaps) << 2;
  image();  // paint a lazy picture before its first upload
  // Again when mip levels are wanted that the last upload left out.
  if (dirty_ || (mipmaps && !uploadedMipmaps_)) Upload();
  if (applied_ != params) {
    GLint w = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    bool lin = filter == TextureFilter::Linear;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, lin ? GL_LINEAR : GL_NEAREST);
    // Without levels (the placeholder's single pixel) the picture is whole at level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmaps ? uploadedLevels_ : 0);
    if (mipmaps)
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, lin ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    else
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, lin ? GL_LINEAR : GL_NEAREST);
    applied_ = params;
  }
  return gl_;
}

// ---------------------------------------------------------------------------
// Pictures by resource path
// ---------------------------------------------------------------------------

namespace resources {
namespace {
struct TextureStore {
  struct Maker {
    std::function<Image()> paint;
    Texture::Painter painter;
  };
  std::map<std::string, Maker> makers;
  std::map<std::string, std::shared_ptr<Texture>> cache;
  std::set<std::string> reported;
  std::string folder;
};
TextureStore& Store() {
  static TextureStore s;
  return s;
}

// The file a resource path names: the path itself when it has an extension,
// else with ".png", under the resource folder unless absolute.
std::filesystem::path FileFor(const std::string& path) {
  std::filesystem::path p(path);
  if (!p.has_extension()) p += ".png";
  if (p.is_relative() && !Store().folder.empty()) p = std::filesystem::path(Store().folder) / p;
  return p;
}

Image Placeholder() {
  Image img(8, 8, Color(1, 0, 1, 1));
  return img;
}
}  // namespace

void RegisterTexture(const std::string& path, std::function<Image()> maker, Texture::Painter painter) {
  Store().makers[path] = {std::move(maker), painter};
  Store().cache.erase(path);
}

std::shared_ptr<Texture> LoadTexture(const std::string& path) {
  TextureStore& s = Store();
  if (auto it = s.cache.find(path); it != s.cache.end()) return it->second;
  std::shared_ptr<Texture> tex;
  if (auto it = s.makers.find(path); it != s.makers.end() && it->second.paint) {
    tex = Texture::Lazy(it->second.paint, path, it->second.painter);
  } else {
    std::error_code ec;
    auto file = FileFor(path);
    Image img;
    if (std::filesystem::is_regular_file(file, ec) && Image::ReadPng(file.string(), img)) {
      tex = Texture::FromImage(std::move(img), path);
    } else {
      if (s.reported.insert(path).second)
        log::Warn("texture '{}' not found (nothing registered, no file {}); using the placeholder",
                  path, file.string());
      tex = Texture::FromImage(Placeholder(), path);
    }
  }
  s.cache[path] = tex;
  return tex;
}

bool HasTexture(const std::string& path) {
  if (Store().makers.count(path)) return true;
  std::error_code ec;
  return std::filesystem::is_regular_file(FileFor(path), ec);
}

void SetResourceFolder(const std::string& dir) {
  Store().folder = dir;
  // The same relative path may now name another file, so everything is looked up again.
  Store().cache.clear();
}

void ClearCache() { Store().cache.clear(); }

}  // namespace resources
}  // namespace eng

/*
 * Turns pictures into GL textures on demand and finds them by resource path. LoadTexture tries the
 * cache, then a registered maker, then a PNG file, and falls back to a placeholder. A maker's
 * pixels are painted when image() is first called and reach GL in Bind(), which compares the
 * stored context generation, dirty flag and applied settings with the present ones, so repeated
 * binds redo only what changed. Makers, cache, warned paths and folder share one static store.
 */
#include "engine/render/Texture.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/internal/Gl.h"

namespace eng {

Texture::Texture(Image image, std::string name) : image_(std::move(image)), name_(std::move(name)) {}

Texture::~Texture() {
  // Names from a context that is gone died with it.
  if (gl_ && context_ == gl::Generation()) glDeleteTextures(1, &gl_);
}

std::shared_ptr<Texture> Texture::FromImage(Image image, std::string name) {
  return std::make_shared<Texture>(std::move(image), std::move(name));
}

std::shared_ptr<Texture> Texture::Lazy(std::function<Image()> maker, std::string name) {
  auto t = std::make_shared<Texture>(Image(), std::move(name));
  t->maker_ = std::move(maker);
  return t;
}

const Image& Texture::image() const {
  if (maker_) {
    // The maker is cleared before it runs, so it runs at most once, and a call to image() from
    // inside it does not start it again.
    auto maker = std::move(maker_);
    maker_ = nullptr;
    image_ = maker();
    if (image_.empty()) {
      log::Warn("texture '{}': its maker returned an empty picture; using the placeholder", name_);
      image_ = Image(8, 8, Color(1, 0, 1, 1));
    }
  }
  return image_;
}

void Texture::SetImage(Image image) {
  // Drops a maker that has not run yet; otherwise the next image() call would paint over the new
  // pixels.
  maker_ = nullptr;
  image_ = std::move(image);
  dirty_ = true;
}

unsigned Texture::Bind() {
  unsigned gen = gl::Generation();
  if (!gen) return 0;
  if (context_ != gen) {
    // The old name belongs to an earlier context, and its number may mean another texture in this
    // one, so it is forgotten without a delete and the pixels are uploaded again.
    gl_ = 0;
    context_ = gen;
    dirty_ = true;
  }
  if (!gl_) glGenTextures(1, &gl_);
  glBindTexture(GL_TEXTURE_2D, gl_);
  // The settings are public fields with no setter, so changes are found by packing them into 0 to
  // 7: Repeat, Linear and mipmaps give 4; Clamp, Nearest and mipmaps give 7.
  int params = int(wrap) | int(filter) << 1 | int(mipmaps) << 2;
  image();  // paint a lazy picture before its first upload
  if (dirty_) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (image_.empty()) {
      const uint8_t magenta[4] = {255, 0, 255, 255};
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, magenta);
    } else {
      // Row 0 (the picture's top) lands at t = 0: uv (0,0) is the top-left everywhere.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image_.width, image_.height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, image_.rgba.data());
    }
    dirty_ = false;
    // -1 matches no packed value, so the block below runs after each upload; new pixels need their
    // mipmaps generated again.
    applied_ = -1;
  }
  if (applied_ != params) {
    GLint w = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    bool lin = filter == TextureFilter::Linear;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, lin ? GL_LINEAR : GL_NEAREST);
    if (mipmaps) {
      glGenerateMipmap(GL_TEXTURE_2D);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                      lin ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    } else {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, lin ? GL_LINEAR : GL_NEAREST);
    }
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
  std::map<std::string, std::function<Image()>> makers;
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

void RegisterTexture(const std::string& path, std::function<Image()> maker) {
  Store().makers[path] = std::move(maker);
  // The next LoadTexture then uses the new maker; textures already handed out keep their old
  // picture.
  Store().cache.erase(path);
}

std::shared_ptr<Texture> LoadTexture(const std::string& path) {
  TextureStore& s = Store();
  if (auto it = s.cache.find(path); it != s.cache.end()) return it->second;
  std::shared_ptr<Texture> tex;
  if (auto it = s.makers.find(path); it != s.makers.end() && it->second) {
    tex = Texture::Lazy(it->second, path);
  } else {
    std::error_code ec;
    auto file = FileFor(path);
    Image img;
    if (std::filesystem::is_regular_file(file, ec) && Image::ReadPng(file.string(), img)) {
      tex = Texture::FromImage(std::move(img), path);
    } else {
      // insert() reports true only for a path not seen before, which limits the warning to one per
      // path even after the cache is cleared.
      if (s.reported.insert(path).second)
        log::Warn("texture '{}' not found (nothing registered, no file {}); using the placeholder",
                  path, file.string());
      tex = Texture::FromImage(Placeholder(), path);
    }
  }
  // Placeholders are cached too, so a file added later is not picked up until the cache entry is
  // dropped.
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

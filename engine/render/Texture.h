#pragma once
// A picture uploaded for drawing. Made from an Image (in code) or found by
// resource path ("Textures/grass", "Flags/3"); the GL upload happens lazily
// on first draw, so textures can be made headless before any context exists.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace eng {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Linear, Nearest };

class Texture {
 public:
  explicit Texture(Image image, std::string name = "");
  ~Texture();
  static std::shared_ptr<Texture> FromImage(Image image, std::string name = "");

  const std::string& name() const { return name_; }
  int width() const { return image().width; }
  int height() const { return image().height; }
  const Image& image() const;
  // Replaces the pixels (uploaded again on next draw).
  void SetImage(Image image);
  // The pixels come from `maker` the first time anything asks for them, so a
  // headless run that never draws never paints its pictures.
  static std::shared_ptr<Texture> Lazy(std::function<Image()> maker, std::string name);
  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Linear;
  bool mipmaps = true;

  // Renderer side: the GL name, uploading first if needed. 0 without a context.
  unsigned Bind();

 private:
  mutable Image image_;
  mutable std::function<Image()> maker_;
  std::string name_;
  unsigned gl_ = 0;
  bool dirty_ = true;
  unsigned context_ = 0;  // the GL context generation gl_ belongs to
  int applied_ = -1;      // wrap/filter/mipmaps last given to GL
};

// Pictures by resource path. The art kit registers makers for its paths; a PNG
// file under the resource folder with that path is read when nothing is registered.
// A missing picture logs once and yields a magenta placeholder (never null).
namespace resources {
void RegisterTexture(const std::string& path, std::function<Image()> maker);
std::shared_ptr<Texture> LoadTexture(const std::string& path);
bool HasTexture(const std::string& path);
void SetResourceFolder(const std::string& dir);
void ClearCache();
}  // namespace resources

}  // namespace eng

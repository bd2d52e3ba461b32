#pragma once
// A picture uploaded for drawing. Made from an Image (in code) or found by
// resource path ("Textures/grass", "Flags/3"); the GL upload happens lazily
// on first draw, so textures can be made headless before any context exists.
//
// A lazy picture whose maker may run on any thread is painted on a worker
// (with its mip levels) once the renderer sees it will be drawn (Prepare), so
// a first frame paints all its pictures at once; whoever needs the pixels
// first waits for that painting, or paints it there if no worker has begun.
// Mip levels are made on the CPU (a 2x2 box filter), not by the driver.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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
  // headless run that never draws never paints its pictures. A maker that
  // only reads its own inputs (no shared state, no random draws) may be
  // marked AnyThread.
  enum class Painter { MainThread, AnyThread };
  static std::shared_ptr<Texture> Lazy(std::function<Image()> maker, std::string name,
                                       Painter painter = Painter::MainThread);
  // About to be drawn: an AnyThread picture not painted yet starts painting
  // on a worker. Cheap once painted; does nothing for other pictures.
  void Prepare();

  struct Paint;  // a lazy picture's painting, shared with the worker doing it
  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Linear;
  bool mipmaps = true;

  // Renderer side: the GL name, uploading first if needed. 0 without a context.
  unsigned Bind();

 private:
  void Upload();

  mutable Image image_;
  mutable std::vector<Image> levels_;  // mip levels painted with the picture, until uploaded
  mutable std::shared_ptr<Paint> paint_;
  mutable std::atomic<bool> painted_{true};  // image_ holds the pixels; no paint_ left
  mutable std::mutex take_;                  // taking the painted pixels into image_
  Painter painter_ = Painter::MainThread;
  int uploadedLevels_ = 0;        // mip levels below the picture in GL
  bool uploadedMipmaps_ = false;  // the last upload was made with mipmaps on
  bool storageGiven_ = false;     // gl_ has fixed storage (a new picture needs a new name)
  bool queued_ = false;  // handed to the workers (main thread only)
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
void RegisterTexture(const std::string& path, std::function<Image()> maker,
                     Texture::Painter painter = Texture::Painter::MainThread);
std::shared_ptr<Texture> LoadTexture(const std::string& path);
bool HasTexture(const std::string& path);
void SetResourceFolder(const std::string& dir);
void ClearCache();
}  // namespace resources

}  // namespace eng

/*
 * Keeps 8-bit RGBA pixels in one packed array, paints flat colours into it, shrinks it and carries
 * it to and from PNG. Pixel (x, y) starts at byte (y * width + x) * 4, so width, height and the
 * array's size must agree. Filling goes down to Set, which drops what falls outside. The PNG
 * methods return false on failure.
 */
#include "engine/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Adding 0.5 before the cast rounds to nearest: 0.5 gives 128, where plain truncation would give
// 127.
uint8_t To8(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Image::Image(int w, int h, Color fill) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4) { Fill(fill); }

void Image::Set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  p[0] = To8(c.r);
  p[1] = To8(c.g);
  p[2] = To8(c.b);
  p[3] = To8(c.a);
}

Color Image::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Fill(Color c) { FillRect(0, 0, width, height, c); }

// Clipped to the picture: x0 = -2 with w = 5 fills columns 0 to 2.
void Image::FillRect(int x0, int y0, int w, int h, Color c) {
  for (int y = std::max(0, y0); y < std::min(height, y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(width, x0 + w); ++x) Set(x, y, c);
}

Image Image::HalfSize() const {
  Image out;
  if (empty()) return out;
  out.width = std::max(1, width / 2);
  out.height = std::max(1, height / 2);
  out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
  const size_t row = size_t(width) * 4;
  // Only a side of one pixel has no second row or column to take: then it counts twice.
  const size_t nextColumn = width > 1 ? 4 : 0;
  for (int y = 0; y < out.height; ++y) {
    const uint8_t* r0 = &rgba[size_t(2 * y) * row];
    const uint8_t* r1 = height > 1 ? r0 + row : r0;
    uint8_t* o = &out.rgba[size_t(y) * size_t(out.width) * 4];
    // Adding 2 before the shift rounds the mean: 10, 10, 11 and 11 sum to 42 and give 11, not 10.
    for (int x = 0; x < out.width; ++x, r0 += 8, r1 += 8, o += 4)
      for (size_t c = 0; c < 4; ++c)
        o[c] = uint8_t((r0[c] + r0[c + nextColumn] + r1[c] + r1[c + nextColumn] + 2) >> 2);
  }
  return out;
}

std::vector<Image> Image::MipLevels() const {
  std::vector<Image> levels;
  const Image* last = this;
  while (!last->empty() && (last->width > 1 || last->height > 1)) {
    // HalfSize returns before push_back may move the vector's storage, so last is still valid
    // here; it must be set again afterwards. An 8x2 picture gives 4x1, 2x1 and 1x1.
    levels.push_back(last->HalfSize());
    last = &levels.back();
  }
  return levels;
}

bool Image::ReadPng(const std::string& path, Image& out) {
  int w, h, n;
  // Asking for 4 channels makes stb expand grey or RGB files, so the copy below can count on w * h
  // * 4 bytes.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) {
    log::Warn("image '{}' could not be read: {}", path, stbi_failure_reason() ? stbi_failure_reason() : "?");
    return false;
  }
  out.width = w;
  out.height = h;
  out.rgba.assign(data, data + size_t(w) * size_t(h) * 4);
  stbi_image_free(data);
  return true;
}

bool Image::WritePng(const std::string& path) const {
  if (empty()) return false;
  // Encoded in memory first: stb's own file writer never checks fwrite or
  // fclose, so a full disk would pass for a written picture.
  std::string png;
  auto append = [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size_t(size)); };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
    log::Error("could not encode PNG '{}'", path);
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // Saved before fclose can change it. Buffered bytes may reach the disk only in fclose, so its
  // failure counts too, but an earlier error is the one reported.
  int err = errno;
  if (f && std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    log::Error("could not write PNG '{}': {}", path, std::strerror(err));
    return false;
  }
  return true;
}

}  // namespace eng

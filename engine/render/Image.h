#pragma once
// A picture in memory: 8-bit RGBA rows from the top. Made in code (the art kit),
// read from PNG, or read back from the screen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, row 0 at the top

  Image() = default;
  Image(int w, int h, Color fill = Color::White());
  bool empty() const { return width <= 0 || height <= 0; }
  void Set(int x, int y, Color c);
  Color Get(int x, int y) const;
  void Fill(Color c);
  void FillRect(int x, int y, int w, int h, Color c);
  // The next smaller mip level: half the size each way, rounded down (at
  // least 1), each pixel the rounded mean of the 2x2 block above it (an odd
  // last row or column is left out; a side of one pixel counts twice).
  Image HalfSize() const;
  // Every mip level below this picture, down to 1x1.
  std::vector<Image> MipLevels() const;

  static bool ReadPng(const std::string& path, Image& out);
  bool WritePng(const std::string& path) const;
};

}  // namespace eng

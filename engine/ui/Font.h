#pragma once
// A system font, found through fontconfig and rasterised on the CPU with
// SDL2_ttf into pictures (no GL needed, so text works headless). Text widgets
// ask it to measure and draw lines at a pixel size; sizes are opened on demand
// from one copy of the font file kept in memory.
//
// When fontconfig finds no font, Find logs one clear error and returns null;
// text then draws as nothing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace eng::ui {

// How a block of lines is drawn.
struct TextStyle {
  int pixelSize = 36;        // em size in pixels
  float lineSpacing = 1;     // times the font's line height
  float alignX = 0;          // lines inside the block: 0 left, 0.5 centred, 1 right
  Color color = Color::White();
  int outline = 0;           // outline width in pixels (0: none)
  Color outlineColor = Color::Black();
};

class Font {
 public:
  // The font fontconfig matches for `family` ("DejaVu Sans"), the bold face when
  // asked. Cached; null (logged once per request) when no font is found.
  static std::shared_ptr<Font> Find(const std::string& family, bool bold = false);
  ~Font();

  const std::string& family() const { return family_; }
  const std::string& path() const { return path_; }

  // Distance between baselines at `pixelSize`, before line spacing.
  int LineHeight(int pixelSize);
  // Height of one line of glyphs (ascent + descent).
  int Height(int pixelSize);
  // Width in pixels of one line of UTF-8 text.
  int Width(const std::string& line, int pixelSize);
  // Splits `text` into lines: at '\n', and (when maxWidth > 0) between words
  // so no line is wider than maxWidth unless one word alone is.
  std::vector<std::string> Wrap(const std::string& text, int pixelSize, int maxWidth);
  // Size of a block of lines in pixels (outline included).
  Vec2 BlockSize(const std::vector<std::string>& lines, const TextStyle& style);
  // Draws the lines into a picture just big enough for them (straight alpha).
  eng::Image Render(const std::vector<std::string>& lines, const TextStyle& style);

 private:
  Font() = default;
  void* Sized(int pixelSize, int outline);  // a TTF_Font*
  std::string family_, path_;
  std::vector<unsigned char> data_;
  std::map<std::pair<int, int>, void*> sizes_;
};

}  // namespace eng::ui

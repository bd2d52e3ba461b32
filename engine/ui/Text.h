#pragma once
// A label: a string drawn inside its RectTransform with a font size (canvas
// units per em), colour, 9-way alignment, optional outline, line spacing,
// word wrap and best-fit shrinking. The string is rasterised on the CPU into a
// texture at the canvas's pixel scale, and the texture is kept until something
// that changes the pixels changes, so a static label costs nothing per frame
// (colour changes without an outline only retint the same texture). Labels
// with identical text and style share one texture.
//
// Text does not catch presses by default (raycastTarget off), so labels never
// stand between the pointer and a button.
#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace eng {
class Transform;
}

namespace eng::ui {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 36;  // canvas units per em
  TextAnchor alignment = TextAnchor::MiddleCenter;
  Color outlineColor = Color::Black();
  float outlineWidth = 0;  // canvas units; 0 for none
  float lineSpacing = 1;
  bool wrap = true;        // break lines between words at the rectangle's width
  bool bestFit = false;    // shrink (down to minFontSize) until the text fits the rectangle
  float minFontSize = 10;
  bool bold = false;
  std::string fontFamily = "DejaVu Sans";

  // A new object `name` under `parent`, stretched over it, showing `text`.
  static Text* Create(Transform* parent, const std::string& name, const std::string& text,
                      float fontSize = 36, Color color = Color::White());

  // The size the text takes at its current settings and rectangle, in canvas units.
  Vec2 preferredSize();
  // The font size used after best fit (canvas units).
  float shownFontSize();

  void AppendQuads(const RectLayout& layout, std::vector<Quad2D>& out) override;

  // The texture currently drawn (null for empty text or no font); for tests and tools.
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  // Everything that changes the pixels, besides the string itself.
  struct Params {
    int pixelSize = 0;   // before best fit
    Vec2 rectPixels{0, 0};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    int outline = 0;
    Color fill, outlineColor;
    bool wrap = true, bestFit = false;
    int minPixelSize = 0;
    bool operator==(const Params&) const = default;
  };
  // Brings texture_ up to date for `layout`; false when nothing can be drawn.
  bool Prepare(const RectLayout& layout);
  int FitPixelSize(const Params& p, int wrapWidth);

  std::shared_ptr<Font> font_;
  std::string fontShown_;
  bool boldShown_ = false;
  bool fontLooked_ = false;
  std::shared_ptr<Texture> texture_;
  std::string shownText_;
  Params shown_;
  bool shownValid_ = false;
  int fitPixels_ = 0;
  float canvasScale_ = 1;
};

}  // namespace eng::ui

/*
 * Turns a string into a texture and places it as one quad. Both drawing and the size queries go
 * through Prepare, which compares the current settings with those last shown and stops there when
 * they match. Otherwise it settles the font and pixel size, then looks for a texture another label
 * already made, and rasterises only when there is none. Labels own the textures while the shared
 * cache holds weak references, so the cache does not keep a texture alive.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng::ui {

namespace {

// Rendered strings shared between labels, keyed by text and style. Entries
// die with the last label showing them.
struct TextureCache {
  std::unordered_map<std::string, std::weak_ptr<Texture>> map;
  size_t pruneAt = 256;

  std::shared_ptr<Texture> Get(const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.lock();
  }
  void Put(const std::string& key, const std::shared_ptr<Texture>& t) {
    map[key] = t;
    // Sweeping only at a threshold keeps most calls cheap. With 200 live entries left the next
    // sweep comes at 400, with 100 left it comes at 256.
    if (map.size() >= pruneAt) {
      std::erase_if(map, [](auto& e) { return e.second.expired(); });
      pruneAt = std::max<size_t>(256, map.size() * 2);
    }
  }
};
TextureCache& Cache() {
  static TextureCache c;
  return c;
}

// The anchors are numbered row by row, three to a row: MiddleRight is 5, so its column is 2,
// giving 1.0 here, and its row is 1.
float AlignX(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
int Row(TextAnchor a) { return int(a) / 3; }  // 0 upper, 1 middle, 2 lower

}  // namespace

Text* Text::Create(Transform* parent, const std::string& name, const std::string& s, float size,
                   Color c) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform::Of(go)->StretchToParent();
  Text* t = go->AddComponent<Text>();
  t->text = s;
  t->fontSize = size;
  t->color = c;
  return t;
}

int Text::FitPixelSize(const Params& p, int wrapWidth) {
  TextStyle style;
  style.lineSpacing = p.lineSpacing;
  style.outline = p.outline;
  auto fits = [&](int px) {
    style.pixelSize = px;
    Vec2 size = font_->BlockSize(font_->Wrap(text, px, wrapWidth), style);
    return size.x <= p.rectPixels.x && size.y <= p.rectPixels.y;
  };
  // Halves the range between a size that fits and one that does not, which relies on text growing
  // with its pixel size. From 10 to 40 with 22 the largest fit, it tries 25, 17, 21, 23 and 22,
  // and returns 22. When even the minimum is too big, the minimum is used and the text overflows.
  int hi = p.pixelSize, lo = std::min(p.minPixelSize, hi);
  if (fits(hi)) return hi;
  if (!fits(lo)) return lo;
  while (hi - lo > 1) {  // lo fits, hi does not
    int mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

bool Text::Prepare(const RectLayout& layout) {
  canvasScale_ = layout.canvasScale;
  if (text.empty()) {
    texture_.reset();
    shownValid_ = false;
    return false;
  }
  // fontLooked_ is set even when no font is found, so a missing family is not searched for again
  // on every call. A new lookup also clears shownValid_, since the font is not part of Params.
  if (!fontLooked_ || fontShown_ != fontFamily || boldShown_ != bold) {
    font_ = Font::Find(fontFamily, bold);
    fontShown_ = fontFamily;
    boldShown_ = bold;
    fontLooked_ = true;
    shownValid_ = false;
  }
  if (!font_) return false;

  float s = layout.canvasScale;
  Params p;
  p.pixelSize = std::max(1, int(std::lround(fontSize * s)));
  p.rectPixels = glm::round(layout.local.size() * s);
  p.alignment = alignment;
  p.lineSpacing = lineSpacing;
  p.outline = outlineWidth > 0 ? std::max(1, int(std::lround(outlineWidth * s))) : 0;
  // Without an outline the text is drawn white and tinted, so colour changes are free.
  p.fill = p.outline ? Color(color.r, color.g, color.b, 1) : Color::White();
  p.outlineColor = p.outline ? outlineColor : Color::Clear();
  p.wrap = wrap;
  p.bestFit = bestFit;
  p.minPixelSize = std::max(1, int(std::lround(minFontSize * s)));
  // Rectangle size matters only to wrapping and fitting.
  if (!wrap && !bestFit) p.rectPixels = {0, 0};
  // The stored settings also cover a render that came out empty: texture_ is then null, and the
  // same text is not rendered again just to fail.
  if (shownValid_ && p == shown_ && text == shownText_) return texture_ != nullptr;

  shown_ = p;
  shownText_ = text;
  shownValid_ = true;
  int wrapWidth = wrap ? std::max(1, int(p.rectPixels.x)) : 0;
  fitPixels_ = bestFit ? FitPixelSize(p, wrapWidth) : p.pixelSize;

  // The key uses the fitted size, so it is built after fitting. Only horizontal alignment is in
  // it, because vertical alignment moves the quad and leaves the pixels alone. The text goes last
  // so that a separator inside it cannot be taken for the end of another field.
  std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}|{},{},{},{}|{},{},{},{}|{}", font_->path(),
                                fitPixels_, wrapWidth, AlignX(alignment), lineSpacing, p.outline,
                                int(bold), p.fill.r, p.fill.g, p.fill.b, p.fill.a, p.outlineColor.r,
                                p.outlineColor.g, p.outlineColor.b, p.outlineColor.a, text);
  if ((texture_ = Cache().Get(key))) return true;

  TextStyle style;
  style.pixelSize = fitPixels_;
  style.lineSpacing = lineSpacing;
  style.alignX = AlignX(alignment);
  style.color = p.fill;
  style.outline = p.outline;
  style.outlineColor = p.outlineColor;
  eng::Image img = font_->Render(font_->Wrap(text, fitPixels_, wrapWidth), style);
  if (img.empty()) {
    texture_.reset();
    return false;
  }
  texture_ = Texture::FromImage(std::move(img), "ui/text");
  texture_->wrap = TextureWrap::Clamp;
  texture_->mipmaps = false;
  Cache().Put(key, texture_);
  return true;
}

Vec2 Text::preferredSize() {
  if (!Prepare(RectTransform::LayoutOf(gameObject))) return {0, 0};
  return Vec2(texture_->width(), texture_->height()) / canvasScale_;
}

float Text::shownFontSize() {
  if (!Prepare(RectTransform::LayoutOf(gameObject))) return fontSize;
  return float(fitPixels_) / canvasScale_;
}

void Text::AppendQuads(const RectLayout& layout, std::vector<Quad2D>& out) {
  if (!Prepare(layout)) return;
  // An outlined text has its colours baked in; only the alpha and the tint apply.
  Color t = tint();
  // The fill was baked with alpha 1, so the label's own alpha is applied here, once.
  Color tint = shown_.outline ? Color(t.r, t.g, t.b, t.a * color.a) : drawColor();
  if (tint.a <= 0) return;

  const Rect& r = layout.local;
  Vec2 size = Vec2(texture_->width(), texture_->height()) / layout.canvasScale;
  Vec2 min;
  // The spare width is shared out by alignment: a text 120 wide in a rectangle of 200 starts 0, 40
  // or 80 units from the left edge.
  min.x = r.min.x + AlignX(alignment) * (r.width() - size.x);
  int row = Row(alignment);
  min.y = row == 0 ? r.max.y - size.y : row == 1 ? r.centre().y - size.y * 0.5f : r.min.y;

  if (layout.scale == Vec2(layout.canvasScale)) {
    // Unscaled text lands on whole pixels, one texel per pixel, so it stays crisp.
    Quad2D q;
    q.texture = texture_;
    q.color = tint;
    q.min = glm::round(layout.ToScreen(min));
    // Adding the texture's size to the rounded corner, rather than rounding both corners, keeps
    // the quad exactly as big as the texture.
    q.max = q.min + Vec2(texture_->width(), texture_->height());
    out.push_back(std::move(q));
  } else {
    PushQuad(out, layout, Rect{min, min + size}, {0, 0}, {1, 1}, tint, texture_);
  }
}

}  // namespace eng::ui

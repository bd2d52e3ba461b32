/*
 * Finds a font file through fontconfig, keeps its bytes in memory and rasterises lines of text
 * with SDL_ttf into a straight-alpha picture. Find shares one Font per family and weight, and each
 * Font opens a handle per pixel size and outline on demand through Sized, which all measuring and
 * drawing goes through. Text is meant to pass through Wrap first, as BlockSize and Render take
 * lines that are already split and must be given the same style to agree on the layout.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace eng::ui {

namespace {

bool EnsureTtf() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    log::Error("ui: the font rasteriser failed to start ({}); text is not drawn", TTF_GetError());
    return false;
  }
  return true;
}

// Asks fontconfig for the file of `family`; empty when it has none.
std::string MatchFile(const std::string& family, bool bold, std::string& matchedFamily) {
  // A static, so fontconfig is started on the first call and the outcome is kept for later ones.
  static bool ready = FcInit() == FcTrue;
  if (!ready) return {};
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!pat) return {};
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!match) return {};
  std::string file;
  FcChar8* s = nullptr;
  // The string belongs to the pattern, so it is copied before the pattern is destroyed.
  if (FcPatternGetString(match, FC_FILE, 0, &s) == FcResultMatch && s)
    file = reinterpret_cast<const char*>(s);
  if (FcPatternGetString(match, FC_FAMILY, 0, &s) == FcResultMatch && s)
    matchedFamily = reinterpret_cast<const char*>(s);
  FcPatternDestroy(match);
  return file;
}

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return Uint8(std::lround(Clamp01(v) * 255)); };
  return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Straight-alpha "over" of a rendered line onto the block picture.
void BlendOver(eng::Image& dst, SDL_Surface* src, int ox, int oy) {
  // The shifts below assume ARGB8888, so any other format is converted into a temporary surface,
  // which is freed at the end.
  SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888
                       ? src
                       : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    int dy = oy + y;
    if (dy < 0 || dy >= dst.height) continue;
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      int dx = ox + x;
      if (dx < 0 || dx >= dst.width) continue;
      Uint32 p = row[x];
      float sa = float(p >> 24) / 255.0f;
      // Skipping clear pixels also keeps oa above 0 for the division in mix.
      if (sa <= 0) continue;
      uint8_t* d = &dst.rgba[(size_t(dy) * size_t(dst.width) + size_t(dx)) * 4];
      float da = d[3] / 255.0f;
      // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75.
      float oa = sa + da * (1 - sa);
      float sr = float((p >> 16) & 255), sg = float((p >> 8) & 255), sb = float(p & 255);
      auto mix = [&](float sc, uint8_t dc) {
        // Dividing by the resulting alpha turns the weighted sum back into a straight colour; on a
        // clear pixel this yields the source colour itself.
        return uint8_t(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
      };
      d[0] = mix(sr, d[0]);
      d[1] = mix(sg, d[1]);
      d[2] = mix(sb, d[2]);
      d[3] = uint8_t(std::lround(oa * 255));
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (s != src) SDL_FreeSurface(s);
}

}  // namespace

std::shared_ptr<Font> Font::Find(const std::string& family, bool bold) {
  static std::map<std::string, std::shared_ptr<Font>> cache;
  std::string key = family + (bold ? "|bold" : "");
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // The slot holds null until the very end, so every early return leaves a remembered failure.
  // References into a std::map stay valid.
  auto& slot = cache[key];  // a failed lookup is remembered too, so it is logged once

  std::string matched;
  std::string file = MatchFile(family, bold, matched);
  if (file.empty()) {
    log::Error("ui: fontconfig found no font for '{}' (install fonts-dejavu-core); text is not drawn",
               family);
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.empty()) {
    log::Error("ui: font file '{}' for '{}' cannot be read; text is not drawn", file, family);
    return nullptr;
  }
  if (!EnsureTtf()) return nullptr;
  if (!matched.empty() && matched != family)
    log::Warn("ui: no font '{}' installed; using '{}' ({})", family, matched, file);
  std::shared_ptr<Font> f(new Font());
  f->family_ = matched.empty() ? family : matched;
  f->path_ = file;
  f->data_ = std::move(data);
  // Opening one size proves that the bytes are a font; the handle stays in sizes_ for later use.
  if (!f->Sized(16, 0)) {
    log::Error("ui: font file '{}' for '{}' is not a usable font; text is not drawn", file, family);
    return nullptr;
  }
  slot = f;
  return f;
}

// The handles read from data_, which still exists here because members are destroyed after this
// body. Sizes that failed to open are stored as null and skipped.
Font::~Font() {
  for (auto& [k, f] : sizes_)
    if (f) TTF_CloseFont(static_cast<TTF_Font*>(f));
}

// Returns a handle the Font owns, or null. A failure is stored as well, so each size and outline
// is tried and logged once. The size is clamped before it becomes the key, so 0 and 1 share an
// entry.
void* Font::Sized(int pixelSize, int outline) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  auto key = std::make_pair(pixelSize, outline);
  if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
  // The font reads from our copy of the file, which lives as long as the Font.
  SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), int(data_.size()));
  // The 1 hands the stream to SDL_ttf, which closes it along with the font.
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (f && outline > 0) TTF_SetFontOutline(f, outline);
  if (!f) log::Error("ui: font '{}' cannot be opened at {} px: {}", path_, pixelSize, TTF_GetError());
  sizes_[key] = f;
  return f;
}

// The distance from one line to the next, whereas Height is the extent of a single line.
int Font::LineHeight(int pixelSize) {
  auto* f = static_cast<TTF_Font*>(Sized(pixelSize, 0));
  return f ? TTF_FontLineSkip(f) : 0;
}

int Font::Height(int pixelSize) {
  auto* f = static_cast<TTF_Font*>(Sized(pixelSize, 0));
  return f ? TTF_FontHeight(f) : 0;
}

int Font::Width(const std::string& line, int pixelSize) {
  auto* f = static_cast<TTF_Font*>(Sized(pixelSize, 0));
  int w = 0, h = 0;
  // An empty line or a failed measurement counts as width 0.
  if (!f || line.empty() || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Breaks greedily at spaces within each newline-separated paragraph. An empty paragraph still
// yields one empty line, so blank lines survive and the result is never empty. Without a positive
// maxWidth only newlines split, and spaces are left as they are.
std::vector<std::string> Font::Wrap(const std::string& text, int pixelSize, int maxWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (maxWidth <= 0) {
      lines.push_back(para);
    } else {
      std::string current;
      size_t i = 0;
      // For "ab" the first word ends at 2 and i becomes 3, which ends the loop.
      while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        if (sp == std::string::npos) sp = para.size();
        std::string word = para.substr(i, sp - i);
        i = sp + 1;
        // Leading, trailing and repeated spaces give empty words, so wrapping reduces them to
        // single spaces between words.
        if (word.empty()) continue;
        std::string candidate = current.empty() ? word : current + " " + word;
        // A word that is too wide on its own is still accepted on an empty line; it overflows
        // rather than being split.
        if (current.empty() || Width(candidate, pixelSize) <= maxWidth) {
          current = std::move(candidate);
        } else {
          lines.push_back(current);
          current = word;
        }
      }
      lines.push_back(current);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

Vec2 Font::BlockSize(const std::vector<std::string>& lines, const TextStyle& style) {
  if (lines.empty()) return {0, 0};
  int w = 0;
  for (const auto& l : lines) w = std::max(w, Width(l, style.pixelSize));
  int step = int(std::lround(LineHeight(style.pixelSize) * style.lineSpacing));
  // The last line adds its height, not a full step. Three lines with step 30 and height 18 give 60
  // + 18 = 78, and an outline of 2 makes it 82.
  int h = step * int(lines.size() - 1) + Height(style.pixelSize);
  return {float(w + 2 * style.outline), float(h + 2 * style.outline)};
}

eng::Image Font::Render(const std::vector<std::string>& lines, const TextStyle& style) {
  Vec2 size = BlockSize(lines, style);
  if (size.x <= 0 || size.y <= 0) return {};
  // The clear background carries the text colour, so smoothing the picture when it is scaled does
  // not pull another colour into the glyph edges.
  eng::Image img(int(size.x), int(size.y), Color(style.color.r, style.color.g, style.color.b, 0));
  auto* fill = static_cast<TTF_Font*>(Sized(style.pixelSize, 0));
  auto* outline = style.outline > 0 ? static_cast<TTF_Font*>(Sized(style.pixelSize, style.outline)) : nullptr;
  if (!fill) return {};
  int inner = int(size.x) - 2 * style.outline;
  int step = int(std::lround(LineHeight(style.pixelSize) * style.lineSpacing));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    // alignX 0 is left, 0.5 centred and 1 right: a 120 px line in 200 px of inner width starts 40
    // px in at 0.5.
    int x = style.outline + int(std::lround(style.alignX * (inner - Width(lines[i], style.pixelSize))));
    int y = style.outline + int(i) * step;
    // The outline goes down first so that the fill covers its middle.
    if (outline)
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(outline, lines[i].c_str(), ToSdl(style.outlineColor))) {
        // The outlined glyphs extend by the outline on each side, so they are shifted back to stay
        // centred behind the fill.
        BlendOver(img, s, x - style.outline, y - style.outline);
        SDL_FreeSurface(s);
      }
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(fill, lines[i].c_str(), ToSdl(style.color))) {
      BlendOver(img, s, x, y);
      SDL_FreeSurface(s);
    }
  }
  return img;
}

}  // namespace eng::ui

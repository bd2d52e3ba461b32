// The art kit's path table and registry hook-up, plus the small pictures that
// need no painter file of their own: net, crowd, sky, skin, socks and boots,
// advertising boards and the interface shapes.
#include "game/assets/Textures.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/assets/FigurePoses.h"
#include "game/assets/Canvas.h"

namespace game {

using art::Canvas;
using eng::Color;
using eng::Vec2;

namespace {

// The clear ground is white with zero alpha rather than black, so half-covered cord edges blend
// towards white and pick up no dark fringe.
eng::Image MakeNet() {
  Canvas cv(128, 128, Color(1, 1, 1, 0));
  const Color cord(1, 1, 1, 1);
  // Eight meshes per tile; the cords on the edges are split between neighbouring tiles.
  for (int k = 0; k <= 8; ++k) {
    float at = float(k) * 16;
    // A cord is 2.2 pixels wide and centred on a multiple of 16. At k = 0 half of it falls left of
    // the canvas, and the half drawn at k = 8 completes it when tiles sit side by side.
    cv.Rect(at - 1.1f, 0, at + 1.1f, 128, cord);
    cv.Rect(0, at - 1.1f, 128, at + 1.1f, cord);
  }
  return cv.Take();
}

// Each person is derived from art::Hash01 of column, row and a salt, with no running random state,
// so repeated calls paint the same crowd.
eng::Image MakeCrowd() {
  const int w = 512, h = 128;
  Canvas cv(w, h, Color::Rgb8(38, 40, 50));
  // Dark bands four pixels high repeat every 32 rows: y / 4 is 7 modulo 8 at y = 28 to 31, 60 to
  // 63 and so on. They go in first, so people cover them.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((y / 4) % 8 == 7) cv.Put(x, y, Color::Rgb8(30, 32, 40));
  const Color shirts[] = {Color::Rgb8(220, 30, 40),  Color::Rgb8(250, 250, 250), Color::Rgb8(30, 70, 200),
                          Color::Rgb8(250, 200, 20), Color::Rgb8(20, 140, 70),   Color::Rgb8(30, 30, 34),
                          Color::Rgb8(240, 120, 20), Color::Rgb8(120, 180, 240), Color::Rgb8(150, 40, 120),
                          Color::Rgb8(200, 200, 200)};
  const Color skins[] = {Color::Rgb8(250, 215, 185), Color::Rgb8(225, 180, 140), Color::Rgb8(180, 125, 85),
                         Color::Rgb8(120, 80, 55)};
  const Color hair[] = {Color::Rgb8(25, 20, 18), Color::Rgb8(90, 60, 35), Color::Rgb8(200, 160, 90),
                        Color::Rgb8(60, 40, 30)};
  // Two staggered rows: the back row smaller and darker, the front row on top.
  for (int row = 0; row < 2; ++row) {
    float scale = row == 0 ? 0.8f : 1.0f, dim = row == 0 ? 0.72f : 1.0f;
    float baseY = row == 0 ? 92.0f : 128.0f, offset = row == 0 ? 0.0f : 16.0f;
    // Sixteen people 32 pixels apart fill the 512 pixel width exactly, which the wrap-around below
    // relies on. The hash moves each one up to 3 pixels either way.
    for (int i = 0; i < 16; ++i) {
      float cx = offset + 32.0f * float(i) + (art::Hash01(i, row, 3) - 0.5f) * 6;
      // Turns a hash into an index below n: 0.37 with n = 10 gives 3. The modulo brings a hash
      // that reaches 1 back to index 0. The n passed must match the length of the array indexed,
      // and a separate salt per use keeps shirt, skin and hair choices independent.
      auto pick = [&](int n, int salt) { return int(art::Hash01(i, row, 10u + uint32_t(salt)) * float(n)) % n; };
      Color shirt = art::Shade(shirts[pick(10, 1)], dim), skin = art::Shade(skins[pick(4, 2)], dim);
      Color hairC = art::Shade(hair[pick(4, 3)], dim);
      // All heights hang from baseY and scale. In the front row top is 128 - 78 = 50 and the head
      // centre 50 + 9 + 2 = 61; in the back row top is 92 - 62.4 = 29.6, so those heads show above
      // the front ones.
      float top = baseY - 78 * scale, headR = 9 * scale, headY = top + headR + 2;
      bool cheer = art::Hash01(i, row, 4) < 0.3f;
      for (float shift : {0.0f, -float(w), float(w)}) {
        float px = cx + shift;  // people cut by the tile edge are drawn again on the other side
        // The widest reach from px is a raised hand, 16 + 3 = 19 pixels at full scale, so a copy
        // more than 32 pixels outside the tile cannot touch it.
        if (px < -32 || px > float(w) + 32) continue;
        // Arms go in before body and head, so the shirt covers the shoulder ends of the lines.
        if (cheer) {
          cv.Line({px - 10 * scale, headY + 16 * scale}, {px - 16 * scale, top - 4 * scale}, 5 * scale, shirt);
          cv.Line({px + 10 * scale, headY + 16 * scale}, {px + 16 * scale, top - 4 * scale}, 5 * scale, shirt);
          cv.Circle(px - 16 * scale, top - 6 * scale, 3 * scale, skin);
          cv.Circle(px + 16 * scale, top - 6 * scale, 3 * scale, skin);
        }
        cv.RoundRect(px - 13 * scale, headY + headR, px + 13 * scale, baseY + 4, 7 * scale, shirt);
        cv.Circle(px, headY, headR, skin);
        // The larger of the two distances keeps the overlap of both shapes: a circle half a pixel
        // bigger than the head, cut off a quarter radius above its centre. That leaves a cap of
        // hair with the face uncovered.
        cv.Shape(px - headR, headY - headR, px + headR, headY, hairC, [&](Vec2 p) {
          return std::max(art::SdCircle(p, {px, headY}, headR + 0.5f), p.y - (headY - headR * 0.25f));
        });
        // The scarf hash does not depend on shift, so a person cut by the tile edge has the same
        // scarf on both sides.
        if (art::Hash01(i, row, 5) < 0.25f)  // a scarf
          cv.Rect(px - 12 * scale, headY + headR + 2, px + 12 * scale, headY + headR + 7 * scale,
                  art::Shade(shirts[pick(10, 6)], dim));
      }
    }
  }
  return cv.Take();
}

eng::Image MakeSky() {
  const int n = 256;
  Canvas cv(n, n, Color::White());
  const Color zenith = Color::Rgb8(40, 100, 190), horizon = Color::Rgb8(185, 215, 240);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float t = float(y) / float(n - 1);
      // Squaring t holds the zenith blue for longer: halfway down, only a quarter of the horizon
      // colour is mixed in.
      Color c = art::Mix(zenith, horizon, t * t);
      float cloud = art::Fbm(float(x) / 32, float(y) / 24, 8, 4, 123);
      // Noise below 0.55 gives clear sky, and cover grows to full at about 0.88. The last factor
      // thins clouds towards the zenith: noise of 0.75 gives 0.6 cover on the bottom row but 0.24
      // on the top row.
      float k = std::clamp((cloud - 0.55f) * 3, 0.0f, 1.0f) * (0.4f + 0.6f * t);
      cv.Put(x, y, art::Mix(c, Color::Rgb8(250, 250, 252), k));
    }
  return cv.Take();
}

eng::Image MakeSkin() {
  const int n = 128;
  Canvas cv(n, n, Color::White());
  const float fh = kSkinFaceHeight * float(n);
  // Features placed where MakeFigure's head projects them (eye line just above the middle).
  auto at = [&](float u, float v) { return Vec2(u * float(n), v * fh); };
  const Color dark = Color::Rgb8(40, 30, 28), brow = Color::Rgb8(70, 50, 40), lip = Color::Rgb8(200, 130, 125);
  for (float s : {-1.0f, 1.0f}) {
    Vec2 e = at(0.5f + s * 0.175f, 0.44f);
    cv.Ellipse(e.x, e.y, 5.5f, 3.2f, Color::Rgb8(245, 245, 245));
    // Subtracting s * 0.5 moves each pupil half a pixel towards the nose, since s is -1 for the
    // left eye and 1 for the right.
    cv.Circle(e.x - s * 0.5f, e.y, 2.6f, dark);
    Vec2 b0 = at(0.5f + s * 0.1f, 0.37f), b1 = at(0.5f + s * 0.26f, 0.38f);
    cv.Line(b0, b1, 2.4f, brow);
  }
  Vec2 m = at(0.5f, 0.74f);
  cv.Line({m.x - 10, m.y}, {m.x + 10, m.y}, 3.0f, lip);
  // The smaller of the two distances joins both circles into one shape, so a single faint pass
  // tints both cheeks.
  cv.Shape(0, 0, float(n), fh, Color(0.85f, 0.7f, 0.7f, 0.12f), [&](Vec2 p) {  // cheeks
    return std::min(art::SdCircle(p, at(0.3f, 0.58f), 7), art::SdCircle(p, at(0.7f, 0.58f), 7));
  });
  return cv.Take();
}

// The sock fills v 0 to 0.5 and the boot v 0.5 to 1. Later rectangles cover earlier ones, so the
// soles must come after the boots.
eng::Image MakeSocksBoots() {
  Canvas cv(64, 128, Color::White());
  cv.Rect(0, 0, 64, 8, Color::Rgb8(220, 220, 220));   // turned-down top
  cv.Rect(0, 10, 64, 13, Color::Rgb8(200, 200, 200));
  cv.Rect(0, 64, 64, 128, Color::Rgb8(28, 28, 32));     // boots
  cv.Rect(0, 120, 64, 128, Color::Rgb8(70, 70, 74));    // soles
  cv.Line({14, 108}, {40, 84}, 5, Color::Rgb8(200, 200, 205));  // a flash on the boot
  return cv.Take();
}

// Advertising boards: four invented brands, one per 1024 x 128 strip.
eng::Image MakeAdBoards() {
  const int w = 1024, bh = 128;
  Canvas cv(w, bh * kAdBoardCount, Color::White());
  struct Brand {
    const char* name;
    Color bg, fg, accent;
  };
  // The array length is kAdBoardCount, so raising that count needs a new row here, or the extra
  // brand has a null name. It also needs a mark in the switch below and a taller
  // "Textures/adboards" entry in kArtTextures, whose 512 is 4 * 128.
  const Brand brands[kAdBoardCount] = {
      {"FIZZBOLT", Color::Rgb8(210, 20, 30), Color::Rgb8(255, 220, 0), Color::White()},
      {"ORBIMO", Color::Rgb8(14, 30, 90), Color::White(), Color::Rgb8(0, 200, 255)},
      {"ZENKARO", Color::Rgb8(250, 250, 245), Color::Rgb8(0, 130, 70), Color::Rgb8(140, 200, 40)},
      {"MAXOTEL", Color::Rgb8(255, 130, 0), Color::Rgb8(20, 20, 24), Color::White()},
  };
  for (int i = 0; i < kAdBoardCount; ++i) {
    const Brand& b = brands[i];
    float y0 = float(i * bh), cy = y0 + bh * 0.5f;
    cv.Rect(0, y0, float(w), y0 + bh, b.bg);
    cv.Rect(0, y0, float(w), y0 + 6, art::Shade(b.bg, 0.8f));
    cv.Rect(0, y0 + bh - 6, float(w), y0 + bh, art::Shade(b.bg, 0.8f));
    float th = 76, tw = Canvas::TextWidth(b.name, th, 0.2f);
    // Centres mark and name as one group, with 110 pixels kept for the mark. A name 500 wide gives
    // x = (1024 - 500 - 110) / 2 = 207; the text slot starts at 317 and ends at 817, leaving 207
    // on the right too.
    float logo = 110, x = (float(w) - tw - logo) * 0.5f;
    // Each brand's mark.
    Vec2 lc(x + logo * 0.4f, cy);
    switch (i) {
      case 0: {
        // The corners are listed in order around the outline, and the count passed to Polygon must
        // match them.
        Vec2 bolt[] = {lc + Vec2(8, -44), lc + Vec2(-22, 6), lc + Vec2(-2, 6), lc + Vec2(-10, 44),
                       lc + Vec2(22, -8), lc + Vec2(2, -8)};
        cv.Polygon(bolt, 6, b.fg);
        break;
      }
      case 1:
        cv.Circle(lc.x, lc.y, 22, b.fg);
        cv.Shape(lc.x - 48, lc.y - 30, lc.x + 48, lc.y + 30, b.accent, [&](Vec2 p) {
          Vec2 q = p - lc;
          // Turns the point by about 20 degrees (cosine 0.94, sine 0.34) before measuring, which
          // tilts the ellipse down to the right. Taking the absolute distance less 3 then leaves a
          // ring 6 pixels thick instead of a filled shape.
          Vec2 r(q.x * 0.94f + q.y * 0.34f, -q.x * 0.34f + q.y * 0.94f);
          return std::abs(art::SdEllipse(r, Vec2(0), Vec2(44, 14))) - 3;
        });
        break;
      case 2:
        cv.Circle(lc.x, lc.y, 40, b.fg);
        // Keeps the overlap of two circles whose centres lie about 34 pixels apart, which forms a
        // slanted leaf inside the disc.
        cv.Shape(lc.x - 40, lc.y - 40, lc.x + 40, lc.y + 40, b.accent, [&](Vec2 p) {
          return std::max(art::SdCircle(p, lc + Vec2(14, -10), 30), art::SdCircle(p, lc + Vec2(-14, 10), 30));
        });
        break;
      case 3: {  // a roof over a door
        Vec2 roof[3] = {lc + Vec2(-40, -4), lc + Vec2(0, -42), lc + Vec2(40, -4)};
        cv.Polygon(roof, 3, b.fg);
        cv.Rect(lc.x - 28, lc.y - 4, lc.x + 28, lc.y + 40, b.fg);
        cv.Rect(lc.x - 9, lc.y + 12, lc.x + 9, lc.y + 40, b.accent);
        break;
      }
    }
    // The shadow sits 3 pixels right of and below the name, and has to be drawn before it.
    cv.Text(b.name, x + logo, cy - th * 0.5f + 3, th, Color(0, 0, 0, 0.25f), 0.2f);  // drop shadow
    cv.Text(b.name, x + logo - 3, cy - th * 0.5f, th, b.fg, 0.2f);
  }
  return cv.Take();
}

// House ads: a card for each of three other games of ours.
eng::Image MakeHouseAd(int i) {
  const int w = 512, h = 192;
  struct Game {
    const char* title;
    const char* line;
    Color bg, fg;
  };
  const Game games[kHouseAds] = {
      {"PENALTY KINGS", "Every shot counts", Color::Rgb8(120, 20, 140), Color::Rgb8(255, 215, 60)},
      {"STREET CUP", "Five a side, no rules", Color::Rgb8(20, 110, 190), Color::White()},
      {"KEEPER HERO", "Save them all", Color::Rgb8(20, 130, 70), Color::Rgb8(240, 250, 240)},
  };
  // Clamping means an index out of range shows the first or last card instead of reading past the
  // array.
  const Game& g = games[std::clamp(i, 0, kHouseAds - 1)];
  Canvas cv(w, h, Color(1, 1, 1, 0));
  cv.RoundRect(2, 2, float(w) - 2, float(h) - 2, 26, g.bg);
  cv.RoundRect(2, float(h) - 52, float(w) - 2, float(h) - 2, 26, art::Shade(g.bg, 0.7f));
  // A ball on the left, the title and the line beside it, and the call to play.
  cv.Circle(84, 82, 56, Color::White());
  cv.Star(84, 82, 22, 5, Color::Rgb8(30, 30, 34), 0, 0.5f);
  // The title starts at x = 160 and may be 512 - 184 = 328 wide, so it ends by 488, inside the
  // card. Shrinking stops at height 20 even if the text is still wider.
  float th = 52;  // the title shrinks to fit beside the ball
  while (th > 20 && Canvas::TextWidth(g.title, th, 0.2f) > float(w) - 184) th -= 2;
  cv.Text(g.title, 160, 60 - th * 0.5f, th, g.fg, 0.2f);
  float lh = 30;
  while (lh > 14 && Canvas::TextWidth(g.line, lh, 0.14f) > float(w) - 190) lh -= 2;
  cv.Text(g.line, 162, 111 - lh * 0.5f, lh, Color(1, 1, 1, 0.85f), 0.14f);
  // The measured width is subtracted so the words end 40 pixels from the right edge; height and
  // spacing must be the same in both calls.
  cv.Text("PLAY FREE", float(w) - 40 - Canvas::TextWidth("PLAY FREE", 30, 0.2f), float(h) - 42, 30, g.fg, 0.2f);
  cv.Text("AD", 18, float(h) - 42, 28, Color(1, 1, 1, 0.7f), 0.2f);
  return cv.Take();
}

eng::Image MakeUiCircle() {
  Canvas cv(128, 128, Color(1, 1, 1, 0));
  cv.Circle(64, 64, 62, Color::White());
  return cv.Take();
}

eng::Image MakeUiRoundButton() {
  const int w = 256, h = 96;
  Canvas cv(w, h, Color(1, 1, 1, 0));
  cv.RoundRect(1, 1, float(w) - 1, float(h) - 1, 44, Color::Rgb8(200, 200, 200));
  // A soft top light over a slightly darker bottom, so a tinted button reads as raised.
  cv.Shape(4, 4, float(w) - 4, float(h) - 4, Color::White(), [&](Vec2 p) {
    // A box shrunk by 40 on each side and grown back by 40 has corners of radius 40. Its edge lies
    // 4 pixels in, so 3 pixels of the grey shape beneath stay visible as a rim.
    return art::SdBox(p, Vec2(w * 0.5f, h * 0.5f), Vec2(w * 0.5f - 4 - 40, h * 0.5f - 4 - 40)) - 40;
  });
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = cv.At(x, y);
      // Clear pixels are skipped and keep their white, zero-alpha ground; the rest darken from
      // full brightness at the top to about 0.88 at the bottom.
      if (c.a <= 0) continue;
      float k = 1.0f - 0.12f * float(y) / float(h);
      cv.Put(x, y, art::Shade(c, k));
    }
  return cv.Take();
}

// "Prefix" + digits, the digits parsed into `index`.
bool Indexed(const std::string& path, std::string_view prefix, int& index) {
  if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return false;
  const char* b = path.data() + prefix.size();
  const char* e = path.data() + path.size();
  auto [ptr, ec] = std::from_chars(b, e, index);
  return ec == std::errc() && ptr == e;
}

}  // namespace

eng::Image MakeBallPicture(int look) {
  const eng::Image skin = MakeBallImage(look);
  const int size = 192;
  const float r = size * 0.5f - 2;
  eng::Image out(size, size, Color(1, 1, 1, 0));
  const eng::Vec3 light = eng::Normalized(eng::Vec3(-0.45f, 0.6f, 0.66f));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The point of the front half of the ball under this pixel, looked at head on.
      float nx = (float(x) + 0.5f - size * 0.5f) / r, ny = (size * 0.5f - float(y) - 0.5f) / r;
      float d2 = nx * nx + ny * ny;
      if (d2 > 1) continue;
      float nz = std::sqrt(1 - d2);
      // Converts the surface point to longitude and latitude. nz is not negative here, so u stays
      // within 0.25 to 0.75, the half of the skin facing the viewer; the middle of the ball reads
      // u = v = 0.5 and its top v = 0.
      float u = 0.5f + std::atan2(nx, nz) / 6.2832f, v = 0.5f - std::asin(ny) / 3.1416f;
      Color c = skin.Get(std::min(skin.width - 1, int(u * float(skin.width))),
                         std::min(skin.height - 1, int(v * float(skin.height))));
      // Light comes from the upper left in front. The 0.45 floor keeps the shaded side readable,
      // and a point facing the light reaches 1.
      float lit = 0.45f + 0.55f * std::max(0.0f, glm::dot(eng::Vec3(nx, ny, nz), light));
      // Alpha falls from 1 to 0 over the last pixel before the rim: at distance 0.995 it is 0.005
      // * 94 = 0.47.
      float edge = std::clamp((1 - std::sqrt(d2)) * r, 0.0f, 1.0f);  // a smooth rim
      out.Set(x, y, Color(c.r * lit, c.g * lit, c.b * lit, edge));
    }
  return out;
}

std::vector<ArtTextureInfo> ArtTexturePaths() {
  std::vector<ArtTextureInfo> out;
  for (const ArtTextureFamily& f : kArtTextures) {
    // A count of 0 marks a single path used as it stands. Otherwise numbering starts at first, so
    // "Numbers/" with first 1 and count 23 gives "Numbers/1" to "Numbers/23".
    if (f.count == 0)
      out.push_back({f.path, f.width, f.height});
    else
      for (int i = f.first; i < f.first + f.count; ++i) out.push_back({f.path + std::to_string(i), f.width, f.height});
  }
  return out;
}

// Every path listed in kArtTextures needs a branch here, or it registers but paints an empty
// image. An index outside its family's range matches no branch and ends at the warning. Sharing i
// between the tests is fine because it is read only after Indexed succeeds.
eng::Image MakeArtImage(const std::string& path) {
  int i = 0;
  if (Indexed(path, "Textures/grass_", i) && i >= 0 && i < kGrassLooks) return MakeGrassImage(i);
  if (path == "Textures/pitch_lines") return MakePitchLinesImage();
  if (Indexed(path, "Balls/", i) && i >= 0 && i < kBallLooks) return MakeBallImage(i);
  if (Indexed(path, "Balls/picture_", i) && i >= 0 && i < kBallLooks) return MakeBallPicture(i);
  if (Indexed(path, "Kits/team_", i) && i >= 0 && i < kTeamCount) return MakeKitImage(kTeams[size_t(i)].kit);
  // The limit comes from kShopKits itself while the path table gives ten shop kits, so the two
  // need to change together.
  if (Indexed(path, "Kits/shop_", i) && i >= 0 && i < int(kShopKits.size())) return MakeKitImage(kShopKits[size_t(i)]);
  if (Indexed(path, "Kits/team2_", i) && i >= 0 && i < kTeamCount) return MakeKitImage(SecondKit(i));
  if (Indexed(path, "Kits/change_", i) && i >= 0 && i < kChangeColours) return MakeKitImage(ChangeKit(i));
  // "Kits/keeper_home" and "Kits/keeper_away" share this prefix but have no digits after it, so
  // they pass on to the exact tests below.
  if (Indexed(path, "Kits/keeper_", i) && i >= 0 && i < kKeeperKits) return MakeKitImage(KeeperKit(i));
  if (path == "Kits/keeper_home") return MakeKitImage(kKeeperHomeKit);
  if (path == "Kits/keeper_away") return MakeKitImage(kKeeperAwayKit);
  if (path == "Kits/referee") return MakeKitImage(kRefereeKit);
  if (path == "Kits/socks_boots") return MakeSocksBoots();
  if (Indexed(path, "Numbers/", i) && i >= 1 && i <= kShirtNumberMax) return MakeNumberImage(i);
  if (Indexed(path, "Flags/", i) && i >= 0 && i < kTeamCount) return MakeFlagImage(i);
  if (path == "Textures/adboards") return MakeAdBoards();
  if (Indexed(path, "HouseAds/", i) && i >= 0 && i < kHouseAds) return MakeHouseAd(i);
  if (path == "Textures/net") return MakeNet();
  if (path == "Textures/crowd") return MakeCrowd();
  if (path == "Textures/sky") return MakeSky();
  if (path == "Textures/skin") return MakeSkin();
  if (path == "UI/circle") return MakeUiCircle();
  if (path == "UI/round_button") return MakeUiRoundButton();
  if (path == "UI/white") return eng::Image(4, 4, Color::White());
  eng::log::Warn("art kit has no picture '{}'", path);
  return {};
}

void RegisterArtKit() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made during registration returns at once.
  done = true;
  RegisterFigurePoses();
  for (const ArtTextureInfo& t : ArtTexturePaths()) {
    std::string path = t.path;
    // The lambda holds its own copy of the path, because it runs after this loop and its list are
    // gone. Makers are registered for any thread, so painters reached from MakeArtImage must not
    // rely on unguarded shared state.
    eng::resources::RegisterTexture(path, [path] { return MakeArtImage(path); }, eng::Texture::Painter::AnyThread);
  }
}

}  // namespace game

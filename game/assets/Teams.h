#pragma once
// The 32 national teams and every kit of the game as fixed tables: display
// names, codes, kit colours and patterns, and a description of each flag that
// the art kit paints (Textures.h). The menus, the result and pause screens and
// the kit changers index these tables with the team index (0..31, in the order
// of `Country`); the shop indexes the shop kits with its kit index.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace game {

enum class Country : int {
  Brazil = 0, Croatia, Mexico, Cameroon, Spain, Netherlands, Chile, Australia,
  Colombia, Greece, CoteDivoire, Japan, Uruguay, CostaRica, England, Italy,
  Switzerland, Ecuador, France, Honduras, Argentina, BosniaAndHerzegovina, Iran, Nigeria,
  Germany, Portugal, Ghana, USA, Belgium, Algeria, Russia, Korea,
  None = 32
};
constexpr int kTeamCount = 32;

// ---------------------------------------------------------------------------
// Kits

enum class KitPattern : uint8_t {
  Plain,
  Stripes,     // broad vertical stripes
  Hoops,       // broad horizontal bands
  Halves,      // the wearer's right half primary, left half secondary
  Sash,        // diagonal band from the right shoulder to the left hip
  Chevron,     // a V across the chest
  Pinstripes,  // thin vertical lines
  Checks,      // chequerboard
  ChestBand,   // one horizontal band across the chest
  Gradient,    // primary at the shoulders fading to secondary at the hem
  Zigzag,      // horizontal zigzag bands
  Stars,       // scattered stars
  Camo,        // two-tone blotches
};

struct KitDesc {
  const char* name;   // shown in the shop for shop kits; the team name otherwise
  eng::Color primary;
  eng::Color secondary;  // the pattern's second colour
  KitPattern pattern;
  eng::Color trim;       // collar, cuffs and crest
  eng::Color shorts;
  eng::Color socks;
};

// ---------------------------------------------------------------------------
// Flags
//
// A flag is a set of equal or weighted bands plus up to eight marks painted
// over them in order. Rect-like marks use (x, y, w, h) as fractions of the
// flag's width and height; round marks use (x, y) as the centre and `w` as the
// radius in fractions of the flag's height.

enum class FlagMarkKind : uint8_t {
  None,
  Rect,          // filled rectangle (cantons)
  Cross,         // two bars through the rect's centre, p = bar thickness (of height)
  Disc,          // round
  Star,          // p = points (0 means 5), q = rotation in degrees
  StarRow,       // q-radius stars on the line (x, y) .. (x + w, y + h), p = count
  StarGrid,      // rows of stars alternating p and p - 1 across the rect, q = rows
  Quincunx,      // five stars: centre plus corners at (±w, ±h) of width/height, q = radius
  Triangle,      // right triangle (x, y), (x + w, y), (x + w, y + h)
  Crescent,      // crescent opening towards the fly with a star, colour a
  Sun,           // rayed sun with a face, a = gold, b = outline
  Rhombus,       // lozenge inset in the rect
  Globe,         // disc a crossed by a curved band b, with small stars
  ChequyShield,  // red/white chequered shield (a, b) with a crown of c
  Arms,          // quartered shield a/b with a crown and two pillars of c
  Eagle,         // brown eagle a on a cactus over a wreath b
  Condor,        // oval of arms a/b with a condor c on top
  Armillary,     // gold armillary sphere a with a shield b/c
  Tulip,         // stylised emblem of crescents and a blade
  Dashes,        // a row of short dashes filling the rect
  Taegeuk,       // red (a) and blue (b) swirl
  Trigrams,      // four trigrams around the centre at distance w, bar length h
  UnionJack,     // the union flag inside the rect
};

struct FlagMark {
  FlagMarkKind kind = FlagMarkKind::None;
  eng::Color a{}, b{}, c{};
  float x = 0, y = 0, w = 0, h = 0;
  float p = 0, q = 0;
};

struct FlagDesc {
  bool vertical = false;  // bands run top to bottom (side by side) when true
  uint8_t bands = 1;      // number of bands
  uint8_t palette = 1;    // band i takes colours[i % palette]
  std::array<eng::Color, 5> colours{};
  std::array<uint8_t, 5> weights{};  // relative widths for up to five bands; all 0 = equal
  std::array<FlagMark, 8> marks{};
};

struct TeamInfo {
  Country country;
  const char* name;  // as a player writes it
  const char* code;  // three letters
  KitDesc kit;
  FlagDesc flag;
};

// ---------------------------------------------------------------------------
// Colours used across the tables

namespace col {
constexpr eng::Color White = eng::Color::Rgb8(248, 248, 248);
constexpr eng::Color Black = eng::Color::Rgb8(22, 22, 24);
constexpr eng::Color Navy = eng::Color::Rgb8(16, 32, 84);
constexpr eng::Color Red = eng::Color::Rgb8(206, 17, 38);
constexpr eng::Color Gold = eng::Color::Rgb8(252, 209, 22);
constexpr eng::Color Green = eng::Color::Rgb8(0, 135, 81);
}  // namespace col

namespace detail {
using eng::Color;
using K = FlagMarkKind;
constexpr Color rgb(int r, int g, int b) { return Color::Rgb8(r, g, b); }
constexpr FlagDesc Bands(bool vertical, Color a, Color b, Color c, std::array<uint8_t, 5> w = {}) {
  FlagDesc f;
  f.vertical = vertical;
  f.bands = 3;
  f.palette = 3;
  f.colours = {a, b, c, a, a};
  f.weights = w;
  return f;
}
constexpr FlagDesc Field(Color a) {
  FlagDesc f;
  f.colours = {a, a, a, a, a};
  return f;
}
constexpr FlagDesc Stripes(int n, Color a, Color b) {
  FlagDesc f;
  f.bands = uint8_t(n);
  f.palette = 2;
  f.colours = {a, b, b, b, b};
  return f;
}
constexpr FlagDesc With(FlagDesc f, std::array<FlagMark, 8> marks) {
  f.marks = marks;
  return f;
}
constexpr FlagMark M(K kind, Color a, float x, float y, float w, float h = 0, float p = 0, float q = 0,
                     Color b = {}, Color c = {}) {
  FlagMark m;
  m.kind = kind;
  m.a = a;
  m.b = b;
  m.c = c;
  m.x = x;
  m.y = y;
  m.w = w;
  m.h = h;
  m.p = p;
  m.q = q;
  return m;
}

constexpr Color kWhite = rgb(255, 255, 255);
}  // namespace detail

// Flags are painted 16:10; a square mark is 1 / kFlagAspect of the width per unit of height.
constexpr float kFlagAspect = 1.6f;

constexpr std::array<TeamInfo, kTeamCount> kTeams = [] {
  using namespace detail;
  using C = Country;
  using P = KitPattern;
  const Color W = kWhite;
  std::array<TeamInfo, kTeamCount> t{};
  // 0 Brazil: green field, yellow lozenge, blue globe with a white band.
  t[0] = {C::Brazil, "Brazil", "BRA",
          {"Brazil", rgb(254, 221, 0), rgb(0, 151, 57), P::Plain, rgb(0, 151, 57), rgb(0, 48, 135), W},
          With(Field(rgb(0, 156, 59)),
               {M(K::Rhombus, rgb(255, 223, 0), 0.085f, 0.121f, 0.83f, 0.758f),
                M(K::Globe, rgb(0, 39, 118), 0.5f, 0.5f, 0.25f, 0, 0, 0, W)})};
  // 1 Croatia: red, white, blue with the chequered shield.
  t[1] = {C::Croatia, "Croatia", "CRO",
          {"Croatia", rgb(222, 22, 40), W, P::Checks, rgb(23, 23, 150), W, rgb(23, 23, 150)},
          With(Bands(false, rgb(255, 0, 0), W, rgb(23, 23, 150)),
               {M(K::ChequyShield, rgb(255, 0, 0), 0.5f, 0.52f, 0.24f, 0, 0, 0, W, rgb(23, 60, 170))})};
  // 2 Mexico: green, white, red with the eagle.
  t[2] = {C::Mexico, "Mexico", "MEX",
          {"Mexico", rgb(0, 104, 71), W, P::Pinstripes, W, W, rgb(206, 17, 38)},
          With(Bands(true, rgb(0, 104, 71), W, rgb(206, 17, 38)),
               {M(K::Eagle, rgb(125, 78, 36), 0.5f, 0.47f, 0.25f, 0, 0, 0, rgb(0, 118, 60))})};
  // 3 Cameroon: green, red, yellow with a yellow star.
  t[3] = {C::Cameroon, "Cameroon", "CMR",
          {"Cameroon", rgb(0, 122, 61), rgb(206, 17, 38), P::Plain, rgb(252, 209, 22), rgb(206, 17, 38),
           rgb(252, 209, 22)},
          With(Bands(true, rgb(0, 122, 94), rgb(206, 17, 38), rgb(252, 209, 22)),
               {M(K::Star, rgb(252, 209, 22), 0.5f, 0.5f, 0.17f)})};
  // 4 Spain: red, yellow (double), red with the arms towards the hoist.
  t[4] = {C::Spain, "Spain", "ESP",
          {"Spain", rgb(198, 11, 30), rgb(255, 196, 0), P::Plain, rgb(255, 196, 0), rgb(20, 30, 80),
           rgb(20, 30, 80)},
          With(Bands(false, rgb(170, 21, 27), rgb(241, 191, 0), rgb(170, 21, 27), {1, 2, 1}),
               {M(K::Arms, rgb(170, 21, 27), 0.3f, 0.53f, 0.21f, 0, 0, 0, rgb(241, 191, 0), rgb(200, 200, 210))})};
  // 5 Netherlands: red, white, blue.
  t[5] = {C::Netherlands, "Netherlands", "NED",
          {"Netherlands", rgb(255, 102, 0), col::Black, P::Plain, col::Black, rgb(255, 102, 0), rgb(255, 102, 0)},
          Bands(false, rgb(174, 28, 40), W, rgb(33, 70, 139))};
  // 6 Chile: white over red, blue square canton with a white star.
  {
    FlagDesc f = Stripes(2, W, rgb(213, 43, 30));
    t[6] = {C::Chile, "Chile", "CHI",
            {"Chile", rgb(213, 43, 30), rgb(0, 57, 166), P::Plain, W, rgb(0, 57, 166), W},
            With(f, {M(K::Rect, rgb(0, 57, 166), 0, 0, 0.5f / kFlagAspect, 0.5f),
                     M(K::Star, W, 0.25f / kFlagAspect, 0.25f, 0.13f)})};
  }
  // 7 Australia: blue ensign, union flag, Commonwealth star and Southern Cross.
  t[7] = {C::Australia, "Australia", "AUS",
          {"Australia", rgb(255, 205, 0), rgb(0, 132, 61), P::Sash, rgb(0, 132, 61), rgb(0, 132, 61),
           rgb(255, 205, 0)},
          With(Field(rgb(1, 33, 105)),
               {M(K::UnionJack, W, 0, 0, 0.5f, 0.5f, 0, 0, rgb(200, 16, 46), rgb(1, 33, 105)),
                M(K::Star, W, 0.25f, 0.75f, 0.15f, 0, 7, 0), M(K::Star, W, 0.75f, 0.84f, 0.075f, 0, 7, 0),
                M(K::Star, W, 0.62f, 0.43f, 0.075f, 0, 7, 0), M(K::Star, W, 0.75f, 0.17f, 0.075f, 0, 7, 0),
                M(K::Star, W, 0.88f, 0.37f, 0.075f, 0, 7, 0), M(K::Star, W, 0.81f, 0.55f, 0.042f, 0, 5, 0)})};
  // 8 Colombia: yellow (double), blue, red.
  t[8] = {C::Colombia, "Colombia", "COL",
          {"Colombia", rgb(252, 209, 22), rgb(206, 17, 38), P::ChestBand, rgb(0, 56, 147), rgb(0, 56, 147), W},
          Bands(false, rgb(252, 209, 22), rgb(0, 56, 147), rgb(206, 17, 38), {2, 1, 1})};
  // 9 Greece: nine blue and white stripes, blue canton with a white cross.
  t[9] = {C::Greece, "Greece", "GRE",
          {"Greece", W, rgb(13, 94, 175), P::Pinstripes, rgb(13, 94, 175), rgb(13, 94, 175), W},
          With(Stripes(9, rgb(13, 94, 175), W),
               {M(K::Rect, rgb(13, 94, 175), 0, 0, (5.0f / 9) / kFlagAspect, 5.0f / 9),
                M(K::Cross, W, 0, 0, (5.0f / 9) / kFlagAspect, 5.0f / 9, 1.0f / 9)})};
  // 10 Ivory Coast: orange, white, green.
  t[10] = {C::CoteDivoire, "Ivory Coast", "CIV",
           {"Ivory Coast", rgb(247, 127, 0), rgb(0, 158, 96), P::Sash, rgb(0, 158, 96), W, rgb(0, 158, 96)},
           Bands(true, rgb(247, 127, 0), W, rgb(0, 158, 96))};
  // 11 Japan: white with a red disc.
  t[11] = {C::Japan, "Japan", "JPN",
           {"Japan", rgb(0, 36, 120), rgb(110, 165, 230), P::Pinstripes, W, W, rgb(0, 36, 120)},
           With(Field(W), {M(K::Disc, rgb(188, 0, 45), 0.5f, 0.5f, 0.3f)})};
  // 12 Uruguay: nine white and blue stripes, white canton with the sun.
  t[12] = {C::Uruguay, "Uruguay", "URU",
           {"Uruguay", rgb(92, 170, 230), W, P::Plain, W, col::Black, col::Black},
           With(Stripes(9, W, rgb(0, 56, 168)),
                {M(K::Rect, W, 0, 0, (5.0f / 9) / kFlagAspect, 5.0f / 9),
                 M(K::Sun, rgb(252, 209, 22), (2.5f / 9) / kFlagAspect, 2.5f / 9, 0.2f, 0, 0, 0,
                   rgb(140, 80, 20))})};
  // 13 Costa Rica: blue, white, red (double), white, blue.
  {
    FlagDesc f;
    f.bands = 5;
    f.palette = 5;
    f.colours = {rgb(0, 43, 127), W, rgb(206, 17, 38), W, rgb(0, 43, 127)};
    f.weights = {1, 1, 2, 1, 1};
    t[13] = {C::CostaRica, "Costa Rica", "CRC",
             {"Costa Rica", rgb(206, 17, 38), rgb(0, 43, 127), P::Hoops, W, rgb(0, 43, 127), W}, f};
  }
  // 14 England: white with the red cross.
  t[14] = {C::England, "England", "ENG",
           {"England", W, col::Navy, P::Plain, col::Navy, col::Navy, W},
           With(Field(W), {M(K::Cross, rgb(206, 17, 36), 0, 0, 1, 1, 0.2f)})};
  // 15 Italy: green, white, red.
  t[15] = {C::Italy, "Italy", "ITA",
           {"Italy", rgb(0, 102, 204), W, P::Plain, W, W, rgb(0, 102, 204)},
           Bands(true, rgb(0, 146, 70), W, rgb(206, 43, 55))};
  // 16 Switzerland: red with the white cross.
  t[16] = {C::Switzerland, "Switzerland", "SUI",
           {"Switzerland", rgb(218, 41, 28), W, P::ChestBand, W, W, rgb(218, 41, 28)},
           With(Field(rgb(218, 41, 28)),
                {M(K::Cross, W, 0.5f - 0.3125f / kFlagAspect, 0.1875f, 0.625f / kFlagAspect, 0.625f, 0.1875f)})};
  // 17 Ecuador: yellow (double), blue, red with the arms.
  t[17] = {C::Ecuador, "Ecuador", "ECU",
           {"Ecuador", rgb(255, 209, 0), rgb(3, 78, 162), P::Chevron, rgb(3, 78, 162), rgb(3, 78, 162),
            rgb(255, 209, 0)},
           With(Bands(false, rgb(255, 221, 0), rgb(3, 78, 162), rgb(237, 28, 36), {2, 1, 1}),
                {M(K::Condor, rgb(120, 190, 240), 0.5f, 0.52f, 0.23f, 0, 0, 0, rgb(222, 170, 30),
                   rgb(60, 45, 35))})};
  // 18 France: blue, white, red.
  t[18] = {C::France, "France", "FRA",
           {"France", rgb(20, 40, 110), rgb(237, 41, 57), P::Plain, rgb(237, 41, 57), W, rgb(237, 41, 57)},
           Bands(true, rgb(0, 35, 149), W, rgb(237, 41, 57))};
  // 19 Honduras: blue, white, blue with five blue stars.
  t[19] = {C::Honduras, "Honduras", "HON",
           {"Honduras", W, rgb(0, 115, 207), P::Hoops, rgb(0, 115, 207), W, rgb(0, 115, 207)},
           With(Bands(false, rgb(0, 115, 207), W, rgb(0, 115, 207)),
                {M(K::Quincunx, rgb(0, 115, 207), 0.5f, 0.5f, 0.085f, 0.09f, 0, 0.055f)})};
  // 20 Argentina: light blue, white, light blue with the sun.
  t[20] = {C::Argentina, "Argentina", "ARG",
           {"Argentina", rgb(117, 178, 228), W, P::Stripes, col::Black, col::Black, W},
           With(Bands(false, rgb(116, 172, 223), W, rgb(116, 172, 223)),
                {M(K::Sun, rgb(246, 180, 14), 0.5f, 0.5f, 0.14f, 0, 0, 0, rgb(132, 53, 17))})};
  // 21 Bosnia and Herzegovina: blue, yellow triangle, a row of white stars.
  t[21] = {C::BosniaAndHerzegovina, "Bosnia and Herzegovina", "BIH",
           {"Bosnia and Herzegovina", rgb(0, 45, 160), rgb(254, 203, 0), P::Chevron, rgb(254, 203, 0),
            rgb(0, 45, 160), rgb(0, 45, 160)},
           With(Field(rgb(0, 35, 149)),
                {M(K::Triangle, rgb(254, 203, 0), 0.25f, 0, 0.58f, 1),
                 M(K::StarRow, W, 0.125f, -0.06f, 0.58f, 1.12f, 9, 0.055f)})};
  // 22 Iran: green, white, red with the emblem and the border script.
  t[22] = {C::Iran, "Iran", "IRN",
           {"Iran", W, rgb(218, 0, 0), P::Plain, rgb(35, 159, 64), W, W},
           With(Bands(false, rgb(35, 159, 64), W, rgb(218, 0, 0)),
                {M(K::Dashes, rgb(35, 159, 64), 0.03f, 0.35f, 0.94f, 0.016f, 22),
                 M(K::Dashes, rgb(218, 0, 0), 0.03f, 0.634f, 0.94f, 0.016f, 22),
                 M(K::Tulip, rgb(218, 0, 0), 0.5f, 0.5f, 0.13f)})};
  // 23 Nigeria: green, white, green.
  t[23] = {C::Nigeria, "Nigeria", "NGA",
           {"Nigeria", rgb(0, 150, 80), W, P::Chevron, W, rgb(0, 150, 80), rgb(0, 150, 80)},
           Bands(true, rgb(0, 135, 81), W, rgb(0, 135, 81))};
  // 24 Germany: black, red, gold.
  t[24] = {C::Germany, "Germany", "GER",
           {"Germany", W, col::Black, P::ChestBand, col::Black, col::Black, W},
           Bands(false, rgb(0, 0, 0), rgb(221, 0, 0), rgb(255, 206, 0))};
  // 25 Portugal: green and red (2:3) with the armillary sphere on the boundary.
  t[25] = {C::Portugal, "Portugal", "POR",
           {"Portugal", rgb(170, 20, 38), rgb(0, 102, 0), P::Plain, rgb(0, 102, 0), rgb(0, 102, 0),
            rgb(170, 20, 38)},
           [] {
             FlagDesc f;
             f.vertical = true;
             f.bands = 2;
             f.palette = 2;
             f.colours = {rgb(0, 102, 0), rgb(255, 0, 0), rgb(255, 0, 0), rgb(255, 0, 0), rgb(255, 0, 0)};
             f.weights = {2, 3};
             f.marks = {M(K::Armillary, rgb(255, 204, 0), 0.4f, 0.5f, 0.24f, 0, 0, 0, rgb(255, 0, 0),
                          rgb(0, 51, 153))};
             return f;
           }()};
  // 26 Ghana: red, gold, green with a black star.
  t[26] = {C::Ghana, "Ghana", "GHA",
           {"Ghana", rgb(206, 17, 38), rgb(252, 209, 22), P::Hoops, rgb(252, 209, 22), W, rgb(0, 107, 63)},
           With(Bands(false, rgb(206, 17, 38), rgb(252, 209, 22), rgb(0, 107, 63)),
                {M(K::Star, rgb(0, 0, 0), 0.5f, 0.5f, 0.165f)})};
  // 27 USA: thirteen red and white stripes, blue canton of fifty stars.
  t[27] = {C::USA, "USA", "USA",
           {"USA", W, rgb(10, 49, 97), P::Sash, rgb(191, 10, 48), rgb(10, 49, 97), W},
           With(Stripes(13, rgb(178, 34, 52), W),
                {M(K::Rect, rgb(60, 59, 110), 0, 0, 0.4f, 7.0f / 13),
                 M(K::StarGrid, W, 0, 0, 0.4f, 7.0f / 13, 6, 9)})};
  // 28 Belgium: black, yellow, red.
  t[28] = {C::Belgium, "Belgium", "BEL",
           {"Belgium", rgb(200, 16, 46), col::Black, P::Pinstripes, rgb(253, 218, 36), col::Black,
            rgb(200, 16, 46)},
           Bands(true, rgb(0, 0, 0), rgb(253, 218, 36), rgb(239, 51, 64))};
  // 29 Algeria: green and white halves with the red crescent and star.
  t[29] = {C::Algeria, "Algeria", "ALG",
           {"Algeria", W, rgb(0, 98, 51), P::Halves, rgb(0, 98, 51), W, W},
           [] {
             FlagDesc f;
             f.vertical = true;
             f.bands = 2;
             f.palette = 2;
             f.colours = {rgb(0, 98, 51), rgb(255, 255, 255), rgb(255, 255, 255), rgb(255, 255, 255), rgb(255, 255, 255)};
             f.marks = {M(K::Crescent, rgb(210, 16, 52), 0.5f, 0.5f, 0.25f)};
             return f;
           }()};
  // 30 Russia: white, blue, red.
  t[30] = {C::Russia, "Russia", "RUS",
           {"Russia", W, rgb(0, 57, 166), P::Gradient, rgb(213, 43, 30), rgb(0, 57, 166), W},
           Bands(false, W, rgb(0, 57, 166), rgb(213, 43, 30))};
  // 31 South Korea: white with the red and blue swirl and four black trigrams.
  t[31] = {C::Korea, "South Korea", "KOR",
           {"South Korea", rgb(205, 30, 50), rgb(0, 52, 140), P::Plain, rgb(0, 52, 140), col::Black,
            rgb(205, 30, 50)},
           With(Field(W), {M(K::Taegeuk, rgb(205, 46, 58), 0.5f, 0.5f, 0.25f, 0, 0, 0, rgb(0, 71, 160)),
                           M(K::Trigrams, rgb(0, 0, 0), 0.5f, 0.5f, 0.385f, 0.125f)})};
  return t;
}();

// Shop kits (kit index 0..9 of the kit shop; kit 0 is always owned).
constexpr std::array<KitDesc, 10> kShopKits = [] {
  using detail::rgb;
  using P = KitPattern;
  const eng::Color W = col::White, B = col::Black;
  return std::array<KitDesc, 10>{{
      {"Classic", W, rgb(30, 60, 140), P::Plain, rgb(30, 60, 140), rgb(30, 60, 140), W},
      {"Black Gold", B, rgb(232, 180, 40), P::Stripes, rgb(232, 180, 40), B, B},
      {"Thunder", rgb(20, 70, 220), rgb(255, 230, 0), P::Zigzag, rgb(255, 230, 0), rgb(12, 30, 90),
       rgb(20, 70, 220)},
      {"Flamingo", rgb(255, 105, 180), B, P::Sash, B, B, rgb(255, 105, 180)},
      {"Clover", rgb(0, 140, 70), W, P::Hoops, W, W, rgb(0, 140, 70)},
      {"Sunset", rgb(255, 140, 0), rgb(120, 20, 140), P::Gradient, rgb(120, 20, 140), rgb(120, 20, 140),
       rgb(255, 140, 0)},
      {"Galaxy", rgb(12, 18, 60), rgb(240, 240, 255), P::Stars, rgb(150, 120, 255), rgb(12, 18, 60),
       rgb(12, 18, 60)},
      {"Dazzle", W, B, P::Checks, B, B, W},
      {"Venom", rgb(190, 255, 0), B, P::Pinstripes, B, B, rgb(190, 255, 0)},
      {"Jungle", rgb(70, 100, 45), rgb(140, 160, 80), P::Camo, rgb(30, 40, 20), rgb(50, 60, 35),
       rgb(70, 100, 45)},
  }};
}();

// Keepers wear their own colours; the referee wears black.
constexpr KitDesc kKeeperHomeKit{"Keeper", eng::Color::Rgb8(120, 220, 40), col::Black, KitPattern::Chevron,
                                 col::Black, col::Black, eng::Color::Rgb8(120, 220, 40)};
constexpr KitDesc kKeeperAwayKit{"Keeper", eng::Color::Rgb8(255, 120, 20), col::Black, KitPattern::Hoops,
                                 col::Black, col::Black, eng::Color::Rgb8(255, 120, 20)};
constexpr KitDesc kRefereeKit{"Referee", eng::Color::Rgb8(26, 26, 28), eng::Color::Rgb8(60, 60, 64),
                              KitPattern::Plain, col::White, eng::Color::Rgb8(26, 26, 28),
                              eng::Color::Rgb8(26, 26, 28)};

// Looks for the figures (drawn per player by the scene builders).
constexpr std::array<eng::Color, 6> kSkinTones{{
    eng::Color::Rgb8(255, 220, 190), eng::Color::Rgb8(240, 195, 160), eng::Color::Rgb8(212, 160, 120),
    eng::Color::Rgb8(176, 120, 84), eng::Color::Rgb8(130, 86, 58), eng::Color::Rgb8(92, 60, 42)}};
constexpr std::array<eng::Color, 6> kHairColours{{
    eng::Color::Rgb8(20, 16, 14), eng::Color::Rgb8(60, 40, 26), eng::Color::Rgb8(110, 74, 40),
    eng::Color::Rgb8(200, 160, 90), eng::Color::Rgb8(150, 60, 30), eng::Color::Rgb8(40, 30, 30)}};

// ---------------------------------------------------------------------------
// Telling the sides apart
//
// Two shirts clash when their main colours are closer than kKitClash (RGB
// distance in 0..255 units). Every team has a second kit whose shirt stands
// well apart from its first; the opponent wears it when its first kit clashes
// with the player's shop kit, and a plain change kit of the palette colour
// furthest from the player's when even that clashes. The keepers take, each,
// the keeper kit furthest from both teams' shirts (and from each other).

inline constexpr float kKitClash = 120;
inline constexpr int kChangeColours = 8;  // "Kits/change_0" .. "Kits/change_7"
inline constexpr int kKeeperKits = 6;     // "Kits/keeper_0" .. "Kits/keeper_5"

float ShirtDistance(const KitDesc& a, const KitDesc& b);
bool KitsClash(const KitDesc& a, const KitDesc& b);
KitDesc SecondKit(int team);  // "Kits/team2_<team>"
KitDesc ChangeKit(int colour);  // "Kits/change_<colour>"
const KitDesc& KeeperKit(int index);  // "Kits/keeper_<index>"

struct KitChoice {
  std::string path;  // the kit picture
  KitDesc kit;
};
// What team `team` wears against a side in `userKit`.
KitChoice OpponentKit(int team, const KitDesc& userKit);
// The keeper kit standing furthest from both shirts, never `other`.
int KeeperKitFor(const KitDesc& a, const KitDesc& b, int other = -1);

// Lookups with a safe fallback: a bad index is logged and answered with team 0.
const TeamInfo& Team(int index);
const char* TeamName(int index);
const char* TeamCode(int index);
const KitDesc& ShopKit(int index);  // bad index: logged, kit 0

}  // namespace game

#include "game/assets/Textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace game {
namespace {

using eng::Color;

// Compares red, green and blue one by one and ignores alpha. The default tolerance of 0.08 is
// about 20 steps of 255.
bool Near(Color a, Color b, float tol = 0.08f) {
  return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}

// Colour at a point given in fractions of the picture.
Color At(const eng::Image& img, float fx, float fy) {
  // Fractions must stay below 1: on a 256 wide picture 0.5 reads column 128, but 1.0 would ask for
  // column 256, one past the last.
  return img.Get(int(fx * float(img.width)), int(fy * float(img.height)));
}

TEST(ArtTextures, EveryPathPaintsAPictureOfItsDeclaredSize) {
  auto paths = ArtTexturePaths();
  EXPECT_GE(paths.size(), 120u);
  for (const ArtTextureInfo& t : paths) {
    eng::Image img = MakeArtImage(t.path);
    ASSERT_FALSE(img.empty()) << t.path;
    EXPECT_EQ(img.width, t.width) << t.path;
    EXPECT_EQ(img.height, t.height) << t.path;
    // Not a blank: at least two different pixels.
    bool varied = false;
    // Pixels are four bytes each. The scan starts at the second one, compares it with the first
    // and stops at the first difference.
    for (size_t i = 4; i < img.rgba.size() && !varied; i += 4)
      varied = std::memcmp(&img.rgba[i], &img.rgba[0], 4) != 0;
    // The plain white picture is the one path allowed to be a single colour.
    EXPECT_TRUE(varied || t.path == "UI/white") << t.path;
  }
}

TEST(ArtTextures, RegistryServesTheKitAndUnknownPathsAreLogged) {
  RegisterArtKit();
  RegisterArtKit();  // a second call changes nothing
  for (const ArtTextureInfo& t : ArtTexturePaths()) EXPECT_TRUE(eng::resources::HasTexture(t.path)) << t.path;
  // Number 11 is Japan in the team table, so the middle of the picture must show the red disc.
  auto flag = eng::resources::LoadTexture("Flags/11");
  EXPECT_EQ(flag->width(), 256);
  EXPECT_TRUE(Near(At(flag->image(), 0.5f, 0.5f), Color::Rgb8(188, 0, 45)));

  eng::log::ClearRecent();
  // 32 is one past the last team. Both bad paths must give an empty image instead of some default
  // picture.
  EXPECT_TRUE(MakeArtImage("Flags/32").empty());
  EXPECT_TRUE(MakeArtImage("Balls/x").empty());
  EXPECT_TRUE(eng::log::Contains("Balls/x"));

  std::string numbered = NumberedKitPath("Kits/team_4", 9);
  EXPECT_EQ(numbered, "Kits/team_4/9");
  auto kit = eng::resources::LoadTexture(numbered);
  EXPECT_EQ(kit->width(), 512);
  // Comparing the whole pixel buffers shows that the number was really painted, not just accepted
  // in the path.
  EXPECT_NE(kit->image().rgba, MakeArtImage("Kits/team_4").rgba);
}

TEST(ArtTextures, FlagsAreDistinct) {
  std::vector<eng::Image> flags;
  for (int i = 0; i < kTeamCount; ++i) flags.push_back(MakeFlagImage(i));
  for (int a = 0; a < kTeamCount; ++a)
    for (int b = a + 1; b < kTeamCount; ++b) {
      // Every fourth pixel in both directions gives 64 * 40 = 2560 samples. More than 40 of them,
      // about 1.6 %, must differ, so flags that differ just in a small emblem can still pass.
      int differing = 0;
      for (int y = 0; y < 160; y += 4)
        for (int x = 0; x < 256; x += 4)
          if (!Near(flags[size_t(a)].Get(x, y), flags[size_t(b)].Get(x, y), 0.1f)) ++differing;
      EXPECT_GT(differing, 40) << kTeams[size_t(a)].name << " vs " << kTeams[size_t(b)].name;
    }
}

// A shop ball is a disc: clear corners, a solid middle lit brighter on its upper left.
TEST(ArtTextures, BallPicturesAreRoundAndLit) {
  for (int i = 0; i < kBallLooks; ++i) {
    eng::Image img = MakeBallPicture(i);
    for (auto [fx, fy] : {std::pair{0.02f, 0.02f}, {0.98f, 0.02f}, {0.02f, 0.98f}, {0.98f, 0.98f}})
      EXPECT_EQ(At(img, fx, fy).a, 0) << i;
    EXPECT_FLOAT_EQ(At(img, 0.5f, 0.5f).a, 1) << i;
  }
  // Ball 1 is white panels: its lit side is brighter than its shaded side.
  eng::Image plain = MakeBallPicture(0);
  float lit = 0, shade = 0;
  for (int y = 40; y < 152; ++y) {
    Color a = plain.Get(50, y), b = plain.Get(141, 191 - y);
    lit += a.r + a.g + a.b;
    shade += b.r + b.g + b.b;
  }
  EXPECT_GT(lit, shade);
}

// Layout and colours where a player would notice a mistake: band order and orientation.
TEST(ArtTextures, FlagsHaveTheirBandsTheRightWayRound) {
  // x and y are fractions from the left and from the top: Germany is black at y 0.1 and gold at y
  // 0.9.
  struct Probe {
    Country team;
    float x, y;
    Color expect;
  };
  const Color white = Color::White();
  const Probe probes[] = {
      {Country::France, 0.1f, 0.5f, Color::Rgb8(0, 35, 149)},   {Country::France, 0.9f, 0.5f, Color::Rgb8(237, 41, 57)},
      {Country::Italy, 0.1f, 0.5f, Color::Rgb8(0, 146, 70)},    {Country::Germany, 0.5f, 0.1f, Color::Black()},
      {Country::Germany, 0.5f, 0.9f, Color::Rgb8(255, 206, 0)}, {Country::Russia, 0.5f, 0.1f, white},
      {Country::Netherlands, 0.5f, 0.1f, Color::Rgb8(174, 28, 40)}, {Country::Belgium, 0.1f, 0.5f, Color::Black()},
      {Country::CoteDivoire, 0.1f, 0.5f, Color::Rgb8(247, 127, 0)}, {Country::Japan, 0.05f, 0.05f, white},
      {Country::Colombia, 0.5f, 0.3f, Color::Rgb8(252, 209, 22)}, {Country::Colombia, 0.5f, 0.9f, Color::Rgb8(206, 17, 38)},
      {Country::Chile, 0.1f, 0.25f, Color::Rgb8(0, 57, 166)},   {Country::Chile, 0.7f, 0.8f, Color::Rgb8(213, 43, 30)},
      {Country::England, 0.5f, 0.5f, Color::Rgb8(206, 17, 36)}, {Country::England, 0.1f, 0.1f, white},
      {Country::Switzerland, 0.05f, 0.05f, Color::Rgb8(218, 41, 28)}, {Country::Switzerland, 0.5f, 0.5f, white},
      {Country::Portugal, 0.1f, 0.5f, Color::Rgb8(0, 102, 0)},  {Country::Portugal, 0.9f, 0.5f, Color::Rgb8(255, 0, 0)},
      {Country::Ghana, 0.1f, 0.1f, Color::Rgb8(206, 17, 38)},   {Country::Ghana, 0.5f, 0.5f, Color::Black()},
      {Country::Algeria, 0.1f, 0.5f, Color::Rgb8(0, 98, 51)},   {Country::USA, 0.9f, 0.02f, Color::Rgb8(178, 34, 52)},
      {Country::Greece, 0.9f, 0.02f, Color::Rgb8(13, 94, 175)}, {Country::Uruguay, 0.9f, 0.02f, white},
      {Country::Korea, 0.05f, 0.5f, white},                     {Country::Nigeria, 0.5f, 0.5f, white},
  };
  for (const Probe& p : probes) {
    Color got = At(MakeFlagImage(int(p.team)), p.x, p.y);
    EXPECT_TRUE(Near(got, p.expect)) << kTeams[size_t(p.team)].name << " at " << p.x << "," << p.y << " got "
                                     << got.r << " " << got.g << " " << got.b;
  }
}

TEST(ArtTextures, PitchLinesMarkTheRightPlaces) {
  eng::Image img = MakePitchLinesImage();
  // Takes metres, x along the length and y across the width, and returns the line picture's
  // opacity there. On a 105 m pitch, 52.5 falls at half the image width.
  auto alpha = [&](float xm, float ym) {
    return img.Get(int(xm / kPitchLength * float(img.width)), int(ym / kPitchWidth * float(img.height))).a;
  };
  const float cy = kPitchWidth / 2;
  EXPECT_GT(alpha(52.5f, cy), 0.9f);               // centre spot
  EXPECT_GT(alpha(52.5f + 9.1f, cy), 0.5f);        // centre circle
  EXPECT_GT(alpha(11, cy), 0.9f);                  // penalty spot
  // The same spot at the far end, 94 m along, which catches markings painted on one half alone.
  EXPECT_GT(alpha(105 - 11, cy), 0.9f);
  EXPECT_GT(alpha(16.45f, cy + 10), 0.5f);         // penalty area front line
  EXPECT_GT(alpha(5.45f, cy + 5), 0.5f);           // goal area
  EXPECT_GT(alpha(11 + 9.09f, cy), 0.5f);          // penalty arc beyond the area
  EXPECT_GT(alpha(30, 0.05f), 0.5f);               // touchline
  EXPECT_LT(alpha(11 + 9.1f, cy + 8.9f), 0.1f);    // the arc does not continue inside the area
  EXPECT_LT(alpha(30, 20), 0.01f);                 // open grass
  // Between the penalty spot at 11 and the area's front line at 16.45 there must be bare grass.
  EXPECT_LT(alpha(14, cy), 0.01f);
}

// The lines are drawn only over the areas that hold paint: every painted pixel
// must lie inside them with room to spare for the blur of distant views, and
// they must leave most of the grass uncovered.
TEST(ArtTextures, PitchPaintAreasHoldEveryPaintedPixel) {
  const float margin = 0.75f;
  eng::Image img = MakePitchLinesImage();
  const float ppm = float(img.width) / kPitchLength, ppmY = float(img.height) / kPitchWidth;
  std::vector<char> covered(size_t(img.width) * size_t(img.height), 0);
  double area = 0;
  for (const eng::Vec4& a : PitchPaintAreas(0.5f, margin)) {
    area += double(a.z - a.x) * double(a.w - a.y);
    for (int y = int(std::floor(a.y * ppmY)); y < int(std::ceil(a.w * ppmY)) && y < img.height; ++y)
      for (int x = int(std::floor(a.x * ppm)); x < int(std::ceil(a.z * ppm)) && x < img.width; ++x)
        covered[size_t(y) * size_t(img.width) + size_t(x)] = 1;
  }
  auto cover = [&](int x, int y) {
    return covered[size_t(std::clamp(y, 0, img.height - 1)) * size_t(img.width) + size_t(std::clamp(x, 0, img.width - 1))];
  };
  // Half the margin each way: the squares are 0.5 m, so paint sits at least that far inside.
  const int rx = int(margin * 0.5f * ppm), ry = int(margin * 0.5f * ppmY);
  int painted = 0, bare = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      if (img.Get(x, y).a <= 0.0f) continue;
      ++painted;
      if (!cover(x, y) || !cover(x - rx, y) || !cover(x + rx, y) || !cover(x, y - ry) || !cover(x, y + ry)) ++bare;
    }
  EXPECT_GT(painted, 10000);
  EXPECT_EQ(bare, 0) << "painted pixels outside the drawn areas or too near their edge";
  EXPECT_LT(area, 0.35 * kPitchLength * kPitchWidth);
}

TEST(ArtTextures, ShirtNumberGoesOnTheBackPanel) {
  eng::Image kit = MakeKitImage(kTeams[size_t(Country::Spain)].kit);
  eng::Image numbered = WithShirtNumber(kit, 10);
  int inBack = 0, elsewhere = 0;
  for (int y = 0; y < kit.height; y += 2)
    for (int x = 0; x < kit.width; x += 2) {
      // Samples the number did not touch are skipped; the tight tolerance of 0.02 is about 5 steps
      // of 255.
      if (Near(kit.Get(x, y), numbered.Get(x, y), 0.02f)) continue;
      float u = float(x) / float(kit.width), v = float(y) / float(kit.height);
      // The rectangle holds left, top, width and height as fractions of the kit picture, hence the
      // conversion to u and v above.
      bool back = u >= kKitNumberRect[0] && u <= kKitNumberRect[0] + kKitNumberRect[2] && v >= kKitNumberRect[1] &&
                  v <= kKitNumberRect[1] + kKitNumberRect[3];
      (back ? inBack : elsewhere)++;
    }
  // With every second pixel read each way, a sample stands for four pixels, so 400 samples mean
  // roughly 1600 changed pixels.
  EXPECT_GT(inBack, 400);
  EXPECT_LT(elsewhere, inBack / 2);  // only the small front number besides
}

}  // namespace
}  // namespace game

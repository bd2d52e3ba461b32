/*
 * Paints head-and-shoulders portraits from a small table of colours and registers a maker for each
 * one under its picture name. Registration hands over closures, so a portrait is painted whenever
 * its maker runs. The makers share just the constant table and paint on a canvas of their own.
 */
#include "game/assets/ProfileArt.h"

#include <array>

#include "engine/render/Texture.h"
#include "game/assets/Canvas.h"

namespace game {

using eng::Color;

namespace {
// The table rows fill these members by position, and the four colours share a type, so swapped
// entries would still compile.
struct Look {
  Color background, skin, hair, shirt;
  bool longHair;
};
constexpr std::array<Look, kProfilePictureCount> kLooks{{
    {Color::Rgb8(30, 110, 200), Color::Rgb8(241, 194, 160), Color::Rgb8(40, 28, 20), Color::Rgb8(230, 40, 40), false},
    {Color::Rgb8(40, 160, 90), Color::Rgb8(141, 85, 54), Color::Rgb8(15, 15, 15), Color::Rgb8(250, 200, 40), false},
    {Color::Rgb8(200, 120, 20), Color::Rgb8(224, 172, 130), Color::Rgb8(200, 160, 90), Color::Rgb8(30, 60, 140), true},
    {Color::Rgb8(150, 50, 170), Color::Rgb8(198, 134, 90), Color::Rgb8(90, 60, 30), Color::Rgb8(248, 248, 248), true},
    {Color::Rgb8(20, 30, 70), Color::Rgb8(92, 58, 38), Color::Rgb8(20, 16, 14), Color::Rgb8(0, 140, 70), false},
}};
}  // namespace

std::string ProfilePicture(int i) { return "UI/profile_" + std::to_string(i); }

eng::Image MakeProfilePicture(int i) {
  // The double remainder wraps negative indices too: 7 gives 2, and -1 gives (-1 + 5) % 5 = 4.
  const Look& k = kLooks[size_t(((i % kProfilePictureCount) + kProfilePictureCount) % kProfilePictureCount)];
  const int s = 256;
  art::Canvas cv(s, s, Color(1, 1, 1, 0));
  cv.Circle(128, 128, 124, k.background);
  cv.RoundRect(48, 180, 208, 300, 60, k.shirt);           // shoulders
  cv.Rect(108, 150, 148, 190, k.skin);                     // neck
  // Painted before the face, which then covers its middle and leaves a rim 66 - 52 = 14 pixels
  // wide at each side.
  if (k.longHair) cv.Ellipse(128, 112, 66, 78, k.hair);    // hair down the back
  cv.Ellipse(128, 108, 52, 62, k.skin);                    // face
  cv.Ellipse(128, 66, 54, 28, k.hair);                     // hair on top
  cv.Circle(108, 108, 6, Color::Rgb8(30, 20, 15));         // eyes
  cv.Circle(148, 108, 6, Color::Rgb8(30, 20, 15));
  cv.Line({112, 140}, {144, 140}, 4, Color::Rgb8(150, 60, 50));
  cv.Ring(128, 128, 124, 3, Color(1, 1, 1, 0.8f));
  return cv.Take();
}

void RegisterProfileArt() {
  static bool done = false;
  if (done) return;
  done = true;
  // Each closure copies i, since the loop variable is gone once this function returns.
  for (int i = 0; i < kProfilePictureCount; ++i)
    eng::resources::RegisterTexture(ProfilePicture(i), [i] { return MakeProfilePicture(i); },
                                    eng::Texture::Painter::AnyThread);
}

}  // namespace game

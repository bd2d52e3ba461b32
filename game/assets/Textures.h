#pragma once
// The game's pictures, all painted in code: grass and pitch lines, balls,
// kits, shirt numbers, flags, advertising boards, the goal net, the crowd, the
// sky and a few interface shapes. RegisterArtKit() puts a maker for every path
// below into the engine's picture registry; a maker runs the first time its
// path is loaded. Scene builders and screens then ask for pictures by path.
//
// Texture coordinates: uv (0, 0) is the picture's top-left pixel (row 0).
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "game/assets/Teams.h"

namespace game {

// One family of paths: `path` alone when count is 0, else path + i for i in first .. first + count - 1.
struct ArtTextureFamily {
  const char* path;
  int count;
  int first;
  int width, height;
};

inline constexpr int kGrassLooks = 5;       // straight stripes, chequerboard, circles, plain, diagonal
inline constexpr int kBallLooks = 10;
inline constexpr int kShirtNumberMax = 23;  // "Numbers/1" .. "Numbers/23"
inline constexpr int kHouseAds = 3;         // our other games, shown by the menu's house ad

inline constexpr ArtTextureFamily kArtTextures[] = {
    {"Textures/grass_", kGrassLooks, 0, 512, 512},
    {"Textures/pitch_lines", 0, 0, 2048, 1326},
    {"Balls/", kBallLooks, 0, 512, 256},
    {"Balls/picture_", kBallLooks, 0, 192, 192},
    {"Kits/team_", kTeamCount, 0, 512, 512},
    {"Kits/shop_", 10, 0, 512, 512},
    {"Kits/team2_", kTeamCount, 0, 512, 512},
    {"Kits/change_", kChangeColours, 0, 512, 512},
    {"Kits/keeper_", kKeeperKits, 0, 512, 512},
    {"Kits/keeper_home", 0, 0, 512, 512},
    {"Kits/keeper_away", 0, 0, 512, 512},
    {"Kits/referee", 0, 0, 512, 512},
    {"Kits/socks_boots", 0, 0, 64, 128},
    {"Numbers/", kShirtNumberMax, 1, 128, 128},
    {"Flags/", kTeamCount, 0, 256, 160},
    {"Textures/adboards", 0, 0, 1024, 512},
    {"HouseAds/", kHouseAds, 0, 512, 192},
    {"Textures/net", 0, 0, 128, 128},
    {"Textures/crowd", 0, 0, 512, 128},
    {"Textures/sky", 0, 0, 256, 256},
    {"Textures/skin", 0, 0, 128, 128},
    {"UI/circle", 0, 0, 128, 128},
    {"UI/round_button", 0, 0, 256, 96},
    {"UI/white", 0, 0, 4, 4},
};

struct ArtTextureInfo {
  std::string path;
  int width, height;
};
// Every path of the table, spelled out.
std::vector<ArtTextureInfo> ArtTexturePaths();

// Registers every maker with eng::resources and the figures' poses (once; later calls do nothing).
void RegisterArtKit();
// Paints the picture for an art kit path. An unknown path is logged and gives
// an empty image (the registry then shows its placeholder).
eng::Image MakeArtImage(const std::string& path);

// ---------------------------------------------------------------------------
// Kit texture layout (used by MakeFigure's shirt uvs): the front panel fills
// u 0..0.5 and the back panel u 0.5..1, both over v 0..kKitPanelV (collar at
// the top); below them the two sleeves, the wearer's right then left, cuff at
// the bottom. Seen from outside, the front panel's left edge is the wearer's
// right side. The back number sits in kKitNumberRect (uv x, y, w, h).
inline constexpr float kKitPanelV = 0.75f;
inline constexpr float kKitNumberRect[4] = {0.6f, 0.1f, 0.3f, 0.3f};
// The face occupies v 0..kSkinFaceHeight of "Textures/skin"; below it is plain skin.
inline constexpr float kSkinFaceHeight = 0.75f;
// The pitch lines picture spans the whole pitch: u along the 105 m length, v along the 68 m width.
inline constexpr float kPitchLength = 105.0f, kPitchWidth = 68.0f;
// "Textures/adboards" stacks this many boards; board i covers v from i / count to (i + 1) / count.
inline constexpr int kAdBoardCount = 4;

// The painters behind the paths, for screens that want a picture directly.
eng::Image MakeGrassImage(int look);
eng::Image MakePitchLinesImage();
// The parts of the pitch lines picture that hold paint: rectangles (x0, y0, x1,
// y1) in pitch metres (x along the length, y across, as the picture's u and v),
// made of `cell`-sized squares that have paint within `margin` of them. The
// lines are drawn only there, so the rest of the grass is not covered twice.
std::vector<eng::Vec4> PitchPaintAreas(float cell, float margin);
eng::Image MakeBallImage(int look);
// The ball of look `look` as the shop shows it: a round, lit ball on a clear ground.
eng::Image MakeBallPicture(int look);
eng::Image MakeKitImage(const KitDesc& kit);
eng::Image MakeFlagImage(int team, int width = 256, int height = 160);  // any size, same layout
eng::Image MakeNumberImage(int number);
// A copy of a kit picture with `number` on the back (and small on the front).
eng::Image WithShirtNumber(const eng::Image& kit, int number);
// Registers (once) and returns "<kitPath>/<number>": the kit with that shirt number.
std::string NumberedKitPath(const std::string& kitPath, int number);

}  // namespace game

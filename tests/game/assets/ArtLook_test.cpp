// Contact sheets of the art kit for a person to look at: flags, kits, balls,
// grass and lines, numbers, boards, and the figure and ball drawn by a tiny
// software rasteriser wearing their textures. Runs only when ART_LOOK_DIR names
// a folder to write into; it also prints how long each picture takes to paint.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/assets/Canvas.h"
#include "game/assets/Meshes.h"
#include "game/assets/Textures.h"

namespace game {
namespace {

using art::Canvas;
using eng::Color;
using eng::Image;
using eng::Vec2;
using eng::Vec3;

// Generated art is laid out on sheets and written as PNG files for viewing by eye, with almost no
// checks on the pictures themselves. The fixture reads the output folder from the environment and
// skips every test when it is unset or empty. Flat pictures are shrunk and pasted into grids,
// while meshes go through a small software renderer that shares one depth buffer per sheet. Row 0
// is the top of a picture, so mesh heights are flipped when drawn.
std::string LookDir() {
  const char* d = std::getenv("ART_LOOK_DIR");
  return d ? d : "";
}

// The pixels move out of dst into a canvas and come back through Take, so dst holds nothing usable
// in between. src must therefore be a different image.
void Paste(Image& dst, const Image& src, int ox, int oy) {
  Canvas cv(std::move(dst));
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) cv.Blend(ox + x, oy + y, src.Get(x, y), 1);
  dst = cv.Take();
}

// Averages f by f blocks with colours weighted by alpha, so clear pixels don't darken edges. One
// opaque red pixel among three clear ones gives pure red at alpha 0.25. Leftover rows and columns
// that don't fill a block are dropped.
Image Downscale(const Image& src, int f) {
  Image out(src.width / f, src.height / f, Color::Clear());
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) {
          Color c = src.Get(x * f + i, y * f + j);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      out.Set(x, y, a > 0 ? Color(r / a, g / a, b / a, a / float(f * f)) : Color::Clear());
    }
  return out;
}

// --- A small rasteriser: orthographic, z-buffered, lambert-lit, textured per slot.
struct Mat {
  // Not owned: the image must outlive the Render call. Null means the tint alone colours the slot.
  const Image* tex = nullptr;
  Color tint = Color::White();
};

// Draws into whatever out and depth already hold, so several calls can share a sheet. depth needs
// one entry per pixel of out, set very low before the first call; centre is the pixel where the
// mesh origin lands.
void Render(const eng::MeshData& m, const std::vector<Mat>& mats, float yaw, float pitch, Image& out,
            std::vector<float>& depth, Vec2 centre, float scale) {
  eng::Quat q = eng::Euler(pitch, yaw, 0);
  std::vector<Vec3> p(m.vertexCount()), n(m.vertexCount());
  for (size_t i = 0; i < m.vertexCount(); ++i) {
    p[i] = q * m.positions[i];
    n[i] = q * m.normals[i];
  }
  // Fixed relative to the camera rather than the mesh, so a turned figure is still lit from the
  // front, above and slightly to the right.
  const Vec3 light = glm::normalize(Vec3(-0.3f, 0.7f, 0.65f));
  // The camera sits at +z looking back along -z: its right is -x.
  auto screen = [&](const Vec3& v) { return Vec2(centre.x - v.x * scale, centre.y - v.y * scale); };
  for (size_t s = 0; s < m.submeshes.size(); ++s) {
    // Slots beyond the list reuse the last material, so mats must not be empty.
    const Mat& mat = s < mats.size() ? mats[s] : mats.back();
    auto& idx = m.submeshes[s].indices;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
      uint32_t ia = idx[t], ib = idx[t + 1], ic = idx[t + 2];
      Vec3 face = glm::cross(p[ib] - p[ia], p[ic] - p[ia]);
      if (face.z <= 0) continue;  // back face
      Vec2 a = screen(p[ia]), b = screen(p[ib]), c = screen(p[ic]);
      float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      // A triangle with almost no area on screen would make the weights below divide by nearly
      // zero.
      if (std::abs(area) < 1e-9f) continue;
      // The box is clamped to the image, which keeps the pixel and depth indices in range. A
      // triangle wholly outside gives an empty loop.
      int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
      int x1 = std::min(out.width - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
      int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
      int y1 = std::min(out.height - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          Vec2 P(float(x) + 0.5f, float(y) + 0.5f);
          // Dividing by the signed area makes all three weights positive inside the triangle,
          // whichever way it winds on screen.
          float w0 = ((b.x - P.x) * (c.y - P.y) - (b.y - P.y) * (c.x - P.x)) / area;
          float w1 = ((c.x - P.x) * (a.y - P.y) - (c.y - P.y) * (a.x - P.x)) / area;
          float w2 = 1 - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          float z = w0 * p[ia].z + w1 * p[ib].z + w2 * p[ic].z;
          float& d = depth[size_t(y) * size_t(out.width) + size_t(x)];
          // Larger z is nearer the camera; on a tie the surface drawn first stays.
          if (z <= d) continue;
          d = z;
          Vec2 uv = m.uvs[ia] * w0 + m.uvs[ib] * w1 + m.uvs[ic] * w2;
          Vec3 nn = glm::normalize(n[ia] * w0 + n[ib] * w1 + n[ic] * w2);
          Color c0 = mat.tint;
          if (mat.tex && !mat.tex->empty()) {
            // Coordinates outside 0 to 1 repeat the picture, so -0.25 reads at 0.75. The min below
            // guards against rounding up to one past the last texel.
            float u = uv.x - std::floor(uv.x), v = uv.y - std::floor(uv.y);
            Color tc = mat.tex->Get(std::min(int(u * float(mat.tex->width)), mat.tex->width - 1),
                                    std::min(int(v * float(mat.tex->height)), mat.tex->height - 1));
            c0 = Color(tc.r * c0.r, tc.g * c0.g, tc.b * c0.b, 1);
          }
          // Surfaces facing away from the light keep 0.38 of their colour, and those facing it
          // reach 1.
          float k = 0.38f + 0.62f * std::max(0.0f, glm::dot(nn, light));
          out.Set(x, y, art::Shade(c0, k));
        }
    }
  }
}

class ArtLook : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = LookDir();
    // A skip in SetUp keeps the test body from running, so the tests can rely on the folder being
    // there.
    if (dir_.empty()) GTEST_SKIP() << "set ART_LOOK_DIR to write the contact sheets";
    std::filesystem::create_directories(dir_);
  }
  void Write(const Image& img, const std::string& name) {
    // A failed assert returns from Write only, so the test is marked failed but goes on to the
    // remaining pictures.
    ASSERT_TRUE(img.WritePng(dir_ + "/" + name + ".png")) << name;
  }
  std::string dir_;
};

TEST_F(ArtLook, Timings) {
  double worst = 0;
  std::string worstPath;
  for (const ArtTextureInfo& t : ArtTexturePaths()) {
    auto t0 = std::chrono::steady_clock::now();
    Image img = MakeArtImage(t.path);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (ms > worst) {
      worst = ms;
      worstPath = t.path;
    }
    // Slow pictures are only printed; no time limit fails the test.
    if (ms > 50) std::printf("slow: %s %.1f ms\n", t.path.c_str(), ms);
  }
  std::printf("slowest picture: %s %.1f ms\n", worstPath.c_str(), worst);
  for (auto& [name, mesh] : {std::pair{"figure", MakeFigure()}, std::pair{"ball", MakeBall()},
                             std::pair{"goal", MakeGoal()}, std::pair{"crowd person", MakeCrowdPerson()}}) {
    size_t tris = 0;
    for (auto& sm : mesh.submeshes) tris += sm.indices.size() / 3;
    std::printf("%s: %zu vertices, %zu triangles\n", name, mesh.vertexCount(), tris);
  }
}

TEST_F(ArtLook, FlagSheet) {
  // Each cell is 280x216: a 256x160 flag, a gap and room for its label. Four rows of eight hold at
  // most 32 flags.
  const int cols = 8, cw = 256 + 24, ch = 160 + 56;
  Canvas sheet(cols * cw + 24, 4 * ch + 24, Color::Rgb8(70, 74, 80));
  for (int i = 0; i < kTeamCount; ++i) {
    int x = 24 + (i % cols) * cw, y = 24 + (i / cols) * ch;
    Image f = MakeFlagImage(i);
    Write(f, "flag_" + std::to_string(i));
    Write(MakeFlagImage(i, 768, 480), "flag_big_" + std::to_string(i));
    Image& img = sheet.image();
    Paste(img, f, x, y);
    sheet.Text(std::to_string(i) + " " + kTeams[size_t(i)].code, float(x), float(y + 168), 24, Color::White());
  }
  Write(sheet.image(), "flags_sheet");
}

TEST_F(ArtLook, KitSheets) {
  auto sheetOf = [&](const std::vector<KitDesc>& kits, const std::string& name) {
    const int cols = 8, cw = 256 + 16;
    // Rounds up so a partly filled last row still fits: 9 kits give 2 rows.
    int rows = int((kits.size() + cols - 1) / cols);
    Image sheet(cols * cw + 16, rows * (256 + 16) + 16, Color::Rgb8(70, 74, 80));
    for (size_t i = 0; i < kits.size(); ++i) {
      Image kit = WithShirtNumber(MakeKitImage(kits[i]), int(i % 23) + 1);
      Paste(sheet, Downscale(kit, 2), 16 + int(i % cols) * cw, 16 + int(i / cols) * (256 + 16));
    }
    Write(sheet, name);
  };
  std::vector<KitDesc> team, shop;
  for (auto& t : kTeams) team.push_back(t.kit);
  for (auto& k : kShopKits) shop.push_back(k);
  shop.push_back(kKeeperHomeKit);
  shop.push_back(kKeeperAwayKit);
  shop.push_back(kRefereeKit);
  sheetOf(team, "kits_teams");
  sheetOf(shop, "kits_shop");
  Write(MakeKitImage(kTeams[20].kit), "kit_argentina_full");
}

TEST_F(ArtLook, Figures) {
  eng::MeshData fig = MakeFigure();
  Image skin = MakeArtImage("Textures/skin"), socks = MakeArtImage("Kits/socks_boots");
  const int kitsToShow[] = {0, 20, 1, 27, 24, 4, 14, 11};
  const int cw = 240, chh = 420;
  Image out(cw * 8, chh * 3, Color::Rgb8(120, 150, 120));
  std::vector<float> depth(size_t(out.width) * size_t(out.height), -1e9f);
  for (int k = 0; k < 8; ++k) {
    const KitDesc& kit = kTeams[size_t(kitsToShow[k])].kit;
    Image shirt = WithShirtNumber(MakeKitImage(kit), 7 + k);
    // Materials go by submesh index, so this order has to match the figure's slots: skin, hair,
    // shirt, shorts, socks.
    std::vector<Mat> mats = {{&skin, kSkinTones[size_t(k % 6)]}, {nullptr, kHairColours[size_t(k % 6)]},
                             {&shirt, Color::White()},            {nullptr, kit.shorts},
                             {&socks, kit.socks}};
    for (int view = 0; view < 3; ++view) {
      // The rows show yaw 0, its opposite side, and a 35 degree turn.
      float yaw = view == 0 ? 0.0f : (view == 1 ? 180.0f : 35.0f);
      Render(fig, mats, yaw, 0, out, depth, Vec2(float(k * cw + cw / 2), float(view * chh + chh - 20)), 210);
    }
  }
  Write(out, "figures");
  // A close-up of heads.
  Image head(600, 300, Color::Rgb8(120, 150, 120));
  std::vector<float> hd(size_t(head.width) * size_t(head.height), -1e9f);
  Image shirt = MakeKitImage(kTeams[0].kit);
  std::vector<Mat> mats = {{&skin, kSkinTones[1]}, {nullptr, kHairColours[1]}, {&shirt, Color::White()},
                           {nullptr, Color::Rgb8(0, 40, 130)}, {&socks, Color::White()}};
  float yaws[] = {0, 40, 90, 180};
  // At 600 pixels a unit with the origin at y 1160, the 300-pixel picture shows only heights from
  // about 1.43 to 1.93 units.
  for (int i = 0; i < 4; ++i) Render(fig, mats, yaws[i], 0, head, hd, Vec2(75.0f + 150 * i, 1160), 600);
  Write(head, "heads");
}

TEST_F(ArtLook, Balls) {
  eng::MeshData ball = MakeBall(0.11f);
  Image out(10 * 220, 3 * 220 + 260, Color::Rgb8(60, 120, 60));
  std::vector<float> depth(size_t(out.width) * size_t(out.height), -1e9f);
  for (int i = 0; i < kBallLooks; ++i) {
    Image tex = MakeBallImage(i);
    std::vector<Mat> mats = {{&tex, Color::White()}};
    // Yaw goes 0, 50, 100, and the last view is also pitched by 70 degrees.
    for (int v = 0; v < 3; ++v)
      Render(ball, mats, float(v) * 50, v == 2 ? 70.0f : 0.0f, out, depth,
             Vec2(110.0f + 220 * float(i), 110.0f + 220 * float(v)), 900);
    Paste(out, Downscale(tex, 2), 220 * (i % 10), 3 * 220 + (i % 2) * 0);
  }
  Write(out, "balls");
}

TEST_F(ArtLook, PitchAndSundries) {
  Image grassSheet(5 * 256 + 60, 256 + 20, Color::Black());
  for (int i = 0; i < kGrassLooks; ++i) {
    Image g = MakeGrassImage(i);
    Write(g, "grass_" + std::to_string(i));
    Paste(grassSheet, Downscale(g, 2), 10 + i * 266, 10);
  }
  Write(grassSheet, "grass_sheet");
  // The lines over a pitch tiled with grass look 0 (five tiles along the length).
  Image lines = MakePitchLinesImage();
  Write(lines, "pitch_lines");
  Image grass = MakeGrassImage(0);
  Image pitch(1024, 663, Color::Black());
  for (int y = 0; y < pitch.height; ++y)
    for (int x = 0; x < pitch.width; ++x) {
      // v is scaled by the pitch's 68:105 shape, which keeps the tiles square: five along the
      // length and about 3.2 across.
      float u = float(x) / float(pitch.width) * 5, v = float(y) / float(pitch.height) * 5 * 68 / 105.0f;
      // The 512 is the grass picture's assumed side; a smaller picture would be read outside its
      // bounds.
      pitch.Set(x, y, grass.Get(int((u - std::floor(u)) * 512), int((v - std::floor(v)) * 512)));
    }
  Paste(pitch, Downscale(lines, 2), 0, 0);
  Write(pitch, "pitch");
  for (const char* p : {"Textures/adboards", "Textures/net", "Textures/crowd", "Textures/sky", "Textures/skin",
                        "UI/circle", "UI/round_button", "Kits/socks_boots"}) {
    Image img = MakeArtImage(p);
    // A plain backing lets see-through parts show in the written file.
    Image bg(img.width, img.height, Color::Rgb8(60, 60, 90));
    Paste(bg, img, 0, 0);
    std::string name = p;
    // A slash would point into a subfolder that was not created, so "Textures/net" is written as
    // "Textures_net".
    for (char& c : name)
      if (c == '/') c = '_';
    Write(bg, name);
  }
  Image nums(6 * 136, 4 * 136, Color::Rgb8(150, 40, 40));
  // Six to a row: number 8 lands in column 1, row 1, at pixel (136, 136). The sheet has room for
  // 24.
  for (int n = 1; n <= kShirtNumberMax; ++n)
    Paste(nums, MakeNumberImage(n), ((n - 1) % 6) * 136, ((n - 1) / 6) * 136);
  Write(nums, "numbers");
}

}  // namespace
}  // namespace game

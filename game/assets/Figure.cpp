// The player figure: a low-poly footballer modelled round the humanoid rig's
// rest pose, every part bound rigidly to the bone it moves with. The shirt's
// uvs follow the kit texture layout (Textures.h: front panel, back panel with
// the number, two sleeves), so any kit texture dresses it.
#include <cmath>
#include <iterator>

#include "engine/animation/Rig.h"
#include "game/assets/MeshBuilder.h"
#include "game/assets/Meshes.h"
#include "game/assets/Textures.h"

namespace game {

using art::MeshBuilder;
using eng::Bone;
using eng::Vec2;
using eng::Vec3;
using Ring = MeshBuilder::Ring;

namespace {

int B(Bone b) { return int(b); }

// A plain-coloured or skin vertex that is not on the face.
const MeshBuilder::UvFn kPlainSkin = [](float, float, const Vec3&) { return Vec2(0.5f, 0.92f); };

void Head(MeshBuilder& mb) {
  const Vec3 c(0, 1.705f, 0.012f);
  const float rx = 0.095f, ry = 0.115f, rz = 0.105f;
  std::vector<Ring> rs;
  const int rings = 8;
  for (int i = 0; i <= rings; ++i) {
    float th = glm::pi<float>() * float(i) / float(rings);
    float s = (i == 0 || i == rings) ? 0.0f : std::sin(th);
    rs.push_back({rx * s, rz * s, ry * std::cos(th), 0});
  }
  // Front half carries the face: planar from the front into the top of "Textures/skin".
  auto face = [=](float, float, const Vec3& l) {
    return Vec2(0.5f - 0.5f * l.x / rx, kSkinFaceHeight * 0.5f * (1 - l.y / ry));
  };
  mb.Lathe(kFigureSkin, rs, 6, c, B(Bone::Head), 0, 180, face);
  mb.Lathe(kFigureSkin, rs, 6, c, B(Bone::Head), 180, 360, kPlainSkin);
  // Nose: a small wedge on the face.
  Vec3 n0 = c + Vec3(0, 0.01f, rz - 0.004f);
  Vec3 cs[8] = {n0 + Vec3(-0.014f, -0.035f, -0.01f), n0 + Vec3(0.014f, -0.035f, -0.01f),
                n0 + Vec3(0.014f, -0.035f, 0.014f), n0 + Vec3(-0.014f, -0.035f, 0.014f),
                n0 + Vec3(-0.008f, 0.02f, -0.01f),  n0 + Vec3(0.008f, 0.02f, -0.01f),
                n0 + Vec3(0.008f, 0.02f, 0.004f),   n0 + Vec3(-0.008f, 0.02f, 0.004f)};
  mb.Hexahedron(kFigureSkin, cs, B(Bone::Head), [](const Vec3&) { return Vec2(0.5f, 0.92f); });
  // Ears.
  for (float s : {-1.0f, 1.0f})
    mb.Lathe(kFigureSkin, {{0, 0, 0.028f, 0}, {0.012f, 0.02f, 0.0f, 0}, {0, 0, -0.03f, 0}}, 5,
             c + Vec3(s * (rx - 0.004f), -0.005f, -0.01f), B(Bone::Head), 0, 360, kPlainSkin);
  // Hair: a cap set higher and further back than the skull, so it shows above
  // the forehead, over the crown and at the nape, and stays inside the face.
  std::vector<Ring> hr;
  for (int i = 0; i <= rings; ++i) {
    float th = glm::pi<float>() * float(i) / float(rings);
    float s = (i == 0 || i == rings) ? 0.0f : std::sin(th);
    hr.push_back({0.099f * s, 0.112f * s, 0.106f * std::cos(th), float(i) / rings});
  }
  mb.Lathe(kFigureHair, hr, 12, Vec3(0, 1.735f, -0.014f), B(Bone::Head));
  // Neck.
  mb.Lathe(kFigureSkin, {{0.048f, 0.046f, 1.645f, 0}, {0.052f, 0.05f, 1.5f, 0}}, 8, Vec3(0, 0, -0.005f),
           B(Bone::Neck), 0, 360, kPlainSkin, true, true);
}

void Torso(MeshBuilder& mb) {
  // Shirt rings, top (neck hole) to hem.
  struct R {
    float y, rx, rz;
  };
  const R rings[] = {{1.56f, 0.058f, 0.052f}, {1.52f, 0.12f, 0.085f}, {1.47f, 0.19f, 0.105f},
                     {1.38f, 0.2f, 0.118f},   {1.25f, 0.185f, 0.12f}, {1.12f, 0.165f, 0.108f},
                     {1.02f, 0.162f, 0.106f}, {0.9f, 0.18f, 0.117f}};
  const float top = rings[0].y, bottom = rings[std::size(rings) - 1].y;
  std::vector<Ring> rs;
  for (const R& r : rings) rs.push_back({r.rx, r.rz, r.y, 0});
  // Front half (z > 0) into the front panel, back half into the back panel;
  // u runs from the wearer's right (+x) round to the left, as seen from outside.
  for (int half = 0; half < 2; ++half) {
    auto uv = [=](float u01, float, const Vec3& l) {
      return Vec2(0.5f * float(half) + 0.5f * u01, kKitPanelV * (top - l.y) / (top - bottom));
    };
    float phi0 = 180.0f * float(half);
    size_t first = mb.mesh().positions.size();
    mb.Lathe(kFigureKit, rs, 8, Vec3(0), -1, phi0, phi0 + 180, uv, true, true);
    // Bind by height: the rig bends the shirt at the spine and the chest.
    for (size_t v = first; v < mb.mesh().positions.size(); ++v) {
      float y = mb.mesh().positions[v].y;
      mb.mesh().bones[v] = y >= 1.2f ? B(Bone::Chest) : (y >= 1.0f ? B(Bone::Spine) : B(Bone::Hips));
    }
  }
}

void Arm(MeshBuilder& mb, float side) {
  const bool left = side < 0;
  const Bone upper = left ? Bone::LeftUpperArm : Bone::RightUpperArm;
  const Bone lower = left ? Bone::LeftLowerArm : Bone::RightLowerArm;
  const Bone hand = left ? Bone::LeftHand : Bone::RightHand;
  const float x = side * 0.205f;
  // Sleeve: the right arm (+x) takes the left half of the sleeve strip, as the front panel does.
  const float u0 = left ? 0.5f : 0.0f, top = 1.545f, bottom = 1.31f;
  auto sleeveUv = [=](float u01, float, const Vec3& l) {
    return Vec2(u0 + 0.5f * u01, kKitPanelV + (1 - kKitPanelV) * (top - l.y) / (top - bottom));
  };
  mb.Lathe(kFigureKit,
           {{0, 0, top, 0}, {0.045f, 0.042f, 1.53f, 0}, {0.064f, 0.06f, 1.49f, 0}, {0.062f, 0.058f, 1.40f, 0},
            {0.06f, 0.056f, bottom, 0}},
           8, Vec3(x, 0, 0), B(upper), 0, 360, sleeveUv, false, true);
  mb.Lathe(kFigureSkin, {{0.046f, 0.044f, 1.33f, 0}, {0.042f, 0.04f, 1.2f, 0}}, 7, Vec3(x, 0, 0), B(upper), 0, 360,
           kPlainSkin, true, true);
  mb.Lathe(kFigureSkin, {{0.041f, 0.039f, 1.21f, 0}, {0.037f, 0.035f, 1.08f, 0}, {0.031f, 0.03f, 0.955f, 0}}, 7,
           Vec3(x, 0, 0), B(lower), 0, 360, kPlainSkin, true, true);
  mb.Lathe(kFigureSkin,
           {{0, 0, 0.965f, 0}, {0.02f, 0.034f, 0.95f, 0}, {0.023f, 0.04f, 0.9f, 0}, {0.019f, 0.032f, 0.85f, 0},
            {0, 0, 0.82f, 0}},
           6, Vec3(x - side * 0.004f, 0, 0.005f), B(hand), 0, 360, kPlainSkin);
}

// A boot: cross-sections from the heel to a rounded toe, flat under the sole and
// rounded over the instep, with smooth normals so it reads as a shoe from any
// side (the raised kicking foot shows its sole to the camera behind the kicker).
// The sides take the boot rows of "Kits/socks_boots", the sole its grey rows.
void Boot(MeshBuilder& mb, float x, int bone) {
  struct Section {
    float z, halfWidth, top;
  };
  const Section sections[] = {{-0.082f, 0.026f, 0.082f}, {-0.074f, 0.036f, 0.104f}, {-0.045f, 0.042f, 0.106f},
                              {0.0f, 0.045f, 0.1f},      {0.05f, 0.048f, 0.085f},   {0.1f, 0.047f, 0.066f},
                              {0.14f, 0.041f, 0.052f},   {0.163f, 0.03f, 0.04f},    {0.176f, 0.014f, 0.026f}};
  constexpr int kSections = int(std::size(sections)), kRound = 14;
  const float zHeel = sections[0].z - 0.006f, zToe = sections[kSections - 1].z + 0.005f;
  // A point of a section: round on top, almost square at the sole.
  auto at = [&](const Section& s, int j) {
    const float a = 2 * glm::pi<float>() * float(j) / float(kRound);
    const float c = std::cos(a), sn = std::sin(a);
    const float e = sn >= 0 ? 0.8f : 0.25f;  // exponent: below 1 squares the shape off
    const float px = s.halfWidth * std::copysign(std::pow(std::fabs(c), sn >= 0 ? 0.8f : 0.35f), c);
    const float py = 0.5f * s.top * (1 + std::copysign(std::pow(std::fabs(sn), e), sn));
    return Vec3(x + px, py, s.z);
  };
  auto uv = [&](const Vec3& p) {
    const float u = (p.z - zHeel) / (zToe - zHeel);
    return p.y < 0.004f ? Vec2(u, 0.97f) : Vec2(u, 0.52f + 0.4f * (1 - p.y / 0.106f));
  };
  Vec3 grid[kSections][kRound];
  for (int k = 0; k < kSections; ++k)
    for (int j = 0; j < kRound; ++j) grid[k][j] = at(sections[k], j);
  const Vec3 heel(x, 0.04f, zHeel), toe(x, 0.018f, zToe);
  auto point = [&](int k, int j) {
    j = (j + kRound) % kRound;
    if (k < 0) return heel;
    if (k >= kSections) return toe;
    return grid[k][j];
  };
  uint32_t ids[kSections][kRound];
  for (int k = 0; k < kSections; ++k)
    for (int j = 0; j < kRound; ++j) {
      const Vec3 p = grid[k][j];
      Vec3 n = glm::cross(point(k, j + 1) - point(k, j - 1), point(k + 1, j) - point(k - 1, j));
      const Vec3 centre(x, 0.5f * sections[k].top, p.z);
      if (glm::dot(n, p - centre) < 0) n = -n;
      ids[k][j] = mb.Vertex(p, eng::Normalized(n), uv(p), bone);
    }
  for (int k = 0; k + 1 < kSections; ++k)
    for (int j = 0; j < kRound; ++j) {
      const int j1 = (j + 1) % kRound;
      mb.Quad(kFigureSocks, ids[k][j], ids[k][j1], ids[k + 1][j1], ids[k + 1][j]);
    }
  const uint32_t heelId = mb.Vertex(heel, {0, 0, -1}, uv(heel), bone);
  const uint32_t toeId = mb.Vertex(toe, {0, 0, 1}, uv(toe), bone);
  for (int j = 0; j < kRound; ++j) {
    const int j1 = (j + 1) % kRound;
    mb.Triangle(kFigureSocks, heelId, ids[0][j], ids[0][j1]);
    mb.Triangle(kFigureSocks, toeId, ids[kSections - 1][j1], ids[kSections - 1][j]);
  }
}

void Leg(MeshBuilder& mb, float side) {
  const bool left = side < 0;
  const Bone upper = left ? Bone::LeftUpperLeg : Bone::RightUpperLeg;
  const Bone lower = left ? Bone::LeftLowerLeg : Bone::RightLowerLeg;
  const Bone foot = left ? Bone::LeftFoot : Bone::RightFoot;
  const float x = side * 0.095f;
  auto shortsUv = [](float u01, float, const Vec3& l) { return Vec2(u01, (0.99f - l.y) / 0.3f); };
  mb.Lathe(kFigureShorts, {{0.088f, 0.09f, 0.86f, 0}, {0.085f, 0.088f, 0.78f, 0}, {0.082f, 0.084f, 0.7f, 0}}, 8,
           Vec3(x, 0, 0), B(upper), 0, 360, shortsUv, true, true);
  mb.Lathe(kFigureSkin, {{0.066f, 0.068f, 0.72f, 0}, {0.06f, 0.062f, 0.6f, 0}, {0.052f, 0.055f, 0.5f, 0}}, 8,
           Vec3(x, 0, 0), B(upper), 0, 360, kPlainSkin, true, true);
  mb.Lathe(kFigureSkin, {{0.052f, 0.055f, 0.52f, 0}, {0.05f, 0.052f, 0.46f, 0}}, 8, Vec3(x, 0, 0), B(lower), 0, 360,
           kPlainSkin, true, true);
  // Sock (upper half of "Kits/socks_boots") then the boot (lower half).
  const float sTop = 0.485f, sBottom = 0.09f;
  auto sockUv = [=](float u01, float, const Vec3& l) { return Vec2(u01, 0.5f * (sTop - l.y) / (sTop - sBottom)); };
  mb.Lathe(kFigureSocks,
           {{0.054f, 0.056f, sTop, 0}, {0.056f, 0.062f, 0.38f, 0}, {0.046f, 0.05f, 0.26f, 0},
            {0.036f, 0.038f, 0.14f, 0}, {0.035f, 0.037f, sBottom, 0}},
           8, Vec3(x, 0, -0.005f), B(lower), 0, 360, sockUv, true, true);
  Boot(mb, x, B(foot));
}

void Shorts(MeshBuilder& mb) {
  auto uv = [](float u01, float, const Vec3& l) { return Vec2(u01, (0.99f - l.y) / 0.3f); };
  mb.Lathe(kFigureShorts, {{0.15f, 0.1f, 0.97f, 0}, {0.172f, 0.112f, 0.9f, 0}, {0.18f, 0.116f, 0.84f, 0}}, 10,
           Vec3(0), B(Bone::Hips), 0, 360, uv, true, true);
}

}  // namespace

eng::MeshData MakeFigure(float detail) {
  MeshBuilder mb(detail < 1 ? "figure far" : "figure", kFigureSlotCount);
  // The shirt and shorts keep their full roundness (their shading shows it
  // most); the head, arms and legs take the lighter detail.
  mb.SetDetail(detail);
  Head(mb);
  mb.SetDetail(1);
  Torso(mb);
  mb.SetDetail(detail);
  Arm(mb, -1);
  Arm(mb, 1);
  mb.SetDetail(1);
  Shorts(mb);
  mb.SetDetail(detail);
  Leg(mb, -1);
  Leg(mb, 1);
  return mb.Take();
}

}  // namespace game

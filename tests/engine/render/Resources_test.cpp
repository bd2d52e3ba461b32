// Pictures and meshes by name, and the built-in shapes' winding.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

// Judges by the single pixel (0, 0): near-full red and blue with almost no green, which neither
// the red nor the green test picture can match.
bool IsPlaceholder(const Texture& t) {
  Color c = t.image().Get(0, 0);
  return c.r > 0.99f && c.g < 0.01f && c.b > 0.99f;
}

TEST(Textures, FoundByMakerThenFileElsePlaceholderLoggedOnce) {
  // The process id in the folder name keeps test processes running side by side from deleting each
  // other's files.
  auto dir = std::filesystem::temp_directory_path() / ("render_res_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Flags");
  ASSERT_TRUE(Image(3, 2, Color(0, 1, 0)).WritePng((dir / "Flags/green.png").string()));
  resources::SetResourceFolder(dir.string());
  resources::RegisterTexture("Textures/red", [] { return Image(4, 4, Color(1, 0, 0)); });

  auto made = resources::LoadTexture("Textures/red");
  EXPECT_EQ(made->width(), 4);
  EXPECT_EQ(made->image().Get(1, 1), Color(1, 0, 0));
  // Compares pointers, not pixels: a second load under the same name must hand back the same
  // Texture object.
  EXPECT_EQ(resources::LoadTexture("Textures/red"), made);  // cached

  auto file = resources::LoadTexture("Flags/green");
  EXPECT_EQ(file->width(), 3);
  EXPECT_EQ(file->image().Get(0, 0), Color(0, 1, 0));
  EXPECT_TRUE(resources::HasTexture("Flags/green"));

  // A name of its own each run: a missing picture is reported once per process.
  static int run = 0;
  const std::string absent = "Flags/missing-" + std::to_string(++run);
  log::ClearRecent();
  EXPECT_FALSE(resources::HasTexture(absent));
  auto missing = resources::LoadTexture(absent);
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(IsPlaceholder(*missing));
  EXPECT_TRUE(log::Contains(absent));
  // Without emptying the cache, the load below could be answered by the placeholder already held,
  // and the silent log would say nothing about the once-only report.
  resources::ClearCache();
  log::ClearRecent();
  EXPECT_TRUE(IsPlaceholder(*resources::LoadTexture(absent)));
  EXPECT_FALSE(log::Contains(absent));  // said once is enough

  resources::SetResourceFolder("");
  std::filesystem::remove_all(dir);
}

// No graphics context is created here, so Bind has nothing to upload to and must give 0 rather
// than fail.
TEST(Textures, UploadWaitsForAContext) {
  Texture t(Image(2, 2));
  EXPECT_EQ(t.Bind(), 0u);
}

TEST(Images, MipLevelsAverageEachTwoByTwoBlockDownToOnePixel) {
  // One channel's values, rows from the top. An odd last row or column is
  // left out (the level below is half the size, rounded down), except that a
  // side of one pixel counts twice.
  struct Case {
    const char* name;
    int w, h;
    std::vector<int> in;
    int ow, oh;
    std::vector<int> out;
  };
  // In "4x2" the left block is 0, 4, 8, 12, which sums to 24 and averages 6; the right one is 100,
  // 100, 200, 0 and averages 100. In "2x2" 6 / 4 = 1.5 becomes 2, and in "1x4" (20 + 255) / 2 =
  // 137.5 becomes 138.
  const Case cases[] = {
      {"2x2 rounds half up", 2, 2, {0, 1, 2, 3}, 1, 1, {2}},
      {"4x2", 4, 2, {0, 4, 100, 100, 8, 12, 200, 0}, 2, 1, {6, 100}},
      {"3x3 leaves out the last row and column", 3, 3, {10, 20, 30, 40, 50, 60, 70, 80, 90}, 1, 1, {30}},
      {"1x4 keeps one column", 1, 4, {0, 10, 20, 255}, 1, 2, {5, 138}},
      {"5x1 keeps one row", 5, 1, {0, 10, 20, 255, 99}, 2, 1, {5, 138}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image img(c.w, c.h);
    // Pixels are four bytes each, so index i * 4 is the red byte. Alpha is left as the constructor
    // set it, which the check on byte 3 below relies on.
    for (int i = 0; i < c.w * c.h; ++i) img.rgba[size_t(i) * 4] = uint8_t(c.in[size_t(i)]);
    Image half = img.HalfSize();
    ASSERT_EQ(half.width, c.ow);
    ASSERT_EQ(half.height, c.oh);
    for (int i = 0; i < c.ow * c.oh; ++i) {
      EXPECT_EQ(half.rgba[size_t(i) * 4], c.out[size_t(i)]) << "pixel " << i;
      EXPECT_EQ(half.rgba[size_t(i) * 4 + 3], 255);  // opaque stays opaque
    }
  }
  std::vector<std::pair<int, int>> sizes;
  for (const Image& level : Image(10, 3).MipLevels()) sizes.emplace_back(level.width, level.height);
  // The full-size picture is not part of the list. 10x3 halves to 5x1, then the height stays at 1
  // while the width goes 5, 2, 1; a 1x1 picture therefore has no levels at all.
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{5, 1}, {2, 1}, {1, 1}}));
  EXPECT_TRUE(Image(1, 1).MipLevels().empty());
}

TEST(Textures, PicturesPaintedByWorkersMatchTheMainThreadsEachPaintedOnce) {
  // A numbered picture reads its plain base, as the numbered kits do; every
  // maker counts its calls, and one texture nobody draws or reads must never paint.
  constexpr int kCount = 24;
  auto paint = [](int i) {
    // Widths differ from picture to picture, so a result delivered to the wrong texture shows up
    // as a different byte count as well as different colours.
    Image img(37 + i, 19);
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) img.Set(x, y, Color(float((x * i) % 7) / 7, float(y % 5) / 5, float(i) / kCount));
    return img;
  };
  // Makers may run on worker threads, hence atomic counters. Slots 0 to 23 belong to the pictures,
  // slot 24 to the base and slot 25 to the unused texture.
  std::vector<std::atomic<int>> calls(kCount + 2);
  auto base = Texture::Lazy([&] { ++calls[kCount]; return paint(3); }, "base", Texture::Painter::AnyThread);
  auto unused = Texture::Lazy([&] { ++calls[kCount + 1]; return paint(5); }, "unused", Texture::Painter::AnyThread);
  std::vector<std::shared_ptr<Texture>> textures;
  for (int i = 0; i < kCount; ++i) {
    // The index is captured by value because the maker can run after the loop has moved on; the
    // counters, base and paint are captured by reference and must outlive every painting. The base
    // is 40 pixels wide, so marking pixel i, at most 21, stays inside it.
    auto maker = i % 3 == 0 ? std::function<Image()>([&, i] {
      ++calls[size_t(i)];
      Image img = base->image();
      img.Set(i, 0, Color::Black());
      return img;
    })
                            : std::function<Image()>([&, i] { ++calls[size_t(i)]; return paint(i); });
    // Odd pictures may be painted by any thread and even ones only by the main thread. Among those
    // reading the base, 3, 9, 15 and 21 are of the first kind and 0, 6, 12 and 18 of the second,
    // so both kinds of painter ask for it.
    textures.push_back(Texture::Lazy(maker, "picture", i % 2 ? Texture::Painter::AnyThread : Texture::Painter::MainThread));
  }
  for (auto& t : textures) t->Prepare();
  base->Prepare();  // queued behind the pictures that read it
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    // The expected pixels are painted afresh on this thread without going through Texture, so they
    // are independent of the scheduling being tested.
    Image want = i % 3 == 0 ? paint(3) : paint(i);
    if (i % 3 == 0) want.Set(i, 0, Color::Black());
    EXPECT_EQ(textures[size_t(i)]->image().rgba, want.rgba);
    textures[size_t(i)]->Prepare();  // too late to matter: no second painting
    EXPECT_EQ(calls[size_t(i)].load(), 1);
  }
  // Eight pictures read the base and it was prepared as well, yet its maker may run only once.
  EXPECT_EQ(calls[kCount].load(), 1);
  EXPECT_EQ(calls[kCount + 1].load(), 0);
  (void)unused;
}

TEST(Meshes, MissingNameGivesABoxAndALogLine) {
  static int run = 0;
  const std::string absent = "Figures/nobody-" + std::to_string(++run);
  log::ClearRecent();
  auto m = resources::LoadMesh(absent);
  ASSERT_NE(m, nullptr);
  EXPECT_GT(m->triangleCount(0), 0);
  EXPECT_TRUE(log::Contains(absent));
}

TEST(Meshes, BadIndicesAreDroppedNotDrawn) {
  MeshData d = MeshData::Quad();
  // Corners 0 and 1 exist and 99 does not: one bad index must drop the whole triangle, leaving the
  // quad's own two.
  d.submeshes[0].indices.insert(d.submeshes[0].indices.end(), {0, 1, 99});
  log::ClearRecent();
  Mesh m(d);
  EXPECT_EQ(m.triangleCount(0), 2);
  EXPECT_TRUE(log::Contains("Quad"));
}

TEST(Meshes, FlatFacesAndVertexColoursAreKnown) {
  MeshData coloured = MeshData::Quad(), white = MeshData::Quad();
  coloured.colors.assign(coloured.positions.size(), Color(1, 0, 0));
  // A colour array that is white throughout must count as having no vertex colours, unlike the red
  // one, although both hold one entry per vertex.
  white.colors.assign(white.positions.size(), Color::White());
  struct Case {
    const char* name;
    MeshData data;
    bool flat, colours;
  };
  const Case cases[] = {
      {"box", MeshData::Box(), true, false},      {"plane", MeshData::Plane({4, 4}, 3), true, false},
      {"sphere", MeshData::Sphere(), false, false}, {"capsule", MeshData::Capsule(), false, false},
      {"red quad", coloured, true, true},          {"white quad", white, true, false},
  };
  for (const auto& c : cases) {
    Mesh m(c.data);
    EXPECT_EQ(m.flatShaded(), c.flat) << c.name;
    EXPECT_EQ(m.vertexColours(), c.colours) << c.name;
  }
}

TEST(Meshes, BuiltInShapesFaceOutwardAndClockwise) {
  struct Case {
    const char* name;
    MeshData data;
    // A point behind the surface, from which outward is measured. Solids use their middle; the
    // flat plane and quad need a point off their own surface, since one lying in it would give a
    // dot product of 0 and count as inward.
    Vec3 centre;
  };
  const Case cases[] = {
      {"box", MeshData::Box({1, 2, 3}), {0, 0, 0}},
      {"sphere", MeshData::Sphere(0.5f, 12), {0, 0, 0}},
      {"cylinder", MeshData::Cylinder(0.5f, 2, 12), {0, 0, 0}},
      {"capsule", MeshData::Capsule(0.3f, 1.8f, 12), {0, 0, 0}},
      {"plane", MeshData::Plane({4, 4}, 3), {0, -1, 0}},
      {"quad", MeshData::Quad(), {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.data.submeshes[0].indices.empty());
    const auto& p = c.data.positions;
    const auto& idx = c.data.submeshes[0].indices;
    int inward = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      Vec3 a = p[idx[i]], b = p[idx[i + 1]], d = p[idx[i + 2]];
      // The cross product depends on corner order, so swapping two indices flips it. A triangle
      // without area gives a zero vector, which also counts as inward below, so the shapes may not
      // contain collapsed triangles, for instance at a sphere's poles.
      Vec3 n = glm::cross(b - a, d - a);
      Vec3 out = (a + b + d) / 3.0f - c.centre;
      // Round shapes: outward from the axis for side triangles.
      if (glm::dot(n, out) <= 0) ++inward;
    }
    EXPECT_EQ(inward, 0);
  }
  // The quad faces a camera looking along +z: its front normal is -z.
  MeshData q = MeshData::Quad();
  // With x right and y up, clockwise corners such as (0, 0), (0, 1), (1, 1) give edges (0, 1) and
  // (1, 1), whose cross product has z = 0 * 1 - 1 * 1 = -1, pointing back at the camera.
  auto& i = q.submeshes[0].indices;
  EXPECT_LT(glm::cross(q.positions[i[1]] - q.positions[i[0]], q.positions[i[2]] - q.positions[i[0]]).z, 0);
}

}  // namespace

// Pictures and meshes by name, and the built-in shapes' winding.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

// The placeholder picture is magenta. Only the top-left pixel is looked at, so a real picture with
// a magenta corner would pass too.
bool IsPlaceholder(const Texture& t) {
  Color c = t.image().Get(0, 0);
  return c.r > 0.99f && c.g < 0.01f && c.b > 0.99f;
}

TEST(Textures, FoundByMakerThenFileElsePlaceholderLoggedOnce) {
  auto dir = std::filesystem::temp_directory_path() / ("render_res_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Flags");
  ASSERT_TRUE(Image(3, 2, Color(0, 1, 0)).WritePng((dir / "Flags/green.png").string()));
  resources::SetResourceFolder(dir.string());
  resources::RegisterTexture("Textures/red", [] { return Image(4, 4, Color(1, 0, 0)); });

  auto made = resources::LoadTexture("Textures/red");
  EXPECT_EQ(made->width(), 4);
  EXPECT_EQ(made->image().Get(1, 1), Color(1, 0, 0));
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
  // Emptying the cache forces a real second lookup. Without it the cached placeholder could come
  // back, and the silent log would prove nothing about the once-only report.
  resources::ClearCache();
  log::ClearRecent();
  EXPECT_TRUE(IsPlaceholder(*resources::LoadTexture(absent)));
  EXPECT_FALSE(log::Contains(absent));  // said once is enough

  resources::SetResourceFolder("");
  std::filesystem::remove_all(dir);
}

TEST(Textures, UploadWaitsForAContext) {
  Texture t(Image(2, 2));
  // No GL context exists in this test, so nothing can be uploaded and Bind returns 0, the GL name
  // for no texture.
  EXPECT_EQ(t.Bind(), 0u);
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
  // Adds a third triangle whose index 99 lies past the quad's vertices. It must be dropped whole,
  // leaving the two good ones, and the log line has to name the mesh.
  d.submeshes[0].indices.insert(d.submeshes[0].indices.end(), {0, 1, 99});
  log::ClearRecent();
  Mesh m(d);
  EXPECT_EQ(m.triangleCount(0), 2);
  EXPECT_TRUE(log::Contains("Quad"));
}

TEST(Meshes, BuiltInShapesFaceOutwardAndClockwise) {
  struct Case {
    const char* name;
    MeshData data;
    // A point on the inner side of the surface. The solids use their middle; the flat shapes have
    // no inside, so the plane takes a point below it and the quad one behind it.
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
      // For clockwise triangles in the engine's left-handed axes, this cross product points out of
      // the front face. A triangle with zero area gives a zero normal and also counts as inward.
      Vec3 n = glm::cross(b - a, d - a);
      Vec3 out = (a + b + d) / 3.0f - c.centre;
      // Round shapes: outward from the axis for side triangles.
      if (glm::dot(n, out) <= 0) ++inward;
    }
    EXPECT_EQ(inward, 0);
  }
  // The quad faces a camera looking along +z: its front normal is -z.
  MeshData q = MeshData::Quad();
  auto& i = q.submeshes[0].indices;
  EXPECT_LT(glm::cross(q.positions[i[1]] - q.positions[i[0]], q.positions[i[2]] - q.positions[i[0]]).z, 0);
}

}  // namespace

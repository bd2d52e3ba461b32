#pragma once
// Renderer internals shared by the drawing files: the live GL context's
// generation number (GL names made under an older context are dead and must
// be made again, never deleted), shader compiling, and the fixed vertex
// attribute slots every mesh and instance buffer uses.
//
// Everything here is written to the subset of OpenGL 3.3 core that OpenGL ES
// 3.0 also has: the shader prefix is the only line a phone port changes.
#include <epoxy/gl.h>

#include <string>

namespace eng::gl {

// 0 while no context is current; a new number each time a context is made.
unsigned Generation();
void SetGeneration(unsigned generation);
unsigned NewGeneration();
// True on the thread that made the context current. GL calls belong there:
// a picture painted on a worker may be let go there too.
bool OnContextThread();

// Compiles and links a program; logs the driver's message naming `name` and
// returns 0 on failure. `defines` are lines like "#define LIT 1\n".
GLuint Program(const std::string& name, const char* vertex, const char* fragment,
               const std::string& defines = "");

// Overlay quads and trails: positions already where they go (uMatrix), uv as
// given, texture x vertex colour.
extern const char* const kSimpleVertex;
extern const char* const kSimpleFragment;

// Vertex attribute slots.
enum Attr : GLuint {
  kPosition = 0,
  kNormal = 1,
  kUv = 2,
  kColor = 3,
  kBone = 4,
  kInstanceModel = 5,  // 5..8, one column each
  kInstanceColor = 9,
  kInstanceUv = 10,
  kInstanceBones = 11,  // first row of this figure's bones in the bone texture
};

// Mesh vertices as uploaded: position, normal, uv, colour, bone (-1 for none).
struct MeshVertex {
  float px, py, pz, nx, ny, nz, u, v, r, g, b, a, bone;
};

// Per-instance data of the instanced mesh draws.
struct Instance {
  float model[16];
  float color[4];
  float uv[4];  // scale xy, offset zw
  float boneBase;
};

// Bone matrices live in an RGBA32F texture, this many per row (4 texels each).
constexpr int kBonesPerRow = 64;

// Vertices of the immediate-mode passes (overlay, trails): position, uv, colour.
struct SimpleVertex {
  float x, y, z, u, v, r, g, b, a;
};

// A vertex array and buffer laid out for SimpleVertex (position, uv, colour).
void MakeSimpleVertexArray(GLuint& vao, GLuint& vbo);

}  // namespace eng::gl

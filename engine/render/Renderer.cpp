/*
 * Draws the 3D scene for each camera from lists of components that register through Add and
 * Remove. Render first calls CollectItems, which turns the mesh renderers into one item per
 * sub-mesh and gathers the bone matrices into one texture; both serve all cameras of the frame.
 * DrawCamera then picks the items its camera sees, sorts them, merges equal neighbours into
 * batches, uploads their instances at once and draws. Sky, shadows, trails and particles have
 * their own steps and rely on the GL state and depth buffer left by the steps before them. The GL
 * objects live in Gpu, which EnsureGpu builds on first use and rebuilds when the context
 * generation changes.
 */
#include "engine/render/Renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/internal/Gl.h"

namespace eng {

// ---------------------------------------------------------------------------
// Shaders
// ---------------------------------------------------------------------------

namespace {


// The mesh shaders come in variants, each a set of the defines below, so no
// pixel pays for a branch it never takes:
//   LIT       sun and ambient light
//   FACELIT   with LIT: the mesh's faces are flat and seen from the front only,
//             so the light is worked out once per corner, not per pixel
//   PLAIN     the mesh has no vertex colours: the instance colour is constant
//   TEXTURED  a picture is sampled (else the colour alone)
//   SKINNED   vertices follow the figure's bones
//   CUTOFF    pixels below the alpha cutoff are dropped
//   FOG       linear distance fog
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aBone;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iUv;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
#ifdef SKINNED
layout(location = 11) in float iBoneBase;
uniform highp sampler2D uBones;
mat4 Bone(int i) {
  ivec2 at = ivec2((i % 64) * 4, i / 64);
  return mat4(texelFetch(uBones, at, 0), texelFetch(uBones, at + ivec2(1, 0), 0),
              texelFetch(uBones, at + ivec2(2, 0), 0), texelFetch(uBones, at + ivec2(3, 0), 0));
}
#endif
#if defined(LIT) && !defined(FACELIT)
out vec3 vNormal;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef PLAIN
flat out vec4 vColor;
#else
out vec4 vColor;
#endif
#ifdef FOG
out float vDistance;
#endif
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
#ifdef SKINNED
  if (aBone > -0.5) model = Bone(int(iBoneBase + 0.5) + int(aBone + 0.5));
#endif
  vec4 world = model * vec4(aPos, 1.0);
#ifdef LIT
  mat3 m = mat3(model);
  // Normals go through the inverse scale (our matrices are rotation x scale).
  vec3 invScale2 = vec3(1.0 / max(dot(m[0], m[0]), 1e-12), 1.0 / max(dot(m[1], m[1]), 1e-12),
                        1.0 / max(dot(m[2], m[2]), 1e-12));
  vec3 normal = m * (aNormal * invScale2);
#endif
#ifdef TEXTURED
  vUv = aUv * iUv.xy + iUv.zw;
#endif
#ifdef PLAIN
  vColor = iColor;
#else
  vColor = aColor * iColor;
#endif
#if defined(LIT) && defined(FACELIT)
  vec3 n = normal * inversesqrt(max(dot(normal, normal), 1e-12));
  vColor.rgb *= uAmbient + uSunColor * max(dot(n, uSunDir), 0.0);
#elif defined(LIT)
  vNormal = normal;
#endif
#ifdef FOG
  vDistance = length(world.xyz - uCameraPos);
#endif
  gl_Position = uViewProj * world;
}
)";

// A back face has its normal flipped, so a double-sided sheet is lit on the side being looked at.
// The fog factor is 1 up to the start distance and 0 from the end distance on: with 60 and 300, a
// pixel 180 away gets (300 - 180) / 240 = 0.5, an even mix of its own colour and the fog's.
const char* kMeshFragment = R"(
#if defined(LIT) && !defined(FACELIT)
in vec3 vNormal;
#endif
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef PLAIN
flat in vec4 vColor;
#else
in vec4 vColor;
#endif
#ifdef FOG
in float vDistance;
#endif
uniform sampler2D uTexture;
uniform float uCutoff;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  // uv (0,0) is the picture's top-left, as pictures are stored (top row first).
  vec4 c = texture(uTexture, vUv) * vColor;
#else
  vec4 c = vColor;
#endif
#ifdef CUTOFF
  // Only in its own variant: a shader that may discard loses the early depth test.
  if (c.a < uCutoff) discard;
#endif
#if defined(LIT) && !defined(FACELIT)
  vec3 n = vNormal * inversesqrt(max(dot(vNormal, vNormal), 1e-12));
  if (!gl_FrontFacing) n = -n;
  c.rgb *= uAmbient + uSunColor * max(dot(n, uSunDir), 0.0);
#endif
#ifdef FOG
  c.rgb = mix(uFogColor, c.rgb, clamp((uFog.y - vDistance) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0));
#endif
  fragColor = c;
}
)";

// The sky's view ray is worked out at the corners of its triangle: it is
// linear across the screen, so each pixel only normalises it.
const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec3 vRay;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
  vRay = b.xyz / b.w - a.xyz / a.w;
  gl_Position = vec4(p, 1.0, 1.0);  // on the far plane
}
)";

// Above the horizon the power below 1 brings the sky colour in quickly: d.y = 0.25 already gives
// about 0.44 of it. Below, the ground colour is complete at d.y = -0.25, and at -0.0625 it is
// sqrt(0.25) = 0.5. Both halves start from uHorizon, so they meet without a seam.
const char* kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uSky;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vRay);
  vec3 c = d.y > 0.0 ? mix(uHorizon, uSky, pow(d.y, 0.6)) : mix(uHorizon, uGround, sqrt(min(-d.y * 4.0, 1.0)));
  fragColor = vec4(c, 1.0);
}
)";

// Lays the unit quad flat on the ground. iBlob holds centre x, centre z, full width and alpha:
// centre (3, 5) with width 2 covers x from 2 to 4 and z from 4 to 6. vLocal runs from -1 to 1
// across the quad for the fragment shader's radius.
const char* kBlobVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 5) in vec4 iBlob;
uniform mat4 uViewProj;
uniform float uHeight;
out vec2 vLocal;
out float vAlpha;
void main() {
  vLocal = aPos.xy * 2.0;
  vAlpha = iBlob.w;
  vec3 w = vec3(iBlob.x + aPos.x * iBlob.z, uHeight, iBlob.y + aPos.y * iBlob.z);
  gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// Full strength out to 0.3 of the half width, then a smooth fade to nothing at 1. The quad's
// corners lie at about 1.41, so they stay invisible and the shadow looks round.
const char* kBlobFragment = R"(
in vec2 vLocal;
in float vAlpha;
out vec4 fragColor;
void main() {
  float r = length(vLocal);
  fragColor = vec4(0.0, 0.0, 0.0, vAlpha * (1.0 - smoothstep(0.3, 1.0, r)));
}
)";

// The corners are spread along the camera's own right and up axes, which keeps the quad facing the
// view however the camera turns. iPoint.w is the quad's full side in world units.
const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 5) in vec4 iPoint;
layout(location = 9) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aPos.xy + 0.5;
  vColor = iColor;
  vec3 w = iPoint.xyz + (uRight * aPos.x + uUp * aPos.y) * iPoint.w;
  gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// With uRound set, the alpha fades from half way out to the quad's edge, which makes a soft disc
// of the plain white texture. A real picture is drawn with uRound 0, so its own alpha gives the
// shape.
const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uRound;
out vec4 fragColor;
void main() {
  // vUv.y runs up the quad; the picture's top row is v = 0.
  vec4 c = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)) * vColor;
  if (uRound > 0.5) c.a *= 1.0 - smoothstep(0.25, 0.5, length(vUv - 0.5));
  fragColor = c;
}
)";

// One set of uniform locations for all the programs here. A uniform that a shader lacks, or that
// its variant compiled away, stays at -1, and GL ignores a write to location -1, so callers can
// set values without asking which variant they hold.
struct Program {
  GLuint id = 0;
  GLint viewProj = -1, cameraPos = -1, texture = -1, cutoff = -1, sunDir = -1, sunColor = -1, ambient = -1,
        fog = -1, fogColor = -1, bones = -1, invViewProj = -1, sky = -1, horizon = -1, ground = -1, height = -1,
        right = -1, up = -1, round = -1, matrix = -1;
  void Load(GLuint p) {
    id = p;
    if (!p) return;
    auto u = [p](const char* n) { return glGetUniformLocation(p, n); };
    viewProj = u("uViewProj");
    cameraPos = u("uCameraPos");
    texture = u("uTexture");
    cutoff = u("uCutoff");
    sunDir = u("uSunDir");
    sunColor = u("uSunColor");
    ambient = u("uAmbient");
    fog = u("uFog");
    fogColor = u("uFogColor");
    bones = u("uBones");
    invViewProj = u("uInvViewProj");
    sky = u("uSky");
    horizon = u("uHorizon");
    ground = u("uGround");
    height = u("uHeight");
    right = u("uRight");
    up = u("uUp");
    round = u("uRound");
    matrix = u("uMatrix");
    // glUniform writes to the program in use, so it must be bound first. The sampler units never
    // change afterwards: pictures are on unit 0 and the bone texture on unit 1. Load leaves this
    // program bound.
    glUseProgram(p);
    if (texture >= 0) glUniform1i(texture, 0);
    if (bones >= 0) glUniform1i(bones, 1);
  }
};

void SetColor3(GLint loc, Color c, float scale = 1) {
  if (loc >= 0) glUniform3f(loc, c.r * scale, c.g * scale, c.b * scale);
}

// The six planes (ax + by + cz + d >= 0 inside) of a clip matrix.
struct Frustum {
  Vec4 planes[6];
  // glm stores columns first, so m[column][row] is read across to get the rows. A point is inside
  // when -w <= x <= w and likewise for y and z; x + w >= 0 becomes the plane r3 + r0, w - x >= 0
  // becomes r3 - r0. Dividing by the normal's length makes the plane test return world distances
  // that can be compared with a radius; the floor avoids a division by zero.
  explicit Frustum(const Mat4& m) {
    Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]),
        r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
    for (auto& p : planes) p /= std::max(glm::length(Vec3(p)), 1e-12f);
  }
  // Rejects a sphere only if it lies wholly behind one plane: at distance -3 a radius of 2 is out,
  // a radius of 4 stays. A sphere near a corner may pass while being outside, which costs a draw
  // but never hides anything visible.
  bool Visible(const Vec3& c, float r) const {
    for (auto& p : planes)
      if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
  }
};

// The mesh shader variants' bits, in the order of kMeshDefines.
enum MeshVariant : int {
  kLit = 1,
  kFaceLit = 2,
  kPlain = 4,
  kTextured = 8,
  kSkinned = 16,
  kCutoff = 32,
  kFog = 64,
};
// Seven bits give 128 variant keys. A new define needs a bit in MeshVariant, its name at the same
// position in kMeshDefines and a larger bit count, since meshProgram pairs them by index.
constexpr int kMeshVariantBits = 7, kMeshVariants = 1 << kMeshVariantBits;
const char* const kMeshDefines[kMeshVariantBits] = {"LIT", "FACELIT", "PLAIN", "TEXTURED", "SKINNED", "CUTOFF", "FOG"};

// Whether a camera draws objects on this layer.
bool Sees(const Camera& cam, int layer) { return cam.cullingMask & (1u << (unsigned(layer) & 31u)); }

}  // namespace

// ---------------------------------------------------------------------------
// GL objects
// ---------------------------------------------------------------------------

struct Renderer::Gpu {
  unsigned generation = 0;
  Program mesh[kMeshVariants];  // by variant key, each built the first time it draws
  Program sky, blob, particle, simple;
  GLuint instanceVbo = 0, emptyVao = 0, quadVao = 0, quadVbo = 0, quadIbo = 0, pointVbo = 0;
  GLuint simpleVao = 0, simpleVbo = 0;
  GLuint white = 0, boneTex = 0;
  bool ok = false;

  // The mesh program of a variant key, built on first use (id 0 if it failed).
  Program& meshProgram(int key) {
    Program& p = mesh[key];
    // The tried flag makes a variant that fails to build compile and log once, instead of at each
    // draw that asks for it.
    if (!p.id && !meshTried[key]) {
      meshTried[key] = true;
      std::string defs, name = "mesh";
      for (int bit = 0; bit < kMeshVariantBits; ++bit)
        if (key & (1 << bit)) {
          // Key 13 is 1 + 4 + 8, so it yields the defines LIT, PLAIN and TEXTURED and the name
          // "mesh LIT PLAIN TEXTURED".
          defs += std::string("#define ") + kMeshDefines[bit] + " 1\n";
          name += std::string(" ") + kMeshDefines[bit];
        }
      p.Load(gl::Program(name, kMeshVertex, kMeshFragment, defs));
      if (!p.id) log::Error("renderer: the {} shader failed to build; what uses it is not drawn", name);
    }
    return p;
  }
  bool meshTried[kMeshVariants] = {};

  ~Gpu() {
    // GL names mean something only in the context that made them. After a context change the same
    // numbers may belong to new objects, so nothing is deleted then.
    if (generation != gl::Generation()) return;
    for (auto& p : mesh)
      if (p.id) glDeleteProgram(p.id);
    for (Program* p : {&sky, &blob, &particle, &simple})
      if (p->id) glDeleteProgram(p->id);
    GLuint bufs[] = {instanceVbo, quadVbo, quadIbo, pointVbo, simpleVbo};
    glDeleteBuffers(5, bufs);
    GLuint vaos[] = {emptyVao, quadVao, simpleVao};
    glDeleteVertexArrays(3, vaos);
    glDeleteTextures(1, &white);
    glDeleteTextures(1, &boneTex);
  }
};

// One sub-mesh of one renderer for the current frame. CollectItems fills it once, while mesh and
// distance are rewritten for each camera that sees it. The pointers are borrowed, so the renderer,
// its mesh, material and texture must stay alive until the frame is drawn.
struct Renderer::Item {
  // Batch key, compared in this order.
  int queue;
  int program;  // the mesh shader variant (MeshVariant bits)
  int cull;     // 1 when back faces are culled
  float cutoff;
  Texture* texture;
  Mesh* mesh;  // the one this camera draws: the renderer's mesh or, seen small, its far mesh
  int subMesh;
  // Per instance.
  MeshRenderer* renderer;
  Material* material;
  Mat4 model;
  Vec4 color, uv;
  Vec3 centre;
  float radius;
  float distance;
  // A float because it travels to the shader as a vertex attribute; the shader adds 0.5 before
  // truncating to get the whole number back.
  float boneBase;  // skinned: this renderer's first bone in the bone texture
  bool transparent;

  // Matrix, colour, uv transform and bone base are missing here because each instance carries its
  // own. So is the material: two materials that agree on the fields above may share a draw. Any
  // new state that DrawBatch sets from the first item must be added to this test and to the sort
  // key.
  bool SameBatch(const Item& o) const {
    return queue == o.queue && program == o.program && cull == o.cull && cutoff == o.cutoff &&
           texture == o.texture && mesh == o.mesh && subMesh == o.subMesh && transparent == o.transparent;
  }
};

// A run of sorted items that draw in one instanced call.
struct Renderer::Batch {
  // Supplies the state shared by the whole run: program, culling, cutoff, texture, mesh and
  // sub-mesh.
  Item* first;
  int start, count;  // the run's first instance in the upload, and its length
};

// What one camera's frame needs at every step: its matrices and frustum, the
// sun, and which mesh programs already have this camera's uniforms.
struct Renderer::CameraPass {
  // Members are initialised in the order they are declared, not the order listed here. The
  // matrices must stay declared before viewProj, and viewProj before frustum, because each is
  // computed from the ones before it.
  explicit CameraPass(Camera& c)
      : cam(c),
        view(c.viewMatrix()),
        proj(c.projectionMatrix()),
        viewProj(proj * view),
        camPos(c.transform->position()),
        camRot(c.transform->rotation()),
        frustum(viewProj) {
    Light* sun = Light::sun();
    // Points towards the light, as the shaders' dot product with the normal expects, hence the
    // minus. With no sun the colour is black, so only ambient light remains.
    sunDir = sun ? -Normalized(sun->transform->forward()) : Vec3(0, 1, 0);
    sunColor = sun ? sun->color : Color::Black();
    sunIntensity = sun ? sun->intensity : 0;
  }
  Camera& cam;
  Mat4 view, proj, viewProj;
  Vec3 camPos;
  Quat camRot;
  Frustum frustum;
  Vec3 sunDir;
  Color sunColor;
  float sunIntensity;
  // Starts all false for each camera, because a program still holds the uniforms of the camera
  // drawn before.
  bool primed[kMeshVariants] = {};
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

// The settings are static and would otherwise carry over from one scene to the next. The reset
// must come before the scene builder sets its own values.
void Renderer::SceneWillBuild() { RenderSettings::Reset(); }

// May build the GL objects on the way. Returns 0, GL's "no texture" name, when there is no context
// or the shaders failed.
unsigned Renderer::WhiteTexture() {
  if (!EnsureGpu()) return 0;
  return gpu_->white;
}

// Cheap to call each frame: once built for a generation it only returns the stored result. A
// failure is stored too, so the shaders are not compiled again until the context changes.
bool Renderer::EnsureGpu() {
  unsigned gen = gl::Generation();
  if (!gen) return false;
  if (gpu_ && gpu_->generation == gen) return gpu_->ok;
  if (gpu_ && gpu_->generation != gen) {
    gpu_->generation = 0;  // names of a dead context: forget, never delete
    gpu_.reset();
  }
  gpu_ = std::make_unique<Gpu>();
  Gpu& g = *gpu_;
  g.generation = gen;
  g.ok = true;
  // The plain lit variant is built now so a driver that cannot build mesh shaders is found at once.
  g.ok = g.meshProgram(kLit | kPlain | kTextured).id != 0;
  g.sky.Load(gl::Program("sky", kSkyVertex, kSkyFragment));
  g.blob.Load(gl::Program("blob shadow", kBlobVertex, kBlobFragment));
  g.particle.Load(gl::Program("particles", kParticleVertex, kParticleFragment));
  g.simple.Load(gl::Program("trail", gl::kSimpleVertex, gl::kSimpleFragment));
  // These programs are needed by whole drawing steps that do not check for them, so one failure
  // turns off all drawing. A mesh variant that fails later only loses the batches that use it.
  g.ok = g.ok && g.sky.id && g.blob.id && g.particle.id && g.simple.id;

  glGenBuffers(1, &g.instanceVbo);
  // The sky takes its corners from gl_VertexID and has no attributes, but a core profile still
  // requires some vertex array to be bound for a draw.
  glGenVertexArrays(1, &g.emptyVao);

  // A unit quad (-0.5..0.5 in x and y) with a per-instance point stream, for
  // blob shadows (x, z, size, alpha) and particles (position, size + colour).
  glGenVertexArrays(1, &g.quadVao);
  glGenBuffers(1, &g.quadVbo);
  glGenBuffers(1, &g.quadIbo);
  glGenBuffers(1, &g.pointVbo);
  glBindVertexArray(g.quadVao);
  const float quad[] = {-0.5f, -0.5f, 0, -0.5f, 0.5f, 0, 0.5f, 0.5f, 0, 0.5f, -0.5f, 0};
  const uint16_t quadIdx[] = {0, 1, 2, 0, 2, 3};
  glBindBuffer(GL_ARRAY_BUFFER, g.quadVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(gl::kPosition);
  glVertexAttribPointer(gl::kPosition, 3, GL_FLOAT, GL_FALSE, 12, nullptr);
  // The index buffer binding is recorded in the bound vertex array, so this has to happen while
  // quadVao is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.quadIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(quadIdx), quadIdx, GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, g.pointVbo);
  // Each instance takes 32 bytes, two vec4: the first at offset 0, the second at 16. A divisor of
  // 1 advances them once per quad rather than once per corner. This layout has to match what
  // DrawBlobShadows and DrawParticles write into pointData_.
  glEnableVertexAttribArray(gl::kInstanceModel);
  glVertexAttribPointer(gl::kInstanceModel, 4, GL_FLOAT, GL_FALSE, 32, nullptr);
  glVertexAttribDivisor(gl::kInstanceModel, 1);
  glEnableVertexAttribArray(gl::kInstanceColor);
  glVertexAttribPointer(gl::kInstanceColor, 4, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(16));
  glVertexAttribDivisor(gl::kInstanceColor, 1);

  gl::MakeSimpleVertexArray(g.simpleVao, g.simpleVbo);

  glGenTextures(1, &g.boneTex);
  glBindTexture(GL_TEXTURE_2D, g.boneTex);
  // The default minifying filter wants mipmaps, and without them the texture would be incomplete
  // and its matrices unreadable.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  glGenTextures(1, &g.white);
  glBindTexture(GL_TEXTURE_2D, g.white);
  const uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  if (!g.ok) log::Error("renderer: shaders failed to build; nothing will be drawn");
  return g.ok;
}

// ---------------------------------------------------------------------------
// Registries
// ---------------------------------------------------------------------------

namespace {
// A component that registers twice is kept once; a second entry would draw it twice.
template <class T>
void AddOnce(std::vector<T*>& v, T* p) {
  if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
}
// Keeps the order of the remaining entries and does nothing if the pointer is not listed.
template <class T>
void RemoveFrom(std::vector<T*>& v, T* p) {
  auto it = std::find(v.begin(), v.end(), p);
  if (it != v.end()) v.erase(it);
}
}  // namespace

// Keeps the cameras sorted by serial, which the binary search depends on. With serials 1 and 4
// present, 2 goes between them, so a camera that is removed and added again returns to its old
// place.
void Renderer::Add(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) != cameras_.end()) return;
  auto at = std::upper_bound(cameras_.begin(), cameras_.end(), c,
                             [](Camera* a, Camera* b) { return a->serial() < b->serial(); });
  cameras_.insert(at, c);
}
void Renderer::Remove(Camera* c) { RemoveFrom(cameras_, c); }
void Renderer::Add(Light* l) { AddOnce(lights_, l); }
void Renderer::Remove(Light* l) { RemoveFrom(lights_, l); }
void Renderer::Add(MeshRenderer* r) { AddOnce(meshRenderers_, r); }
void Renderer::Remove(MeshRenderer* r) { RemoveFrom(meshRenderers_, r); }
void Renderer::Add(BlobShadow* s) { AddOnce(shadows_, s); }
void Renderer::Remove(BlobShadow* s) { RemoveFrom(shadows_, s); }
void Renderer::Add(TrailRenderer* t) { AddOnce(trails_, t); }
void Renderer::Remove(TrailRenderer* t) { RemoveFrom(trails_, t); }
void Renderer::Add(ParticleSystem* p) { AddOnce(particles_, p); }
void Renderer::Remove(ParticleSystem* p) { RemoveFrom(particles_, p); }

// ---------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------

void Renderer::Render() {
  // The counters restart even if nothing can be drawn, so a failed frame does not show the last
  // one's numbers.
  current_ = {};
  if (!EnsureGpu()) return;
  CollectItems();
  if (!boneData_.empty()) {
    // Rounds up to whole rows and pads with identity, because glTexImage2D reads the full
    // rectangle. At 64 matrices a row, 100 bones take 2 rows and are padded to 128.
    // gl::kBonesPerRow must equal the 64 written in the mesh vertex shader's Bone function, or
    // bones are fetched from the wrong texels.
    size_t rows = (boneData_.size() + gl::kBonesPerRow - 1) / gl::kBonesPerRow;
    boneData_.resize(rows * gl::kBonesPerRow, Mat4(1));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, gpu_->boneTex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, gl::kBonesPerRow * 4, GLsizei(rows), 0, GL_RGBA, GL_FLOAT,
                 glm::value_ptr(boneData_[0]));
    // Texture binds act on the active unit, so unit 0 is selected again before anything binds a
    // picture.
    glActiveTexture(GL_TEXTURE0);
  }
  int w = std::max(1, Screen::width), h = std::max(1, Screen::height);
  auto cams = Camera::allCameras();
  // A scissor rectangle left on would also limit the clear below.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
  if (cams.empty()) {
    // Nothing looks at the scene: show black rather than last frame's pixels.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (Camera* c : cams) DrawCamera(*c);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
}

namespace {
// The longest of the three axis columns, which is the largest scale factor. A bounding sphere
// grown by it still covers the mesh under uneven scale: for (1, 3, 2) the factor is 3.
float MaxScale(const Mat4& m) {
  return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                             glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}
}  // namespace

// The sphere round a skinned mesh as its bones (bones_) pose it: each bone
// slot's rest sphere carried by that bone's matrix, the unbound part by the model.
void Renderer::PosedBounds(const Mesh& mesh, const Mat4& model, Vec3& centre, float& radius) const {
  // Expects bones_ to hold at least boneSlots() matrices for this mesh; CollectItems fills and
  // pads it just before the call.
  const auto& spheres = mesh.boneSpheres();
  Vec3 lo(INFINITY), hi(-INFINITY);
  std::array<Vec4, 64> placed;
  size_t n = 0;
  for (size_t b = 0; b < spheres.size() && n < placed.size(); ++b) {
    // A negative radius marks a slot that adds nothing to the bounds.
    if (spheres[b].w < 0) continue;
    const Mat4& m = b < size_t(mesh.boneSlots()) ? bones_[b] : model;
    Vec3 c = Vec3(m * Vec4(Vec3(spheres[b]), 1));
    float r = spheres[b].w * MaxScale(m);
    lo = glm::min(lo, c - Vec3(r));
    hi = glm::max(hi, c + Vec3(r));
    placed[n++] = Vec4(c, r);
  }
  if (n == 0 || n == placed.size()) {
    // The huge radius passes the frustum test and also exceeds the 1e8 limit in CollectVisible, so
    // such a figure is not swapped for its far mesh. The centre keeps the value the caller passed
    // in.
    radius = 1e9f;  // nothing to go by (or too many parts to list): always drawn
    return;
  }
  // The box only provides the centre; the radius is then the farthest reach of any sphere from it.
  // Two spheres of radius 1 at x = 0 and x = 4 span -1 to 5, so the centre is 2 and the radius 2 +
  // 1 = 3, tighter than the box's own corners.
  centre = (lo + hi) * 0.5f;
  radius = 0;
  for (size_t i = 0; i < n; ++i) radius = std::max(radius, glm::length(Vec3(placed[i]) - centre) + placed[i].w);
}

// Runs once per frame, before any camera, so it holds only what does not depend on the view.
// Layer, frustum, choice of far mesh and distance are left to CollectVisible.
void Renderer::CollectItems() {
  items_.clear();
  const bool fog = RenderSettings::fog;
  boneData_.clear();
  for (MeshRenderer* r : meshRenderers_) {
    if (!r->mesh || r->destroyed() || !r->isActiveAndEnabled()) continue;
    Mesh* mesh = r->mesh.get();
    int subs = mesh->subMeshCount();
    if (subs == 0) continue;
    // Both sides are needed: a skinned mesh without bones, or bones given to an unskinned mesh,
    // draws rigidly with the object's transform.
    bool skinned = !r->bones.empty() && mesh->skinned();
    Mat4 model = r->transform->localToWorldMatrix();
    Vec3 centre = Vec3(model * Vec4(mesh->boundsCentre(), 1));
    float radius = mesh->boundsRadius() * MaxScale(model);
    float boneBase = 0;
    if (skinned) {
      r->BoneMatrices(bones_);
      // Vertices may name bones the renderer was not given: those follow the object.
      if (bones_.size() < size_t(mesh->boneSlots())) bones_.resize(size_t(mesh->boneSlots()), model);
      // Must be read before the insert. If the first figure adds 20 matrices, the second one's
      // base is 20 and its bone 3 is fetched as matrix 23.
      boneBase = float(boneData_.size());
      boneData_.insert(boneData_.end(), bones_.begin(), bones_.end());
      // A posed figure reaches out of its rest bounds: bound it by where its bones put each part.
      PosedBounds(*mesh, model, centre, radius);
    }
    for (int s = 0; s < subs; ++s) {
      if (mesh->indexCount(s) == 0) continue;
      Material* m = nullptr;
      // With two materials, sub-meshes 0, 1 and 2 use entries 0, 1 and 1. An entry that is null
      // ends up with the fallback, just like an empty list.
      if (!r->materials.empty()) m = r->materials[std::min(size_t(s), r->materials.size() - 1)].get();
      static const auto fallback = Material::Create("Diffuse");
      if (!m) m = fallback.get();
      Color c = m->finalColor();
      Item it;
      it.queue = m->queue();
      it.cull = m->doubleSided ? 0 : 1;
      it.texture = m->usesTexture() ? m->mainTexture.get() : nullptr;
      if (it.texture) it.texture->Prepare();  // this frame's pictures paint together on the workers
      // The key is built only from what this item needs. Fog is read once for the whole frame, so
      // all items agree on it.
      it.program = (m->alphaCutoff > 0 ? kCutoff : 0) | (skinned ? kSkinned : 0) | (fog ? kFog : 0) |
                   (it.texture ? kTextured : 0) | (mesh->vertexColours() ? 0 : kPlain);
      // Lighting per corner cannot flip the normal for a back face, so it is used only when back
      // faces are culled. A lit, textured, flat-shaded item without vertex colours gets 1 + 2 + 4
      // + 8 = 15; made double-sided, it gets 13.
      if (m->lit()) it.program |= kLit | (mesh->flatShaded() && it.cull ? kFaceLit : 0);
      it.cutoff = m->alphaCutoff;
      it.mesh = mesh;
      it.subMesh = s;
      it.renderer = r;
      it.material = m;
      it.model = model;
      it.color = {c.r, c.g, c.b, c.a};
      // Scale in xy and offset in zw, as the vertex shader applies them.
      it.uv = {m->mainTextureScale.x, m->mainTextureScale.y, m->mainTextureOffset.x, m->mainTextureOffset.y};
      it.centre = centre;
      it.radius = radius;
      it.distance = 0;
      it.boneBase = boneBase;
      it.transparent = m->transparent();
      items_.push_back(it);
    }
  }
}

// One camera's frame: viewport and clear, then the opaque meshes, the sky, the
// blob shadows, the transparent meshes, trails and particles, in that order.
void Renderer::DrawCamera(Camera& cam) {
  if (!SetViewport(cam)) return;
  CameraPass pass(cam);
  ClearTarget(cam);
  // These three steps depend on their order: batching merges only neighbours, so the lists must be
  // sorted first, and both must finish before the first draw because BuildBatches uploads the
  // instances.
  CollectVisible(pass);
  SortVisible();
  BuildBatches();
  BeginMeshPass();
  for (size_t i = 0; i < opaqueBatches_; ++i) DrawBatch(pass, batches_[i]);
  // After the opaque meshes, so the depth test skips the pixels they cover, and before the blended
  // steps, which need the sky already behind them.
  if (cam.clearFlags == CameraClearFlags::Skybox) DrawSky(pass);
  DrawBlobShadows(pass);
  for (size_t i = opaqueBatches_; i < batches_.size(); ++i) DrawBatch(pass, batches_[i]);
  DrawTrails(pass);
  DrawParticles(pass);
  EndCamera();
}

// Returns false for an empty rectangle, and the camera is then skipped. The edges are rounded, not
// the width, so that neighbouring views meet exactly: 0 to 100.5 and 100.5 to 200 become 0 to 101
// and 101 to 200, with no gap or overlap.
bool Renderer::SetViewport(const Camera& cam) {
  Vec4 pr = cam.pixelRect();
  int x = int(std::lround(pr.x)), y = int(std::lround(pr.y));
  int w = int(std::lround(pr.x + pr.z)) - x, h = int(std::lround(pr.y + pr.w)) - y;
  if (w <= 0 || h <= 0) return false;
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  // glViewport does not limit glClear, so without the scissor one camera's clear would wipe the
  // views of the others.
  glEnable(GL_SCISSOR_TEST);
  return true;
}

void Renderer::ClearTarget(const Camera& cam) {
  // The write masks apply to glClear as well; with depth writes off, the depth buffer would keep
  // its old contents.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  switch (cam.clearFlags) {
    case CameraClearFlags::SolidColor:
      glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Skybox:
      // The sky itself is drawn after the opaque pass, only where nothing covers it.
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
}

// The frame's items this camera sees: on one of its layers and inside its
// frustum, each with the mesh it is drawn with from here.
void Renderer::CollectVisible(const CameraPass& pass) {
  opaque_.clear();
  transparent_.clear();
  // How much of the view's height a sphere of radius 1 at distance 1 fills.
  const float tanHalf = std::tan(pass.cam.fieldOfView * 0.5f * kDeg2Rad);
  for (Item& it : items_) {
    if (!Sees(pass.cam, it.renderer->gameObject->layer)) continue;
    if (!pass.frustum.Visible(it.centre, it.radius)) continue;
    // An earlier camera in this frame may have chosen the far mesh, so each camera starts again
    // from the full one.
    it.mesh = it.renderer->mesh.get();
    if (it.renderer->farMesh && it.renderer->farViewFraction > 0 && it.radius < 1e8f) {
      // The share of the view's height the sphere fills. With a radius of 1 at distance 10 and a
      // 60 degree field of view this is 1 / (10 * 0.577), about 0.17, so a farViewFraction of 0.2
      // picks the far mesh. The floors avoid dividing by zero when the camera sits at the centre
      // or the orthographic size is 0.
      float seen = pass.cam.orthographic
                       ? it.radius / std::max(pass.cam.orthographicSize, 1e-6f)
                       : it.radius / std::max(glm::length(it.centre - pass.camPos) * tanHalf, 1e-6f);
      // The item's sub-mesh number is reused with the far mesh, so a mesh with a different count
      // is not taken.
      if (seen < it.renderer->farViewFraction && it.renderer->farMesh->subMeshCount() == it.mesh->subMeshCount())
        it.mesh = it.renderer->farMesh.get();
    }
    // The queue number alone decides the list and so the sorting; blending and depth writes follow
    // the item's own transparent flag in DrawBatch.
    if (it.queue >= 2500) {
      // Depth along the view direction rather than straight-line distance, so items side by side
      // on a plane facing the camera count as equally far.
      it.distance = glm::dot(it.centre - pass.camPos, pass.camRot * vec3::forward);
      transparent_.push_back(&it);
    } else {
      opaque_.push_back(&it);
    }
  }
}

// Opaque items by batch key so equal neighbours share a call; transparent ones
// back to front within their queue.
void Renderer::SortVisible() {
  // Covers the fields of SameBatch except the transparent flag. std::less is used for the pointers
  // because a plain < between unrelated objects has no guaranteed order; that order has no meaning
  // beyond putting equal items together.
  auto keyLess = [](const Item* a, const Item* b) {
    if (a->queue != b->queue) return a->queue < b->queue;
    if (a->program != b->program) return a->program < b->program;
    if (a->cull != b->cull) return a->cull < b->cull;
    if (a->cutoff != b->cutoff) return a->cutoff < b->cutoff;
    if (a->texture != b->texture) return std::less<Texture*>()(a->texture, b->texture);
    if (a->mesh != b->mesh) return std::less<Mesh*>()(a->mesh, b->mesh);
    return a->subMesh < b->subMesh;
  };
  std::stable_sort(opaque_.begin(), opaque_.end(), keyLess);
  // The farthest goes first, because blending mixes with what is already there: distances 12, 5
  // and 8 draw as 12, 8, 5. Equal distances keep their collected order, so they do not swap from
  // one frame to the next.
  std::stable_sort(transparent_.begin(), transparent_.end(), [](const Item* a, const Item* b) {
    if (a->queue != b->queue) return a->queue < b->queue;
    return a->distance > b->distance;
  });
}

// Runs of items that draw in one call, and every instance in one upload: the
// opaque batches first, then the transparent ones.
void Renderer::BuildBatches() {
  batches_.clear();
  instances_.clear();
  AppendBatches(opaque_);
  // Marks where the opaque batches end; DrawCamera draws up to this index before the sky and the
  // rest after the shadows.
  opaqueBatches_ = batches_.size();
  AppendBatches(transparent_);
  glBindBuffer(GL_ARRAY_BUFFER, gpu_->instanceVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(gl::Instance)), instances_.data(),
               GL_STREAM_DRAW);
}

// Both lists append to the same instance array, so start counts from its beginning. With items A A
// B the batches are (0, 2) and (2, 1), and the next list's first batch starts at 3.
void Renderer::AppendBatches(const std::vector<Item*>& list) {
  for (size_t i = 0; i < list.size();) {
    size_t j = i + 1;
    while (j < list.size() && list[i]->SameBatch(*list[j])) ++j;
    // Recorded before the loop below adds this run's instances, since the current size is the
    // index of its first one.
    batches_.push_back({list[i], int(instances_.size()), int(j - i)});
    for (size_t k = i; k < j; ++k) {
      gl::Instance inst;
      std::memcpy(inst.model, glm::value_ptr(list[k]->model), sizeof(inst.model));
      std::memcpy(inst.color, &list[k]->color, sizeof(inst.color));
      std::memcpy(inst.uv, &list[k]->uv, sizeof(inst.uv));
      inst.boneBase = list[k]->boneBase;
      instances_.push_back(inst);
    }
    i = j;
  }
}

// Sets all the state the batches rely on, because the previous camera or the overlay may have left
// something else.
void Renderer::BeginMeshPass() {
  glEnable(GL_DEPTH_TEST);
  // The sky is drawn exactly on the far plane, at the same depth as a cleared pixel. GL_LESS would
  // reject it there.
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // our triangles are clockwise seen from the front
  glCullFace(GL_BACK);
  glActiveTexture(GL_TEXTURE0);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, gpu_->boneTex);
  glActiveTexture(GL_TEXTURE0);
}

// Binds a mesh program; the first time it draws for this camera it also gets
// the camera's uniforms (matrices, sun, ambient light, fog).
void Renderer::UseMeshProgram(CameraPass& pass, int program) {
  const Program& p = gpu_->meshProgram(program);
  glUseProgram(p.id);
  // A program keeps its uniforms while others are in use, so one upload per camera is enough
  // however often the batches switch programs.
  if (pass.primed[program]) return;
  pass.primed[program] = true;
  glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(pass.viewProj));
  glUniform3f(p.cameraPos, pass.camPos.x, pass.camPos.y, pass.camPos.z);
  glUniform3f(p.sunDir, pass.sunDir.x, pass.sunDir.y, pass.sunDir.z);
  SetColor3(p.sunColor, pass.sunColor, pass.sunIntensity);
  SetColor3(p.ambient, RenderSettings::ambientLight);
  glUniform3f(p.fog, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
              RenderSettings::fog ? 1.0f : 0.0f);
  SetColor3(p.fogColor, RenderSettings::fogColor);
}

void Renderer::DrawBatch(CameraPass& pass, const Batch& b) {
  Gpu& g = *gpu_;
  Item& it = *b.first;
  const Program& p = g.meshProgram(it.program);
  // The variant failed to build. The batch is skipped without being counted, and the error was
  // logged when the build was tried.
  if (!p.id) return;
  UseMeshProgram(pass, it.program);
  if (it.transparent) {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  if (it.cull)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
  glUniform1f(p.cutoff, it.cutoff);
  // White leaves the colour unchanged when multiplied, so a texture that gives no name draws as
  // the plain colour.
  unsigned tex = it.texture ? it.texture->Bind() : 0;
  if (!tex) glBindTexture(GL_TEXTURE_2D, g.white);
  // The attribute pointers below are stored in the vertex array bound at that moment, so the mesh
  // has to be bound before they are set.
  if (!it.mesh->Bind()) return;
  glBindBuffer(GL_ARRAY_BUFFER, g.instanceVbo);
  // This draw call has no parameter for a first instance, so the pointers themselves are moved to
  // the run's start: a batch starting at 3 begins three strides into the buffer.
  size_t base = size_t(b.start) * sizeof(gl::Instance);
  const GLsizei st = sizeof(gl::Instance);
  // A mat4 attribute takes four locations in a row, one per 16-byte column.
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(gl::kInstanceModel + c, 4, GL_FLOAT, GL_FALSE, st,
                          reinterpret_cast<void*>(base + offsetof(gl::Instance, model) + c * 16));
  glVertexAttribPointer(gl::kInstanceColor, 4, GL_FLOAT, GL_FALSE, st,
                        reinterpret_cast<void*>(base + offsetof(gl::Instance, color)));
  glVertexAttribPointer(gl::kInstanceUv, 4, GL_FLOAT, GL_FALSE, st,
                        reinterpret_cast<void*>(base + offsetof(gl::Instance, uv)));
  glVertexAttribPointer(gl::kInstanceBones, 1, GL_FLOAT, GL_FALSE, st,
                        reinterpret_cast<void*>(base + offsetof(gl::Instance, boneBase)));
  glDrawElementsInstanced(GL_TRIANGLES, it.mesh->indexCount(it.subMesh), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(it.mesh->indexOffset(it.subMesh)), b.count);
  current_.drawCalls++;
  current_.triangles += (long long)it.mesh->triangleCount(it.subMesh) * b.count;
}

// The sky gradient: one full-screen triangle behind everything opaque.
void Renderer::DrawSky(const CameraPass& pass) {
  Gpu& g = *gpu_;
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(g.sky.id);
  // The inverse takes the screen's corners on the near and far planes back to world space; the
  // shader subtracts the two to get the view ray.
  glUniformMatrix4fv(g.sky.invViewProj, 1, GL_FALSE, glm::value_ptr(glm::inverse(pass.viewProj)));
  SetColor3(g.sky.sky, RenderSettings::skyColor);
  SetColor3(g.sky.horizon, RenderSettings::horizonColor);
  SetColor3(g.sky.ground, RenderSettings::groundColor);
  glBindVertexArray(g.emptyVao);
  // The corners (-1, -1), (3, -1) and (-1, 3) reach past the screen, so a single triangle covers
  // it without a diagonal seam.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  current_.drawCalls++;
  current_.triangles++;
}

// Blob shadows: one instanced call for all, just above the ground.
void Renderer::DrawBlobShadows(const CameraPass& pass) {
  Gpu& g = *gpu_;
  blobs_.clear();
  for (BlobShadow* s : shadows_) {
    if (s->destroyed() || !s->isActiveAndEnabled()) continue;
    if (!Sees(pass.cam, s->gameObject->layer)) continue;
    Vec4 f = s->Footprint();
    // An alpha of 0.003 is below one step of an 8-bit channel (1/255, about 0.0039), so such
    // shadows would not show. The test uses the full width as the radius, more than the 0.71 of it
    // that the quad's corners reach.
    if (f.w > 0.003f && f.z > 0 && pass.frustum.Visible({f.x, 0, f.y}, f.z)) blobs_.push_back(f);
  }
  if (blobs_.empty()) return;
  glUseProgram(g.blob.id);
  glUniformMatrix4fv(g.blob.viewProj, 1, GL_FALSE, glm::value_ptr(pass.viewProj));
  glUniform1f(g.blob.height, 0.015f);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative offsets pull the quads towards the camera in depth, so they do not flicker against
  // ground at nearly the same height. It is switched off again after the draw so that later steps
  // are not shifted.
  glPolygonOffset(-1, -2);
  glBindVertexArray(g.quadVao);
  // The quad's y becomes the ground's z in the blob shader.
  pointData_.clear();
  // Eight floats per shadow fill the 32-byte stride of the shared stream; the blob shader does not
  // read the last four.
  for (auto& b : blobs_) pointData_.insert(pointData_.end(), {b.x, b.y, b.z, b.w, 0, 0, 0, 0});
  glBindBuffer(GL_ARRAY_BUFFER, g.pointVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pointData_.size() * sizeof(float)), pointData_.data(), GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr, GLsizei(blobs_.size()));
  glDisable(GL_POLYGON_OFFSET_FILL);
  current_.drawCalls++;
  current_.triangles += 2 * (long long)blobs_.size();
}

// Trails: camera-facing ribbons built on the CPU, one call each.
void Renderer::DrawTrails(const CameraPass& pass) {
  Gpu& g = *gpu_;
  for (TrailRenderer* t : trails_) {
    // A single point makes no segment, and BuildRibbon reads the last point, so it must not get an
    // empty list.
    if (t->destroyed() || !t->isActiveAndEnabled() || t->points().size() < 2) continue;
    if (!Sees(pass.cam, t->gameObject->layer)) continue;
    BuildRibbon(pass, *t);
    glUseProgram(g.simple.id);
    glUniformMatrix4fv(g.simple.matrix, 1, GL_FALSE, glm::value_ptr(pass.viewProj));
    unsigned tex = t->material && t->material->mainTexture ? t->material->mainTexture->Bind() : 0;
    if (!tex) glBindTexture(GL_TEXTURE_2D, g.white);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(g.simpleVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.simpleVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(ribbon_.size() * sizeof(gl::SimpleVertex)), ribbon_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(ribbon_.size()));
    current_.drawCalls++;
    current_.triangles += (long long)ribbon_.size() / 3;
  }
}

// One trail's ribbon, two triangles per segment, facing the camera; width and
// colour run from the newest point to the oldest.
void Renderer::BuildRibbon(const CameraPass& pass, const TrailRenderer& t) {
  const auto& pts = t.points();
  // Ages are measured from the newest point, not from the clock, so the head of the ribbon always
  // has the start width and colour.
  double newest = pts.back().time;
  Color mul = t.material ? t.material->finalColor() : Color::White();
  Vec3 camFwd = pass.camRot * vec3::forward;
  ribbon_.clear();
  auto edge = [&](size_t i, Vec3& a, Vec3& b, Color& c, float& u) {
    Vec3 p = pts[i].position;
    // The direction at a point comes from its two neighbours, which smooths the bends. At either
    // end the missing neighbour is replaced by the point itself.
    size_t before = i > 0 ? i - 1 : 0, after = std::min(i + 1, pts.size() - 1);
    Vec3 tangent = pts[after].position - pts[before].position;
    // At right angles to both the trail and the line of sight, so the ribbon shows its full width.
    // Where the trail runs straight at the eye this product is nearly zero, and the camera's
    // forward direction stands in.
    Vec3 side = glm::cross(Normalized(tangent), Normalized(p - pass.camPos));
    if (SqrMagnitude(side) < 1e-8f) side = glm::cross(Normalized(tangent), camFwd);
    side = Normalized(side);
    // With a time of 2 and the newest point at 10, a point from 9 has age 0.5; a width going from
    // 1 to 0 is then 0.5 there. A time of 0 gives age 0 everywhere, so the start values hold along
    // the whole trail.
    float age = t.time > 0 ? Clamp01(float(newest - pts[i].time) / t.time) : 0;
    float width = t.startWidth + (t.endWidth - t.startWidth) * age;
    c = {t.startColor.r + (t.endColor.r - t.startColor.r) * age,
         t.startColor.g + (t.endColor.g - t.startColor.g) * age,
         t.startColor.b + (t.endColor.b - t.startColor.b) * age,
         t.startColor.a + (t.endColor.a - t.startColor.a) * age};
    c = {c.r * mul.r, c.g * mul.g, c.b * mul.b, c.a * mul.a};
    a = p - side * (width * 0.5f);
    b = p + side * (width * 0.5f);
    u = age;
  };
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vec3 a0, b0, a1, b1;
    Color c0, c1;
    float u0, u1;
    // Each inner point is worked out for both segments it joins and gives the same two corners
    // each time, so the segments meet without gaps.
    edge(i, a0, b0, c0, u0);
    edge(i + 1, a1, b1, c1, u1);
    auto v = [](Vec3 p, float u, float v, Color c) {
      return gl::SimpleVertex{p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
    };
    // u follows the age, from 0 at the newest point towards 1, and v goes from 0 to 1 across the
    // width, so a texture stretches along the trail.
    ribbon_.insert(ribbon_.end(), {v(a0, u0, 0, c0), v(b0, u0, 1, c0), v(b1, u1, 1, c1), v(a0, u0, 0, c0),
                                   v(b1, u1, 1, c1), v(a1, u1, 0, c1)});
  }
}

// Particles: one instanced call per system.
void Renderer::DrawParticles(const CameraPass& pass) {
  Gpu& g = *gpu_;
  Vec3 right = pass.camRot * vec3::right, up = pass.camRot * vec3::up;
  for (ParticleSystem* ps : particles_) {
    if (ps->destroyed() || !ps->isActiveAndEnabled() || ps->particles().empty()) continue;
    if (!Sees(pass.cam, ps->gameObject->layer)) continue;
    Color mul = ps->material ? ps->material->finalColor() : Color::White();
    pointData_.clear();
    for (auto& p : ps->particles()) {
      // The share of its life a particle has used, which picks both its colour and its size.
      float t = p.age / p.life;
      Color c = ps->ColorAt(t);
      pointData_.insert(pointData_.end(), {p.position.x, p.position.y, p.position.z, ps->SizeAt(t), c.r * mul.r,
                                           c.g * mul.g, c.b * mul.b, c.a * mul.a});
    }
    glUseProgram(g.particle.id);
    glUniformMatrix4fv(g.particle.viewProj, 1, GL_FALSE, glm::value_ptr(pass.viewProj));
    glUniform3f(g.particle.right, right.x, right.y, right.z);
    glUniform3f(g.particle.up, up.x, up.y, up.z);
    unsigned tex = ps->material && ps->material->mainTexture ? ps->material->mainTexture->Bind() : 0;
    if (!tex) glBindTexture(GL_TEXTURE_2D, g.white);
    glUniform1f(g.particle.round, tex ? 0.0f : 1.0f);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(g.quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.pointVbo);
    // The buffer is refilled for each system; GL lets draws already issued finish with the data
    // they were given.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pointData_.size() * sizeof(float)), pointData_.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr, GLsizei(ps->particles().size()));
    current_.drawCalls++;
    current_.triangles += 2 * (long long)ps->particles().size();
  }
}

// Leaves the state the UI and the next camera expect.
void Renderer::EndCamera() {
  // Unbinding keeps a later index buffer bind from changing the vertex array used last.
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace eng

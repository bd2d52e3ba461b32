/*
 * Draws the pending 2D quads over the finished scene and ends the frame. Render turns the list
 * into one vertex buffer, six vertices per quad in submission order, then issues one draw for each
 * run of neighbours that share texture and clip. The GL objects sit in one static OverlayGpu,
 * built by EnsureGpu on first use and again when the context generation changes. BeginFrame and
 * Render share a flag that decides whether leftover quads are dropped.
 */
#include "engine/render/OverlayPass.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/Gl.h"

namespace eng {

namespace {
struct OverlayGpu {
  unsigned generation = 0;
  GLuint program = 0, vao = 0, vbo = 0;
  GLint matrix = -1;
};
OverlayGpu& Gpu() {
  static OverlayGpu g;
  return g;
}

bool EnsureGpu() {
  OverlayGpu& g = Gpu();
  unsigned gen = gl::Generation();
  if (!gen) return false;
  // The generation is stored before the build, so a failed build is remembered as program 0 and
  // not tried again until the generation changes.
  if (g.generation == gen) return g.program != 0;
  g = {};
  g.generation = gen;
  g.program = gl::Program("overlay", gl::kSimpleVertex, gl::kSimpleFragment);
  if (!g.program) return false;
  g.matrix = glGetUniformLocation(g.program, "uMatrix");
  glUseProgram(g.program);
  glUniform1i(glGetUniformLocation(g.program, "uTexture"), 0);
  gl::MakeSimpleVertexArray(g.vao, g.vbo);
  return true;
}

// Colour is not compared because it travels in the vertices.
bool SameBatch(const Quad2D& a, const Quad2D& b) {
  return a.texture == b.texture && a.clip == b.clip;
}
}  // namespace

OverlayPass::OverlayPass() = default;
OverlayPass::~OverlayPass() = default;

void OverlayPass::BeginFrame() {
  if (!drewLastFrame_) Overlay2D::Pending().clear();
  drewLastFrame_ = false;
}

void OverlayPass::Render() {
  auto& quads = Overlay2D::Pending();
  GraphicsDevice* device = GraphicsDevice::Current();
  if (!device || !device->capturing()) drewLastFrame_ = true;
  Renderer* renderer = Engine::Get().FindModule<Renderer>();
  if (!quads.empty() && gl::Generation() && EnsureGpu()) {
    OverlayGpu& g = Gpu();
    int w = std::max(1, Screen::width), h = std::max(1, Screen::height);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(g.program);
    // Pixels with the origin at the bottom-left.
    Mat4 m = glm::ortho(0.0f, float(w), 0.0f, float(h), -1.0f, 1.0f);
    glUniformMatrix4fv(g.matrix, 1, GL_FALSE, glm::value_ptr(m));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);

    std::vector<gl::SimpleVertex>& verts = verts_;
    verts.clear();
    for (auto& q : quads) {
      const Color& c = q.color;
      // Pixel y runs up but picture v runs down, so the bottom corners take uvMax.y and the top
      // ones uvMin.y.
      gl::SimpleVertex a{q.min.x, q.min.y, 0, q.uvMin.x, q.uvMax.y, c.r, c.g, c.b, c.a};
      gl::SimpleVertex b{q.min.x, q.max.y, 0, q.uvMin.x, q.uvMin.y, c.r, c.g, c.b, c.a};
      gl::SimpleVertex d{q.max.x, q.max.y, 0, q.uvMax.x, q.uvMin.y, c.r, c.g, c.b, c.a};
      gl::SimpleVertex e{q.max.x, q.min.y, 0, q.uvMax.x, q.uvMax.y, c.r, c.g, c.b, c.a};
      verts.insert(verts.end(), {a, b, d, a, d, e});
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(gl::SimpleVertex)), verts.data(),
                 GL_STREAM_DRAW);
    unsigned white = renderer ? renderer->WhiteTexture() : 0;
    for (auto& q : quads)
      if (q.texture) q.texture->Prepare();  // this frame's pictures paint together on the workers
    glUseProgram(g.program);
    glBindVertexArray(g.vao);
    for (size_t i = 0; i < quads.size();) {
      size_t j = i + 1;
      while (j < quads.size() && SameBatch(quads[i], quads[j])) ++j;
      const Quad2D& q = quads[i];
      unsigned tex = q.texture ? q.texture->Bind() : 0;
      if (!tex) glBindTexture(GL_TEXTURE_2D, white);
      if (q.clip.z > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(int(std::floor(q.clip.x)), int(std::floor(q.clip.y)), std::max(0, int(std::ceil(q.clip.z))),
                  std::max(0, int(std::ceil(q.clip.w))));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      // Six vertices per quad: a run from quad 2 up to but not including 5 starts at vertex 12 and
      // draws 18.
      glDrawArrays(GL_TRIANGLES, GLint(i * 6), GLsizei((j - i) * 6));
      if (renderer) {
        renderer->current().drawCalls++;
        renderer->current().triangles += 2 * (long long)(j - i);
      }
      i = j;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
  }
  // Outside the block above, so the list is emptied even when nothing could be drawn and cannot
  // grow from frame to frame.
  quads.clear();
  if (renderer) renderer->FinishStats();
  if (device) device->Present();
}

}  // namespace eng

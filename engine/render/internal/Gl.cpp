/*
 * Tracks which GL context is current and on which thread, and turns shader text into linked
 * programs. Program puts the version line and the caller's defines before each source, has Compile
 * build both stages, then links them; a failure is logged and returns 0 with the GL objects
 * deleted. The simple shaders read the attribute slots that MakeSimpleVertexArray fills.
 */
#include "engine/render/internal/Gl.h"

#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace eng::gl {
namespace {
unsigned g_generation = 0;
// Last number handed out by NewGeneration. SetGeneration leaves it alone, so after generation 1
// and SetGeneration(0) the next new context gets 2, and names tagged 1 still read as stale.
unsigned g_lastGeneration = 0;
std::thread::id g_contextThread;

// GLSL 3.30 core and GLSL ES 3.00 share this language; ES needs
// "#version 300 es" and a default float precision instead of the first line.
constexpr const char* kPrefix = "#version 330 core\n";

GLuint Compile(const std::string& name, GLenum type, const std::string& src) {
  GLuint s = glCreateShader(type);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // The length may be 0 when the driver has no message; the one zeroed byte then prints as an
    // empty string.
    std::vector<char> msg(size_t(std::max(len, 1)));
    glGetShaderInfoLog(s, len, nullptr, msg.data());
    log::Error("shader '{}' ({}) did not compile: {}", name,
               type == GL_VERTEX_SHADER ? "vertex" : "fragment", msg.data());
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

const char* const kSimpleVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";

const char* const kSimpleFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

unsigned Generation() { return g_generation; }
void SetGeneration(unsigned generation) {
  g_generation = generation;
  // The caller becomes the context thread even when the number given is 0.
  g_contextThread = std::this_thread::get_id();
}
unsigned NewGeneration() {
  g_contextThread = std::this_thread::get_id();
  return g_generation = ++g_lastGeneration;
}
bool OnContextThread() { return std::this_thread::get_id() == g_contextThread; }

GLuint Program(const std::string& name, const char* vertex, const char* fragment,
               const std::string& defines) {
  // GLSL wants #version before anything else, so the defines follow it.
  std::string head = std::string(kPrefix) + defines;
  GLuint vs = Compile(name, GL_VERTEX_SHADER, head + vertex);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, head + fragment);
  // Both stages are compiled before this test, so one call logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Attached shaders are only marked for deletion here; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> msg(size_t(std::max(len, 1)));
    glGetProgramInfoLog(p, len, nullptr, msg.data());
    log::Error("shader '{}' did not link: {}", name, msg.data());
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

void MakeSimpleVertexArray(GLuint& vao, GLuint& vbo) {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  // Must stay bound through the pointer calls below, since each one records the current buffer.
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  const GLsizei st = sizeof(gl::SimpleVertex);
  glEnableVertexAttribArray(gl::kPosition);
  glVertexAttribPointer(gl::kPosition, 3, GL_FLOAT, GL_FALSE, st, nullptr);
  glEnableVertexAttribArray(gl::kUv);
  // Offsets are in bytes within the 36-byte vertex: uv at 12, colour at 20.
  glVertexAttribPointer(gl::kUv, 2, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(offsetof(gl::SimpleVertex, u)));
  glEnableVertexAttribArray(gl::kColor);
  glVertexAttribPointer(gl::kColor, 4, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(offsetof(gl::SimpleVertex, r)));
  glBindVertexArray(0);
}

}  // namespace eng::gl

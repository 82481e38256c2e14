/*
 * Compiles a vertex and a fragment shader, links them into one program and remembers its uniform
 * locations. A failed step is logged with the driver's message and leaves no shader or program
 * behind. These are GL calls, so a current context is needed throughout.
 */
#include "engine/gfx/gl_program.h"

#include <vector>

#include "engine/core/log.h"

namespace gfx {
namespace {

GLuint Compile(GLenum type, const std::string& source, const char* name) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  std::vector<char> log(4096);
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  logging::Error("shader {} doesn't compile: {}", name, log.data());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

bool GlProgram::Build(const std::string& vertex, const std::string& fragment, const char* name) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
  // Both were compiled before this test, so errors in either are logged. glDeleteShader ignores 0,
  // so only the one that succeeded is freed.
  if (!vs || !fs) {
    glDeleteShader(vs);
    glDeleteShader(fs);
    return false;
  }
  m_Id = glCreateProgram();
  glAttachShader(m_Id, vs);
  glAttachShader(m_Id, fs);
  glLinkProgram(m_Id);
  // Attached shaders are merely marked here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(m_Id, GL_LINK_STATUS, &ok);
  if (ok) return true;
  std::vector<char> log(4096);
  glGetProgramInfoLog(m_Id, static_cast<GLsizei>(log.size()), nullptr, log.data());
  logging::Error("program {} doesn't link: {}", name, log.data());
  Destroy();
  return false;
}

void GlProgram::Destroy() {
  if (m_Id) glDeleteProgram(m_Id);
  m_Id = 0;
  // Locations belong to one linked program and mean nothing for the next.
  m_Uniforms.clear();
}

GLint GlProgram::Uniform(const char* name) {
  auto it = m_Uniforms.find(name);
  if (it != m_Uniforms.end()) return it->second;
  GLint at = glGetUniformLocation(m_Id, name);
  // A name the program lacks is stored as -1, so it isn't looked up again.
  m_Uniforms.emplace(name, at);
  return at;
}

}  // namespace gfx

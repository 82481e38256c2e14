#pragma once
// A compiled GL program and its uniform locations, looked up once. Only the
// renderer's sources include this (it carries GL's header).
#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace gfx {

class GlProgram {
 public:
  // Compiles and links; false (logged) on failure.
  bool Build(const std::string& vertex, const std::string& fragment, const char* name);
  void Destroy();
  GLuint Id() const { return m_Id; }
  GLint Uniform(const char* name);

 private:
  GLuint m_Id = 0;
  std::unordered_map<std::string, GLint> m_Uniforms;
};

}  // namespace gfx

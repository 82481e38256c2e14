#pragma once
// GLSL ES 3.00 sources of the renderer's built-in programs. Colours arrive
// straight and leave premultiplied; blending is ONE, ONE_MINUS_SRC_ALPHA.

namespace gfx::shaders {

inline constexpr const char* kCanvasVertex = R"(#version 300 es
layout(location = 0) in vec2 a_Pos;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform vec2 u_CanvasHalf;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
  gl_Position = vec4(a_Pos / u_CanvasHalf, 0.0, 1.0);
  v_Uv = a_Uv;
  v_Color = vec4(a_Color.rgb * a_Color.a, a_Color.a);
})";

inline constexpr const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Tex;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() { o_Color = texture(u_Tex, v_Uv) * v_Color; })";

inline constexpr const char* kGreyFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Tex;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() {
  vec4 t = texture(u_Tex, v_Uv);
  float g = dot(t.rgb, vec3(0.299, 0.587, 0.114));
  o_Color = vec4(vec3(g), t.a) * v_Color;
})";

// The glyph page holds distance: 0.5 on the outline, more inside. The edge
// is smoothed over one screen pixel (fwidth) plus the style's softness.
inline constexpr const char* kTextFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Tex;
uniform float u_Softness;
uniform float u_OutlineWidth;
uniform vec4 u_OutlineColor;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() {
  float d = texture(u_Tex, v_Uv).r;
  float w = max(fwidth(d) * 0.5, 1e-4) + u_Softness;
  float fill = smoothstep(0.5 - w, 0.5 + w, d);
  if (u_OutlineWidth <= 0.0) { o_Color = v_Color * fill; return; }
  float edge = 0.5 - u_OutlineWidth;
  float outline = smoothstep(edge - w, edge + w, d);
  vec4 oc = vec4(u_OutlineColor.rgb * u_OutlineColor.a, u_OutlineColor.a) * v_Color.a;
  o_Color = v_Color * fill + oc * outline * (1.0 - fill);
})";

// A kept premultiplied layer, texel for pixel, composed over the picture: its
// quads carry each corner's screen place as uv, read nearest (in high
// precision, which tells a tall screen's rows apart).
inline constexpr const char* kLayerFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Tex;
in highp vec2 v_Uv;
out vec4 o_Color;
void main() { o_Color = texture(u_Tex, v_Uv); })";

// A mesh's soft light is found at its vertices and carried with the tint: a
// fish's flank bends gently, so the light between them is as smooth, and a
// software GL shades each pixel with one texture read and a multiply.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Pos;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
uniform mat4 u_Mvp;
uniform mat4 u_Model;
uniform vec4 u_Tint;
uniform vec3 u_LightDir;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
  gl_Position = u_Mvp * vec4(a_Pos, 1.0);
  v_Uv = a_Uv;
  vec3 n = normalize(mat3(u_Model) * a_Normal);
  float light = 0.65 + 0.35 * max(dot(n, u_LightDir), 0.0);
  v_Color = vec4(u_Tint.rgb * (u_Tint.a * light), u_Tint.a);
})";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Tex;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() {
  vec4 c = texture(u_Tex, v_Uv) * v_Color;
  // Clear texels leave no depth, so a cut-out drawing hides nothing behind it.
  if (c.a < 0.06) discard;
  o_Color = c;
})";

inline constexpr const char* kFullScreenVertex = R"(#version 300 es
out vec2 v_Uv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_Uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";

inline constexpr const char* kFullScreenHeader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Source;
uniform sampler2D u_Source2;
uniform vec4 u_Params;
uniform vec4 u_Params2;
uniform vec4 u_Params3;
uniform float u_Time;
in vec2 v_Uv;
out vec4 o_Color;
)";

// A grid pass: one point per gl_VertexID, row by row, u_Cells + 1 a row.
inline constexpr const char* kGridVertexHeader = R"(#version 300 es
precision highp float;
uniform sampler2D u_Source;
uniform vec4 u_Params;
uniform vec4 u_Params2;
uniform vec4 u_Params3;
uniform float u_Time;
uniform ivec2 u_Cells;
vec2 GridUv() {
  int row = u_Cells.x + 1;
  return vec2(float(gl_VertexID % row), float(gl_VertexID / row)) / vec2(u_Cells);
}
)";

inline constexpr const char* kGridFragmentHeader = R"(#version 300 es
precision highp float;
uniform sampler2D u_Source;
uniform vec4 u_Params;
uniform vec4 u_Params2;
uniform vec4 u_Params3;
uniform float u_Time;
out vec4 o_Color;
)";

inline constexpr const char* kCopyBody = "void main() { o_Color = texture(u_Source, v_Uv) * u_Params; }";

}  // namespace gfx::shaders

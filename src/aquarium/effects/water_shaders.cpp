#include "aquarium/effects/water_shaders.h"

namespace water_shaders {
namespace {
// Two crossing swells move the picture a few thousandths of the screen;
// a soft band of light drifts over it, brightest near the surface.
constexpr const char* kWave = R"(
void main() {
  float t = u_Time;
  vec2 uv = v_Uv;
  float s = u_Params.x, sx = u_Params.y, sy = u_Params.z, k = u_Params.w * 0.0012;
  vec2 d = vec2(sin(uv.y * 18.0 + t * (1.0 + sx * 5.0)) + sin((uv.x + uv.y) * 11.0 + t * 1.3),
                cos(uv.x * 16.0 + t * (1.0 + sy * 5.0)) + sin((uv.x - uv.y) * 9.0 - t * 1.1)) * k;
  vec4 c = texture(u_Source, uv + d);
  float band = sin(uv.x * 7.0 + uv.y * 3.0 + t * s * 4.0) * sin(uv.x * 5.0 - uv.y * 4.0 - t * s * 3.0);
  float light = max(band, 0.0) * 0.07 * smoothstep(0.3, 1.0, uv.y);
  o_Color = vec4(c.rgb + light * c.a, c.a);
})";
}  // namespace

gfx::PassShaderId Wave() {
  static gfx::PassShaderId id = gfx::Renderer::Get().CreatePassShader(kWave);
  return id;
}
}  // namespace water_shaders

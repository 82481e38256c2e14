#include "aquarium/effects/water_shaders.h"

#include <string>

namespace water_shaders {
namespace {
std::string ScaleDefine() { return "#define FIELD_SCALE " + std::to_string(kFieldScale) + "\n"; }

// The swell's inputs, under the names its material gives them: its time,
// speed, speed x, speed y and intensity, and the size of the picture it
// moves (width, height) in pixels.
constexpr const char* kSwellInputs = R"(
#define _TimeX u_Time
#define _Value u_Params.x
#define _Value2 u_Params.y
#define _Value3 u_Params.z
#define _Value4 u_Params.w
#define _ScreenResolution u_Params3
)";

// Two crossing swells move the picture a few thousandths of its width, as
// far down as across: the picture's size gives the pixels' shape. A soft
// band of light drifts over it, brightest near the surface.
// p = speed, speed x, speed y, intensity. Gives the offset (xy) and light (z).
constexpr const char* kSwellAt = R"(
vec3 SwellAt(vec2 uv, float t, vec4 p, vec4 resolution) {
  float s = p.x, sx = p.y, sy = p.z, k = p.w * 0.0012;
  vec2 square = vec2(1.0, resolution.y > 0.0 ? resolution.x / resolution.y : 1.0);
  vec2 d = vec2(sin(uv.y * 18.0 + t * (1.0 + sx * 5.0)) + sin((uv.x + uv.y) * 11.0 + t * 1.3),
                cos(uv.x * 16.0 + t * (1.0 + sy * 5.0)) + sin((uv.x - uv.y) * 9.0 - t * 1.1)) * k * square;
  float band = sin(uv.x * 7.0 + uv.y * 3.0 + t * s * 4.0) * sin(uv.x * 5.0 - uv.y * 4.0 - t * s * 3.0);
  return vec3(d, max(band, 0.0) * 0.07 * smoothstep(0.3, 1.0, uv.y));
}
vec3 Swell(vec2 uv) {
  return SwellAt(uv, _TimeX, vec4(_Value, _Value2, _Value3, _Value4), _ScreenResolution);
}
)";

constexpr const char* kWave = R"(
void main() {
  vec3 w = Swell(v_Uv);
  o_Color = vec4(0.5 + w.xy * FIELD_SCALE, w.z, 1.0);
})";

// The ripple simulation: r holds the surface height, g the last frame's.
// params: the click point (0..1), the zone pass on (z), screen height /
// width (w). Neighbours are one texel apart: the simulation runs at the
// screen's size, so each is fetched whole; at the edges the texture's
// mirror gives the texel itself back.
constexpr const char* kRippleStep = R"(
#define _ClickPoint u_Params.xy
#define ZONE_PASS (u_Params.z > 0.5)
void main() {
  ivec2 size = textureSize(u_Source, 0);
  ivec2 at = clamp(ivec2(v_Uv * vec2(size)), ivec2(0), size - 1);
  ivec2 last = size - 1;
  vec4 c = texelFetch(u_Source, at, 0);
  float n = texelFetch(u_Source, ivec2(min(at.x + 1, last.x), at.y), 0).r +
            texelFetch(u_Source, ivec2(max(at.x - 1, 0), at.y), 0).r +
            texelFetch(u_Source, ivec2(at.x, min(at.y + 1, last.y)), 0).r +
            texelFetch(u_Source, ivec2(at.x, max(at.y - 1, 0)), 0).r;
  float h = (n * 0.5 - c.g) * 0.975;
  if (ZONE_PASS) {
    vec2 d = (v_Uv - _ClickPoint) * vec2(1.0, u_Params.w);
    h += smoothstep(0.035, 0.0, length(d)) * 0.6;
  }
  o_Color = vec4(h, c.r, 0.0, 1.0);
})";

// Bends the field by the ripples' slope and adds a glint on their crests.
// The field is half the simulation's size: it reads the simulation
// (_WaveTex) at its first mip level, one of its texels to each of the field's.
constexpr const char* kRippleShow = R"(
#define _WaveTex u_Source
void main() {
  vec2 px = 1.0 / vec2(textureSize(_WaveTex, 1));
  float hx = textureLod(_WaveTex, v_Uv + vec2(px.x, 0.0), 1.0).r - textureLod(_WaveTex, v_Uv - vec2(px.x, 0.0), 1.0).r;
  float hy = textureLod(_WaveTex, v_Uv + vec2(0.0, px.y), 1.0).r - textureLod(_WaveTex, v_Uv - vec2(0.0, px.y), 1.0).r;
  vec2 slope = vec2(hx, hy);
  vec4 f = texture(u_Source2, v_Uv);
  o_Color = vec4(f.rg + slope * (0.02 * FIELD_SCALE), f.b + max(slope.x + slope.y, 0.0) * 0.35, 1.0);
})";

// Soft drifting bands of light from the surface. p = wave and disp offsets.
constexpr const char* kDriftAt = R"(
float DriftAt(vec2 uv, vec4 p) {
  vec2 w = p.xy * 6.2831853, d = p.zw * 6.2831853;
  float a = sin(uv.x * 9.0 + uv.y * 2.0 + w.x + sin(uv.y * 5.0 + d.x) * 0.8);
  float b = sin(uv.x * 6.0 - uv.y * 3.0 + w.y + sin(uv.x * 4.0 + d.y) * 0.8);
  return pow(max(a * b, 0.0), 2.0) * 0.06 * smoothstep(0.35, 1.0, uv.y);
}
)";

// The drifting light added to the field's light (alpha 0, so the
// premultiplied blend adds).
constexpr const char* kWaterLight = R"(
void main() {
  o_Color = vec4(0.0, 0.0, DriftAt(v_Uv, u_Params), 0.0);
})";

// The full-size water pass over a field (while ripples run): two reads a pixel.
constexpr const char* kComposite = R"(
void main() {
  vec3 f = texture(u_Source2, v_Uv).rgb;
  vec4 c = texture(u_Source, v_Uv + (f.rg - 0.5) / FIELD_SCALE);
  o_Color = vec4(c.rgb + f.b * c.a, c.a);
})";

// The still water as a grid: each point works out the swell and the light
// where it stands, and each pixel reads the picture once, at its point's
// offset, with their light added. p = the swell's inputs, p2 = the drift's.
constexpr const char* kGridPoint = R"(
out vec2 v_Read;
out float v_Light;
void main() {
  vec2 uv = GridUv();
#if SWELL
  vec3 w = Swell(uv);
#else
  vec3 w = vec3(0.0);
#endif
#if DRIFT
  w.z += DriftAt(uv, u_Params2);
#endif
  v_Read = uv + w.xy;
  v_Light = w.z;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kGridPixel = R"(
in vec2 v_Read;
in float v_Light;
void main() {
  vec4 c = texture(u_Source, v_Read);
  o_Color = vec4(c.rgb + v_Light * c.a, c.a);
})";

gfx::PassShaderId Make(const std::string& body, bool blends = true) {
  return gfx::Renderer::Get().CreatePassShader(ScaleDefine() + body, blends);
}

gfx::PassShaderId MakeStill(bool swell, bool drift) {
  std::string defines =
      std::string("#define SWELL ") + (swell ? "1" : "0") + "\n#define DRIFT " + (drift ? "1" : "0") + "\n";
  // The picture is opaque, so it replaces what lies below.
  return gfx::Renderer::Get().CreateGridShader(defines + kSwellInputs + kSwellAt + kDriftAt + kGridPoint,
                                               kGridPixel, false);
}
}  // namespace

gfx::PassShaderId RippleStep() {
  // Each step covers its whole buffer.
  static gfx::PassShaderId id = Make(kRippleStep, false);
  return id;
}

gfx::PassShaderId RippleShow() {
  static gfx::PassShaderId id = Make(kRippleShow);
  return id;
}

gfx::PassShaderId WaterLight() {
  static gfx::PassShaderId id = Make(std::string(kDriftAt) + kWaterLight);
  return id;
}

gfx::PassShaderId Wave() {
  static gfx::PassShaderId id = Make(std::string(kSwellInputs) + kSwellAt + kWave);
  return id;
}

gfx::PassShaderId Composite() {
  // The picture is opaque, so it replaces what lies below.
  static gfx::PassShaderId id = Make(kComposite, false);
  return id;
}

gfx::PassShaderId StillWater(bool swell, bool drift) {
  static gfx::PassShaderId ids[2][2] = {};
  gfx::PassShaderId& id = ids[swell][drift];
  if (!id) id = MakeStill(swell, drift);
  return id;
}
}  // namespace water_shaders

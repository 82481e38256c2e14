/*
 * Turns a sprite and a rectangle into quads for the four image types. The setters store state and
 * mark the mesh dirty; Build later picks the texture and shader, fits the rectangle to the
 * sprite's aspect if asked, and hands it to one of the builders. Each builder appends plain quads
 * and leaves the index list empty, so the base class can cache their placed corners.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kMaxTiles = 1024;  // a tiled image this dense draws stretched instead

// Where a point of `r` falls on the sprite's uv rectangle.
glm::vec2 UvAt(const gfx::Sprite* s, Rect r, glm::vec2 p) {
  glm::vec2 uvMin = s ? s->uvMin : glm::vec2(0.f), uvMax = s ? s->uvMax : glm::vec2(1.f);
  // The lower bound keeps an empty rectangle from dividing by zero.
  glm::vec2 size = glm::max(r.Size(), glm::vec2(1e-6f));
  return uvMin + (p - r.min) / size * (uvMax - uvMin);
}

}  // namespace

void Image::SetSprite(std::string_view key) {
  // The key is kept even when the lookup finds nothing; Build uses it to tell a missing sprite
  // from none asked for.
  m_Key = std::string(key);
  m_Sprite = key.empty() ? nullptr : gfx::FindSprite(key);
  SetDirty();
}

void Image::SetSprite(const gfx::Sprite* sprite) {
  m_Sprite = sprite;
  // A null sprite also clears the key, so Build draws the plain coloured rectangle.
  m_Key = sprite ? sprite->key : std::string();
  SetDirty();
}

void Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
  m_Type = Type::Filled;
  m_FillMethod = method;
  m_FillOrigin = origin;
  m_Clockwise = clockwise;
  SetDirty();
}

void Image::SetFillAmount(float amount) {
  amount = std::clamp(amount, 0.f, 1.f);
  // Compared after clamping, so pushing a full bar from 1 to 1.2 rebuilds nothing.
  if (amount == m_Fill) return;
  m_Fill = amount;
  SetDirty();
}

void Image::SetNativeSize() {
  if (!m_Sprite) return;
  GetNode().SetSize(m_Sprite->size);
  SetDirty();
}

void Image::Build(UiMesh& mesh) {
  mesh.texture = m_Sprite ? m_Sprite->texture : 0;
  mesh.shader = m_Grey ? gfx::Shader::Grey : gfx::Shader::Sprite;
  // A key that was asked for and is missing draws nothing rather than a box.
  if (!m_Sprite && !m_Key.empty()) return;
  Rect r = GetNode().LocalRect();
  if (m_PreserveAspect && m_Sprite && m_Sprite->size.x > 0 && m_Sprite->size.y > 0) {
    glm::vec2 size = r.Size();
    float aspect = m_Sprite->size.x / m_Sprite->size.y;
    // A square sprite in a 200 by 100 rectangle has aspect 1 against 2, so the height limits it
    // and the fit is 100 by 100.
    glm::vec2 fit =
        size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
    glm::vec2 pivot = GetNode().pivot;
    // Shares out the spare room by the pivot: with 100 units spare and pivot 0.5 the left edge
    // moves in by 50, and the pivot point itself stays where it was.
    r.min += (size - fit) * pivot;
    r.max = r.min + fit;
  }
  switch (m_Type) {
    case Type::Sliced:
      if (m_Sprite && m_Sprite->HasBorder()) return BuildSliced(mesh, r);
      return BuildSimple(mesh, r);
    case Type::Tiled:
      return BuildTiled(mesh, r);
    case Type::Filled:
      return m_FillMethod == FillMethod::Radial360 ? BuildRadial(mesh, r) : BuildFilled(mesh, r);
    default:
      return BuildSimple(mesh, r);
  }
}

void Image::BuildSimple(UiMesh& mesh, Rect r) {
  mesh.AddQuad(r, UvAt(m_Sprite, r, r.min), UvAt(m_Sprite, r, r.max), m_Color);
}

void Image::BuildSliced(UiMesh& mesh, Rect r) {
  const gfx::Sprite& s = *m_Sprite;
  // When the rectangle is smaller than its borders, all four shrink by one
  // factor, so that the corners keep their shape and meet the edges cleanly.
  glm::vec2 lo{s.border.x, s.border.y}, hi{s.border.z, s.border.w};
  glm::vec2 size = r.Size();
  float shrink = 1.f;
  for (int a = 0; a < 2; ++a) {
    float sum = lo[a] + hi[a];
    // Borders of 30 and 30 in a width of 40 give 40 / 60, so each is drawn 20 wide, and the
    // vertical borders shrink by the same two thirds.
    if (sum > size[a] && sum > 0) shrink = std::min(shrink, size[a] / sum);
  }
  lo *= shrink, hi *= shrink;
  glm::vec2 uvPerUnit = (s.uvMax - s.uvMin) / glm::max(s.size, glm::vec2(1e-6f));
  float xs[4] = {r.min.x, r.min.x + lo.x, r.max.x - hi.x, r.max.x};
  float ys[4] = {r.min.y, r.min.y + lo.y, r.max.y - hi.y, r.max.y};
  // The uv cuts use the unshrunk borders, so a shrunken corner still shows its whole part of the
  // picture.
  float us[4] = {s.uvMin.x, s.uvMin.x + s.border.x * uvPerUnit.x, s.uvMax.x - s.border.z * uvPerUnit.x,
                 s.uvMax.x};
  float vs[4] = {s.uvMin.y, s.uvMin.y + s.border.y * uvPerUnit.y, s.uvMax.y - s.border.w * uvPerUnit.y,
                 s.uvMax.y};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      // Skips empty cells, such as the left column of a sprite with no left border or a middle
      // that the borders have used up.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      mesh.AddQuad({{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, m_Color);
    }
}

void Image::BuildTiled(UiMesh& mesh, Rect r) {
  if (!m_Sprite || m_Sprite->size.x <= 0 || m_Sprite->size.y <= 0) return BuildSimple(mesh, r);
  glm::vec2 tile = m_Sprite->size;
  // A 250 by 100 rectangle with 100 by 100 tiles counts 3 by 1, the cut tile included.
  glm::vec2 count = glm::ceil(r.Size() / tile);
  if (count.x * count.y > kMaxTiles) return BuildSimple(mesh, r);
  for (float y = r.min.y; y < r.max.y; y += tile.y)
    for (float x = r.min.x; x < r.max.x; x += tile.x) {
      // The last tile is cut at the rectangle's edge while its uvs are measured on the full tile,
      // so 50 of 100 units show half the picture instead of squeezing it.
      Rect cell{{x, y}, glm::min(glm::vec2(x, y) + tile, r.max)};
      Rect full{{x, y}, glm::vec2(x, y) + tile};
      mesh.AddQuad(cell, UvAt(m_Sprite, full, cell.min), UvAt(m_Sprite, full, cell.max), m_Color);
    }
}

void Image::BuildFilled(UiMesh& mesh, Rect r) {
  if (m_Fill <= 0.f) return;
  // Kept for the uvs, so a fill uncovers the picture rather than stretching it. At 0.25 a bar 200
  // wide draws 50 units with a quarter of the sprite.
  Rect full = r;
  bool horizontal = m_FillMethod == FillMethod::Horizontal;
  int axis = horizontal ? 0 : 1;
  // An origin from the other axis counts as the minimum side, so a vertical fill with the default
  // Left grows from the bottom.
  bool fromMax = m_FillOrigin == (horizontal ? FillOrigin::Right : FillOrigin::Top);
  float length = r.Size()[axis] * m_Fill;
  if (fromMax)
    r.min[axis] = r.max[axis] - length;
  else
    r.max[axis] = r.min[axis] + length;
  mesh.AddQuad(r, UvAt(m_Sprite, full, r.min), UvAt(m_Sprite, full, r.max), m_Color);
}

void Image::BuildRadial(UiMesh& mesh, Rect r) {
  if (m_Fill <= 0.f) return;
  constexpr float kPi = std::numbers::pi_v<float>;
  float start = 0.f;  // angle from +x, counter-clockwise
  switch (m_FillOrigin) {
    case FillOrigin::Bottom:
      start = -kPi / 2;
      break;
    case FillOrigin::Right:
      start = 0.f;
      break;
    case FillOrigin::Top:
      start = kPi / 2;
      break;
    case FillOrigin::Left:
      start = kPi;
      break;
  }
  float sweep = 2.f * kPi * m_Fill * (m_Clockwise ? -1.f : 1.f);
  glm::vec2 c = r.Center(), half = r.Size() * 0.5f;
  // The rectangle's edge in a direction: the ray from the centre to it.
  auto edge = [&](float a) {
    glm::vec2 d{std::cos(a), std::sin(a)};
    // A ray almost parallel to a side gets a huge distance, so the other axis decides and nothing
    // divides by zero.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
    return c + d * std::min(tx, ty);
  };
  // Steps at the corners keep the sides straight.
  std::vector<float> angles{start};
  float corner = std::atan2(half.y, half.x);
  float corners[4] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
  float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  for (int turn = -1; turn <= 1; ++turn)
    for (float k : corners) {
      float a = k + 2.f * kPi * static_cast<float>(turn);
      // On a square, a clockwise half fill from Top runs from 90 down to -90 degrees and picks up
      // the corners at 45 and -45, which makes three slices.
      if (a > lo && a < hi) angles.push_back(a);
    }
  angles.push_back(start + sweep);
  std::sort(angles.begin(), angles.end());
  // Puts the angles back in sweep order, from the start angle onwards.
  if (sweep < 0) std::reverse(angles.begin(), angles.end());
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    glm::vec2 a = edge(angles[i]), b = edge(angles[i + 1]);
    // The last point is doubled, so each triangular slice fills the four vertices that a plain
    // quad takes.
    glm::vec2 pts[4] = {c, a, b, b};
    for (glm::vec2 p : pts) mesh.vertices.push_back({p, UvAt(m_Sprite, r, p), m_Color});
  }
}

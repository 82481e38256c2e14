#pragma once
// A sprite drawn over the node's rectangle: stretched, nine-sliced, tiled,
// or filled part-way (progress bars, radial timers). With no sprite it draws
// the rectangle in plain colour. Grey draws it desaturated (locked items).
#include <string>
#include <string_view>

#include "engine/gfx/sprite.h"
#include "engine/ui/graphic.h"

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled, Tiled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left/Right; vertical: Bottom/Top; radial: where the sweep
  // starts (Bottom, Right, Top, Left).
  enum class FillOrigin { Left, Right, Bottom, Top };

  Image() = default;
  explicit Image(std::string_view spriteKey) { SetSprite(spriteKey); }

  // By key ("kit/frame"); an empty key clears it. A missing key draws
  // nothing (logged once by the sprite lookup).
  void SetSprite(std::string_view key);
  void SetSprite(const gfx::Sprite* sprite);
  const gfx::Sprite* Sprite() const { return m_Sprite; }
  const std::string& SpriteKey() const { return m_Key; }

  Type GetType() const { return m_Type; }
  void SetType(Type t) { m_Type = t, SetDirty(); }
  void SetFill(FillMethod method, FillOrigin origin = FillOrigin::Left, bool clockwise = true);
  float FillAmount() const { return m_Fill; }
  void SetFillAmount(float amount);
  void SetPreserveAspect(bool keep) { m_PreserveAspect = keep, SetDirty(); }
  void SetGrey(bool grey) { m_Grey = grey, SetDirty(); }
  bool Grey() const { return m_Grey; }
  // Sizes the node to the sprite's native size.
  void SetNativeSize();

 protected:
  void Build(UiMesh& mesh) override;

 private:
  void BuildSimple(UiMesh& mesh, Rect r);
  void BuildSliced(UiMesh& mesh, Rect r);
  void BuildTiled(UiMesh& mesh, Rect r);
  void BuildFilled(UiMesh& mesh, Rect r);
  void BuildRadial(UiMesh& mesh, Rect r);

  const gfx::Sprite* m_Sprite = nullptr;
  std::string m_Key;
  Type m_Type = Type::Simple;
  FillMethod m_FillMethod = FillMethod::Horizontal;
  FillOrigin m_FillOrigin = FillOrigin::Left;
  bool m_Clockwise = true;
  float m_Fill = 1.f;
  bool m_PreserveAspect = false;
  bool m_Grey = false;
};

#pragma once
// Extra letter and line spacing: the k-th glyph of a line moves right by
// (k - 1) x spaceX, and every line moves down by spaceY per line above it.
// A glyph that starts no more than 10 units right of its line's first glyph
// begins a new line.
#include "engine/ui/graphic.h"

class TextSpace : public MeshModifier {
 public:
  float _spaceX = 0.f;
  float _spaceY = 0.f;
  void ModifyMesh(UiMesh& mesh) override;
};

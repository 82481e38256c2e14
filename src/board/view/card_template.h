#pragma once
// The table of tile-view kinds: for each kind a template name (the view
// class) and how many views its pool makes in advance. Built once.
#include <string>
#include <vector>

#include "board/model/special_type.h"

struct CardTemplate {
  SpecialType m_SpecialType;
  std::string m_Path;
  int m_InitCount;

  static const std::vector<CardTemplate>& GetCardTemplateDic();
  static const CardTemplate* Find(SpecialType type);
};

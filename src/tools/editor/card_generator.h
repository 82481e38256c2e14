#pragma once
// The editor's widgets: a tile view on the board (its cell, its marks, drawn
// as colours, badges and a face), a grid button that remembers the tile
// standing on it, and a goal row (a face and a count). The hand editor
// creates and owns them under its layer panels.
#include <functional>

#include "board/model/grid.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tools/base/tool_kit.h"

namespace tools {

class CardGenerator : public Component {
 public:
  enum class CardGType {
    None = 0,
    AutoClear = 1,
    BigAutoClear = 2,
    Target = 3,
    Container = 4,
    Goods = 5,
    MultiLayer = 6,
    Normal = 7
  };

  Ref<Image> UpDownImg;
  Ref<Text> UpDownText;
  Ref<Image> FixedImg;
  Ref<Image> Icon;
  Ref<Button> Btn;
  Ref<Image> TypeIcon;

  int normalCardType = 0;

  // Builds a tile view under `parent` (the template).
  static CardGenerator& Create(Node& parent);

  void SetData(int index, Vector3Int cell) { _index = index, _relativePos = cell; }
  void SetValue(int face) { normalCardType = face, RefreshUI(); }
  void Recycle();
  void RefreshUI();

  int Index() const { return _index; }
  Vector3Int RelativePos() const { return _relativePos; }
  Vector3Int Size() const { return _size; }
  void SetIsCover(bool v) { _isCover = v, RefreshUI(); }
  bool IsFixedCard() const { return _isFixedCard; }
  void SetIsFixedCard(bool v);
  bool IsAllFixedCard() const { return _isAllFixedCard; }
  void SetIsAllFixedCard(bool v);
  bool IsReverseCard() const { return _isReverseCard; }
  void SetIsReverseCard(bool v) { _isReverseCard = v, RefreshUI(); }
  bool IsUpDownCard() const { return _isUpDownCard; }
  void SetIsUpDownCard(bool v) { _isUpDownCard = v, RefreshUI(); }
  int UpDownHeight() const { return _upDownHeight; }
  void SetUpDownHeight(int v) { _upDownHeight = v; }
  int UpDownState() const { return _upDownState; }
  void SetUpDownState(int v) { _upDownState = v; }
  CardGType cardGType() const { return _cardGType; }
  void SetCardGType(CardGType t) { _cardGType = t, RefreshUI(); }
  bool IsCover() const { return _isCover; }

 private:
  int _index = 0;
  Vector3Int _relativePos{0};
  Vector3Int _size{1, 1, 1};
  int _upDownHeight = 0;
  int _upDownState = 0;
  bool _isCover = false;
  bool _isFixedCard = false;
  bool _isAllFixedCard = false;
  bool _isReverseCard = false;
  bool _isUpDownCard = false;
  CardGType _cardGType = CardGType::None;
};

class BtnCardGenerator : public Component {
 public:
  Ref<Button> Btn;
  static BtnCardGenerator& Create(Node& parent);
  void SetData(int index, glm::vec3 pos) { _index = index, _pos = pos; }
  int Index() const { return _index; }
  glm::vec3 Pos() const { return _pos; }
  Ref<CardGenerator> ObjCard;

 private:
  glm::vec3 _pos{0.f};
  int _index = 0;
};

class TargetSetItem : public Component {
 public:
  Ref<ui::Choice> typeDrop;
  Ref<InputField> numTxt;
  Ref<Button> removeBtn;
  int index = 0;
  std::function<void(TargetSetItem&)> removeAc;

  static TargetSetItem& Create(Node& parent);
  void Init(int i, std::function<void(TargetSetItem&)> remove);
  void SetIndex(int i);
  void SetValue(int option, int count);
  // [face, count]; an empty count reads 2, and text that is no number 0.
  std::pair<int, int> GetValue() const;
};

}  // namespace tools

#pragma once
// The goal bar of the level screen and its goal item view. The bar shows the
// remaining count of each goal, follows the board model's "UpdateTargetData"
// and gives the world point to which collected special tiles fly. The level
// controller owns it and sets it up at each level load.
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

#include "board/model/special_type.h"
#include "board/model/target_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Text;
class Image;
struct EventInfo;

class TargetItem : public Component {
 public:
  bool X_Count = true;
  Ref<Node> m_Obj;
  Ref<Text> m_CountText;
  Ref<Text> m_MahjongCountText;
  Ref<Node> m_CardObj, m_FishObj, m_AutoTargetObj, m_FishPondObj, m_MultilayerObj, m_MoveTargetObj,
      m_TurnOverObj;
  Ref<Node> m_NormalObj;
  Ref<Image> m_NormalImg;
  Ref<Node> m_FinishIcon;

  // One goal item's template: an icon of `size` over its count, all under
  // the child "Content" that the fly-in moves.
  static TargetItem& Build(Node& parent, float size);

  void Show(std::shared_ptr<TargetData> goal, int index);
  void CheckIsTarget(SpecialType kind);
  void UpdateCount(int count);
  void Hide();
  Text* GetCountText() const;
  int GetValue() const;
  glm::vec3 GetTargetPos() const;
  SpecialType Kind() const { return m_SpecialType; }

 private:
  SpecialType m_SpecialType = SpecialType::None;
  int normalIndex = 0;
  std::shared_ptr<TargetData> targetData;
};

class TargetManager : public Component {
 public:
  static constexpr float kAutoClearDelay = 1.5f;
  static constexpr float kMultilayerDelay = 1.64f;

  Ref<Node> m_TargetParent;
  // Builds one goal item under a parent (the bar's template).
  std::function<TargetItem&(Node& parent)> m_TargetItem;
  // The width the bar's items must fit in; a level with many goals shrinks
  // them. 0: no limit.
  float m_FitWidth = 0.f;

  void Init();
  void Init(int levelId, const std::vector<std::shared_ptr<TargetData>>& goals, bool difficulty);
  glm::vec3 GetTargetPos(SpecialType kind) const;
  static float GetDelayTime(SpecialType kind);
  size_t ShownCount() const { return NowTargetItemTrans.size(); }
  TargetItem* ItemOf(SpecialType kind) const;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  TargetItem& TakeItem();
  void FitItems();
  void UpdateTargetData(const EventInfo& e);
  void TargetFlyAni(const EventInfo& e);

  std::vector<Ref<TargetItem>> m_TargetItemPool;
  std::map<SpecialType, Ref<TargetItem>> m_TargetItemDic;
  std::vector<Ref<TargetItem>> NormalTargetItemLists;
  std::vector<Ref<TargetItem>> NowTargetItemTrans;
  bool m_DifficultyLevel = false;
};

#pragma once
// A virtual list on a scroll view: N cells of one size made from one
// template, of which only those in or touching the viewport have an object.
// Objects leaving the view go back to a pool and serve the next cell that
// comes in; the owner's fill callback dresses an object for an index. Lines
// of several cells, vertical or horizontal, margins, spacing, a timed move
// to a cell and a watcher that settles the cells after a fast fling.
// Positions are the cells' top-left corners in the content's space (y up).
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"

class CircularScrollRect : public Component {
 public:
  using FillCallback = std::function<void(Node& cell, int index)>;
  struct CellInfo {
    glm::vec3 pos{0.f};
    Ref<Node> obj;
    int Index = 0;
  };
  static constexpr float kFlingSpeed = 8000.f;

  // --- settings (the template's) ---
  // The hidden cell that sets the size, and what builds a copy of it.
  Ref<Node> m_CellGameObject;
  std::function<Node&(Node& parent)> m_CellBuilder;
  int m_Direction = 1;  // 1 vertical, otherwise horizontal
  int m_Row = 1;
  float m_Spacing = 0.f;
  float Top = 0.f;
  float Bottom = 0.f;
  bool m_IsClearList = false;

  void Init(FillCallback callback);
  virtual void ShowList(int num, int index = 0);
  virtual void UpdateList();
  void UpdateCell(int index);
  void TweenMoveToPos(int index, float delayTime, std::function<void()> action = {});
  int GetMoveValue() const { return m_MaxIndex / 2; }

  virtual glm::vec3 CulCellPosition(int i) const;
  virtual glm::vec2 CulContentPosition(int k) const;
  virtual void CulContentSize(int num);
  virtual bool IsOutRange(float p) const;

  const std::vector<CellInfo>& Cells() const { return m_CellInfos; }
  int MinIndex() const { return m_MinIndex; }
  int MaxIndex() const { return m_MaxIndex; }
  bool Watching() const { return m_stopCheck.Running(); }
  Node* Content() const { return m_Content.Get(); }
  size_t PoolSize() const { return poolsObj.size(); }

 protected:
  virtual void FuncCallback(CellInfo& info, bool isShowAni = false, bool needInit = false);
  virtual void ScrollRectListener(glm::vec2 value);
  virtual Node* GetPoolsObj();
  virtual void SetPoolsObj(CellInfo& cell);
  void UpdateCheck();
  Routine ScrollValueStop();
  bool Vertical() const { return m_Direction == 1; }
  glm::vec2 ViewSize() const;

 private:
  bool m_isInited = false;
  Ref<ScrollRect> m_ScrollRect;
  Ref<Node> m_Content;
  float m_CellObjectWidth = 0.f, m_CellObjectHeight = 0.f;
  float m_ContentWidth = 0.f, m_ContentHeight = 0.f;
  std::vector<CellInfo> m_CellInfos;
  bool m_IsInited = false;
  int m_MaxCount = -1;
  int m_MinIndex = -1, m_MaxIndex = -1;
  FillCallback m_FunCallback;
  RoutineHandle m_stopCheck;
  tween::Tween m_MoveToPosTween;
  std::vector<Ref<Node>> poolsObj;
};

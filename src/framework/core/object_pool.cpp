#include "framework/core/object_pool.h"

#include "engine/scene/build_scope.h"

void MonoObjPool::Init(int defaultNum, bool needSetActive) {
  Node& parent = m_Parent ? *m_Parent : GetNode();
  Template build = m_Template;
  auto create = [build](Node& under) -> PoolItem& {
    BuildScope scope;
    Node& root = build(under);
    PoolItem* item = root.Get<PoolItem>();
    return item ? *item : root.Add<PoolItem>();
  };
  m_ObjectPool =
      build ? std::make_unique<ObjectPool<PoolItem>>(parent, create, defaultNum, needSetActive) : nullptr;
}

void MonoObjPool::RecycleObject(Component& component) {
  if (m_ObjectPool) m_ObjectPool->RecycleObject(component.GetNode().Get<PoolItem>());
}

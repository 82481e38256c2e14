/*
 * Builds the task button and its badge in a home screen slot and wires them to a new HomeBtnTask.
 */
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/tasks/home_btn_task.h"

namespace {
constexpr float kSize = 170.f;
constexpr glm::vec2 kRedPoint{62.f, 62.f};
}  // namespace

HomeBtnTask& HomeBtnTask::Build(Node& slot) {
  BuildScope scope;
  Node& root = kit::Place(slot, "HomeBtnTask", 0, 0, {kSize, kSize});
  auto& task = root.Add<HomeBtnTask>();
  task.Btn = kit::Entry(root, "Btn", {.icon = "icons/home_tasks", .label = "Tasks", .size = kSize}).button;
  Text& badge = kit::Badge(root, "0", {.x = kRedPoint.x, .y = kRedPoint.y});
  task.RedPointTxt = badge;
  // The badge is returned as its text, so hiding it whole means hiding the node around that text.
  task.RedPointObj = badge.GetNode().Parent() ? *badge.GetNode().Parent() : badge.GetNode();
  // Hidden until OnStart has counted.
  task.RedPointObj->SetActive(false);
  return task;
}

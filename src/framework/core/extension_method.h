#pragma once
// Helpers that the whole game calls on scene objects and lists: activation,
// random picks and shuffles, the owned delayed call, damped shakes, colour,
// text and date helpers, and the cell-position lists of the level tools.
// They keep no state. The random picks decide board deals, so they draw
// exactly as documented: RandomItem and Reshuffle from the shared generator,
// Shuffle from a fresh one seeded from the millisecond clock.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class Graphic;

namespace ExtensionMethod {

// A cell of the level tools: {x, y, layer}; a tile covers 2 x 2 grid units.
using CellPosition = glm::ivec3;

// --- activation and children ---
void SafeSetActive(Node* node, bool active);
inline Node& Show(Node& node) { return node.SetActive(true), node; }
inline Node& Hide(Node& node) { return node.SetActive(false), node; }
template <class C>
C& Show(C& component) {
  component.GetNode().SetActive(true);
  return component;
}
template <class C>
C& Hide(C& component) {
  component.GetNode().SetActive(false);
  return component;
}
// Destroys the children from the last to the first (only the active ones
// with checkActive).
void ClearTransformChild(Node& node, bool checkActive = false);

// --- random picks and list copies ---
// The seed Shuffle uses: the millisecond clock, so two shuffles within one
// millisecond apply the same permutation.
uint64_t ShuffleSeed();

// An element drawn from the shared generator, removed with `remove`; the
// element type's default for an empty list (and nothing is drawn).
template <class T>
T RandomItem(std::vector<T>* list, bool remove = false) {
  if (!list || list->empty()) return T{};
  int i = Random::Shared().Range(0, static_cast<int>(list->size()));
  T item = (*list)[static_cast<size_t>(i)];
  if (remove) list->erase(list->begin() + i);
  return item;
}
template <class T>
T RandomItem(std::vector<T>& list, bool remove = false) {
  return RandomItem(&list, remove);
}

// Settles positions from the end towards the start, each drawn from the
// part not yet settled, with a fresh generator.
template <class T>
void Shuffle(std::vector<T>& list) {
  if (list.size() < 2) return;
  Random rng(ShuffleSeed());
  for (size_t n = list.size(); n > 1;) {
    size_t k = static_cast<size_t>(rng.Range(0, static_cast<int>(n)));
    --n;
    std::swap(list[k], list[n]);
  }
}

// Every step swaps a place counted from the end with one drawn from the
// whole list, from the shared generator.
template <class T>
void Reshuffle(std::vector<T>& list) {
  int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    int j = Random::Shared().Range(0, count);
    std::swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(count - 1 - i)]);
  }
}

// Swaps the first element with the second-to-last.
template <class T>
void DiamondSort(std::vector<T>& list) {
  if (list.size() > 1) std::swap(list[0], list[list.size() - 2]);
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
  return std::vector<T>(list.begin(), list.end());
}

// --- timing and tweens ---
// Runs `action` after `seconds` of game time, owned by `owner`: it never
// runs once the owner's node is deactivated or destroyed first. 0 or less:
// the next frame.
RoutineHandle DelayToInvoke(Component& owner, std::function<void()> action, float seconds);
// The same wait as a routine for the caller to start.
Routine DelayToInvoke(std::function<void()> action, float seconds);

tween::Sequence DoShakeLocalPosX(Node& node, float duration, float range, float weaken,
                                 std::function<void()> onEnd = {});
tween::Sequence DoShakeLocalPosY(Node& node, float duration, float range, float weaken,
                                 std::function<void()> onEnd = {}, bool needPlay = true);
tween::Sequence DoShakeScale(Node& node, float duration, float range, float weaken,
                             std::function<void()> onEnd = {}, bool needPlay = true);
// To the start scale in half the time, then to the end scale.
tween::Sequence DOScaleInOut(Node& node, glm::vec3 startScale, glm::vec3 endScale, float time,
                             Ease ease = Ease::Linear);
tween::Sequence DOScaleInOut(Node& node, float startScale, float endScale, float firstTime, float secondTime);
tween::Tween DOAnchorSize(Node& node, glm::vec2 size, float time);

// --- colours, texts and dates ---
void ColorAlpha(Graphic& graphic, float alpha);
bool IsSameColor(glm::vec4 a, glm::vec4 b);
// The longer text is greater; equal lengths compare by the first differing
// UTF-16 unit.
int Compare(std::string_view a, std::string_view b);
void Sort(std::vector<std::string>& list, bool isForward);
int Total(const std::vector<std::string>& texts, bool addSpace = false);
std::string ToMonthString(DateTime date, bool isSample);
std::string ToStandard(DateTime date);  // "yyyy/MM/dd HH:mm:ss"
std::string ToYMD(DateTime date);       // "yyyy/MM/dd"
std::string GetDirPath(std::string_view path);

// --- cell lists of the level tools ---
// Same layer and footprints overlapping with positive area.
bool Clashes(CellPosition a, CellPosition b);
void AddDeduplication(std::vector<CellPosition>* list, CellPosition pos);
void AddRangeDeduplication(std::vector<CellPosition>& list, const std::vector<CellPosition>& add);
bool HaveIntersection(const std::vector<CellPosition>* list, CellPosition pos);
template <class Level>
void AddEggLevels(std::vector<Level>& list, Level level, int count) {
  for (int i = 0; i < count; ++i) list.push_back(level);
}

}  // namespace ExtensionMethod

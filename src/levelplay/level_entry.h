#pragma once
// What the level-start and retry dialogs share: the open record, the goals of
// a level as items, and the turning of chosen boosters into booster tiles.
#include <functional>
#include <memory>
#include <vector>

#include "board/model/special_type.h"
#include "engine/core/ref.h"
#include "framework/data/prop_type.h"
#include "framework/ui/ui_data.h"
#include "levelplay/game_data.h"

class BtnMahjongProp;
class Node;
class TargetItem;
struct TargetData;

class PanelPopEnterGameData : public IUIData {
 public:
  GameModeType GameMode = GameModeType::None;
  int Level = 0;
  int DailyChallengeMode = 0;
  std::function<void()> OnCloseCallBack;
};

namespace level_entry {
// The open data as given (or empty), its level clamped to the last level.
PanelPopEnterGameData Read(const IUIData* data);
// The level's goals; `hard` tells whether it is a hard level.
std::vector<std::shared_ptr<TargetData>> Goals(int level, bool& hard);
// Replaces the items under `layout` with one per goal (a normal-tile goal
// gives one per tile face): RemoveTargets, then CreateTargets.
void ShowGoals(Node& layout, std::vector<Ref<TargetItem>>& items,
               const std::vector<std::shared_ptr<TargetData>>& goals);
void RemoveTargets(std::vector<Ref<TargetItem>>& items);
void CreateTargets(Node& layout, std::vector<Ref<TargetItem>>& items,
                   const std::vector<std::shared_ptr<TargetData>>& goals);
// A booster chosen on a button, taken when Play is tapped.
struct Chosen {
  PropType prop;
  bool free;
};
std::vector<Chosen> TakeChoice(const std::vector<BtnMahjongProp*>& buttons);
// Readies the booster buttons for `level`: none chosen, and each locked
// while the level is below the one that opens it.
void ResetBoosters(const std::vector<BtnMahjongProp*>& buttons, int level, bool hard);
// Starts the level with the chosen boosters (in the order given); the stock
// pays for each once the board has placed it.
void StartLevel(const PanelPopEnterGameData& open, bool hard, const std::vector<Chosen>& chosen);
}  // namespace level_entry

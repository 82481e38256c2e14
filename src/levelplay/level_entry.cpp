/*
 * Takes a level from its entry dialog into play: it reads the open data, shows the goals, readies
 * the booster buttons and builds the GameData that GameManager loads. Goals also yields the hard
 * flag that ResetBoosters and StartLevel take, so it has to run before them. TakeChoice turns the
 * selected buttons into the list that StartLevel works through. Nothing is kept here between
 * calls; the caller owns the item list.
 */
#include "levelplay/level_entry.h"

#include <algorithm>

#include "board/model/level_data.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/core/event_manager.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/quest_report.h"
#include "framework/data/status_manager.h"
#include "home/tasks/task_manager.h"
#include "levelplay/btn_mahjong_prop.h"
#include "levelplay/game_manager.h"
#include "levelplay/guide_levels.h"
#include "levelplay/target_manager.h"

namespace {
constexpr int kHardDifficulty = 2;
constexpr float kGoalSize = 150.f;
// On a level's entry panels a goal's count stands under its icon.
constexpr glm::vec2 kGoalItemSize{1.3f * kGoalSize, 1.7f * kGoalSize};
// Offsets from the item's centre: for a size of 150 the icon sits 37.5 above it and the count 93
// below, inside an item 255 high.
constexpr float kGoalIconY = 0.25f * kGoalSize, kGoalCountY = -0.62f * kGoalSize;

// Tells the parts apart by whether they carry a Text. Parts without one all go to the same icon
// spot, so they overlap there.
void CountUnderIcon(TargetItem& item) {
  item.GetNode().SetSize(kGoalItemSize);
  Node* content = item.GetNode().Find("Content");
  if (!content) return;
  content->SetSize(kGoalItemSize);
  for (size_t i = 0; i < content->ChildCount(); ++i) {
    Node& part = *content->Child(i);
    if (Text* count = part.Get<Text>()) {
      count->SetAlignment(TextAnchor::MiddleCenter);
      // The text box becomes as wide as the item, so centred text stands under the icon however
      // many digits it has. Its height stays as built.
      part.SetSize({kGoalItemSize.x, part.RectSize().y});
      part.SetAnchoredPosition({0.f, kGoalCountY});
    } else {
      part.SetAnchoredPosition({0.f, kGoalIconY});
    }
  }
}

// Links a prop in the player's stock to the tile it becomes on the board and to how many of them:
// one BombCard gives 2 Bomb tiles.
struct Booster {
  PropType prop;
  SpecialType tile;
  int tiles;
};
constexpr Booster kBoosters[] = {
    {PropType::BombCard, SpecialType::Bomb, 2},           {PropType::GoldFishCard, SpecialType::GoldFish, 10},
    {PropType::LightningCard, SpecialType::Lightning, 2}, {PropType::HintCard, SpecialType::Hint, 4},
    {PropType::SwapCard, SpecialType::Swap, 4},           {PropType::AddTime, SpecialType::AddTime, 2},
};
}  // namespace

namespace level_entry {

PanelPopEnterGameData Read(const IUIData* data) {
  // A null pointer or a record of another type both give null here, and the defaults are used
  // instead.
  const auto* open = dynamic_cast<const PanelPopEnterGameData*>(data);
  PanelPopEnterGameData out = open ? *open : PanelPopEnterGameData{};
  out.Level = std::min(out.Level, StatusManager::MaxLevel());
  return out;
}

std::vector<std::shared_ptr<TargetData>> Goals(int level, bool& hard) {
  // If no level is found, an empty GameLevel takes its place, so the goals and the hard flag come
  // from its defaults and no null is dereferenced.
  auto file = DataManager::GetReleaseLevel<GameLevel>(level);
  auto game = std::make_shared<const GameLevel>(file ? *file : GameLevel{});
  hard = game->difficulty == kHardDifficulty;
  return LevelData(game, game->difficulty).GetTargetList();
}

void ShowGoals(Node& layout, std::vector<Ref<TargetItem>>& items,
               const std::vector<std::shared_ptr<TargetData>>& goals) {
  RemoveTargets(items);
  CreateTargets(layout, items, goals);
}

// Destroys the nodes before clearing the list, since the list is what leads to them. Empty
// references are skipped.
void RemoveTargets(std::vector<Ref<TargetItem>>& items) {
  for (Ref<TargetItem>& item : items)
    if (item) item->GetNode().Destroy();
  items.clear();
}

void CreateTargets(Node& layout, std::vector<Ref<TargetItem>>& items,
                   const std::vector<std::shared_ptr<TargetData>>& goals) {
  for (const auto& goal : goals) {
    // A normal-tile goal with three faces gives three items, with i choosing the face; one with no
    // faces gives none. Other goals give a single item with i at 0.
    int count = goal->m_SpecialType == SpecialType::NormalValue ? static_cast<int>(goal->normal.size()) : 1;
    for (int i = 0; i < count; ++i) {
      TargetItem& item = TargetItem::Build(layout, kGoalSize);
      CountUnderIcon(item);
      item.Show(goal, i);
      items.emplace_back(item);
    }
  }
}

std::vector<Chosen> TakeChoice(const std::vector<BtnMahjongProp*>& buttons) {
  std::vector<Chosen> out;
  for (BtnMahjongProp* button : buttons)
    if (button && button->Select()) out.push_back({button->Type(), button->IsFree()});
  return out;
}

// Unlike in TakeChoice, no entry may be null.
void ResetBoosters(const std::vector<BtnMahjongProp*>& buttons, int level, bool hard) {
  for (BtnMahjongProp* b : buttons) {
    b->DifficultyLevel = hard;
    b->LevelId = level;
    b->ResetSelect();
  }
  for (BtnMahjongProp* b : buttons) b->SetLock(guide_levels::IsLockPropsCard(b->Type(), level));
}

void StartLevel(const PanelPopEnterGameData& open, bool hard, const std::vector<Chosen>& chosen) {
  std::vector<std::pair<SpecialType, int>> tiles;
  std::vector<GameData::PaidBooster> paid;
  bool any = false;
  LevelManager& ledger = LevelManager::Instance();
  for (const Chosen& choice : chosen) {
    auto booster = std::find_if(std::begin(kBoosters), std::end(kBoosters),
                                [&](const Booster& b) { return b.prop == choice.prop; });
    // A prop that is missing from the table adds no tiles and is not charged.
    if (booster == std::end(kBoosters)) continue;
    any = true;
    tiles.emplace_back(booster->tile, booster->tiles);
    // Free boosters still get their tiles but stay off the paid list, so the later spending leaves
    // them out.
    if (!choice.free) paid.push_back({booster->prop, booster->tile});
    if (booster->prop == PropType::BombCard && TaskManager::CheckInstance())
      TaskManager::Instance().UpdateTaskProgress(TaskType::UsePropBombCard, 1);
  }
  if (any) ledger.GetPlayerData().UpdateSelf();
  // Counts once per level start, however many boosters were chosen.
  if (!tiles.empty()) QuestReport::Record(QuestType::UseProp, 1);
  GameData data;
  data.GameMode = open.GameMode;
  data.OnCloseCallBack = open.OnCloseCallBack;
  data.SpecialCardsDic = std::move(tiles);
  data.PaidBoosters = std::move(paid);
  data.LevelId = open.Level;
  data.DifficultyLevel = hard;
  // Only levels below the current highest are old: with 12 as the highest, 11 is old and 12 is
  // not.
  data.IsOldLevel = open.Level < StatusManager::CurrentMaxLevel();
  GameManager::Instance().LoadGame(std::move(data));
}

}  // namespace level_entry

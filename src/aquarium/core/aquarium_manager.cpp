/*
 * Loads the fish and background tables and keeps the shared list of owned fish that feeding and
 * rewards change in place. Start-up order matters: the defaults are added last, because they are
 * looked up in the fish table and compared with the stored list. Each table is a vector in file
 * order plus a map from id to position, so lookups by id and walks in order use the same rows. The
 * background rules compare a row's unlock level with the player's current level and with the
 * stored list of backgrounds already shown.
 */
#include "aquarium/core/aquarium_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>

#include "aquarium/core/config_table.h"
#include "aquarium/effects/effect_material.h"
#include "aquarium/tank/fish_config.h"
#include "aquarium/tank/fish_model.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/event_manager.h"
#include "framework/core/resources.h"
#include "framework/core/time_center.h"
#include "framework/data/status_manager.h"

namespace {
constexpr int kMinInfoId = 100000;
constexpr int kMaxInfoId = 999999;  // exclusive
constexpr double kFullFeed = 100.0;

// Guards the cast to FishRewardType in LoadFishTable: 0 or 8 makes the row bad, so no stored row
// holds a kind outside 1 to 7.
bool ValidRewardType(int v) { return v >= 1 && v <= 7; }

// A list's fish is turned to show its flank.
constexpr glm::vec3 kListFishAngles{0.f, 130.f, 0.f};
constexpr glm::vec4 kLockedColor{90 / 255.f, 90 / 255.f, 90 / 255.f, 1.f};
constexpr float kListSwimSpeed = 1.f;
}  // namespace

std::string NewBgConfig::ToString() const {
  return fmt::format("NewBgConfig:[m_Id:{} m_UnlockLevel:{}]", m_Id, m_UnlockLevel);
}

void AquariumManager::OnInit() {
  // Text that can't be loaded counts as empty and gives an empty table. Default fish the player
  // lacks are then logged and skipped, while stored fish stay in the list.
  LoadFishTable(Resources::LoadText("Config/FishConfig").value_or(""));
  LoadBgTable(Resources::LoadText("Config/BgConfig").value_or(""));
  TakeStoredList();
  AddDefaultFish();
  logging::Detail("{}", m_CacheUserFishInfoListData->ToString());
}

// Replaces the whole table, so pointers handed out earlier by GetFishConfig are no longer valid
// after this call.
void AquariumManager::LoadFishTable(std::string_view text) {
  m_FishConfigList.clear();
  m_FishConfigDict.clear();
  for (const auto& f : config_table::Records(text)) {
    // The size is tested before each index, so a short row gives empty values and lands in the
    // error branch instead of reading past its end.
    auto id = f.size() >= 5 ? config_table::Int(f[0]) : std::nullopt;
    auto kind = f.size() >= 5 ? config_table::Int(f[2]) : std::nullopt;
    auto lo = f.size() >= 5 ? config_table::Int(f[3]) : std::nullopt;
    auto hi = f.size() >= 5 ? config_table::Int(f[4]) : std::nullopt;
    if (!id || !kind || !lo || !hi || !ValidRewardType(*kind)) {
      logging::Error("FishConfig Error:bad row:{}", fmt::join(f, "_"));
      continue;
    }
    m_FishConfigList.push_back({*id, f[1], static_cast<FishRewardType>(*kind), *lo, *hi});
    // The map holds positions, not pointers, because the vector may move its rows as it grows. For
    // a repeated id emplace keeps the first position: lookups find the first row, yet both stay in
    // the list.
    if (!m_FishConfigDict.emplace(*id, m_FishConfigList.size() - 1).second)
      logging::Error("FishConfig Error:duplicate id:{}", *id);
  }
}

// Works like LoadFishTable with two fields, id and unlock level; a repeated id again resolves to
// its first row.
void AquariumManager::LoadBgTable(std::string_view text) {
  m_BgConfigList.clear();
  m_BgConfigDict.clear();
  for (const auto& f : config_table::Records(text)) {
    auto id = f.size() >= 2 ? config_table::Int(f[0]) : std::nullopt;
    auto level = f.size() >= 2 ? config_table::Int(f[1]) : std::nullopt;
    if (!id || !level) {
      logging::Error("BgConfig Error:bad row:{}", fmt::join(f, "_"));
      continue;
    }
    m_BgConfigList.push_back({*id, *level});
    if (!m_BgConfigDict.emplace(*id, m_BgConfigList.size() - 1).second)
      logging::Error("BgConfig Error:duplicate id:{}", *id);
  }
}

void AquariumManager::TakeStoredList() {
  std::shared_ptr<UserFishInfoListData> stored = StatusManager::UserFishInfoListData();
  if (!stored) {
    // An unreadable record must not keep the home screen from opening.
    logging::Error("aquarium: the owned-fish record can't be read; starting from the defaults");
    stored = std::make_shared<UserFishInfoListData>();
  }
  m_CacheUserFishInfoListData = stored;
}

// Runs on each start and adds just the defaults the player lacks, so a second run with the same
// table adds nothing.
void AquariumManager::AddDefaultFish() {
  DateTime now = TimeCenter::Instance().Now();
  std::vector<UserFishInfo>& list = m_CacheUserFishInfoListData->m_List;
  bool added = false;
  for (int fishId : m_FishIdDefaultList) {
    bool owned =
        std::any_of(list.begin(), list.end(), [&](const UserFishInfo& f) { return f.m_FishId == fishId; });
    if (owned) continue;
    const NewFishConfig* row = GetFishConfig(fishId);
    if (!row) {
      logging::Error("aquarium: default fish {} has no table row; skipped", fishId);
      continue;
    }
    UserFishInfo fish;
    // The id is drawn against the list as it stands, including defaults pushed earlier in this
    // loop, so two new fish can't share one.
    fish.m_Id = CreateInfoId(list);
    fish.m_FishId = row->m_Id;
    // All three clocks start at the same moment, so neither hunger nor rewards are counted for
    // time before the fish existed.
    fish.m_BuyTime = fish.m_LastRewardTime = fish.m_LastUpdateFeedValueTime = now;
    fish.m_FeedValue = kFullFeed;
    list.push_back(fish);
    added = true;
  }
  if (added) m_CacheUserFishInfoListData->UpdateSelf();
}

// Returns null in two cases and leaves no node behind in either: a missing row or drawing is found
// before the node is made, and a failed build destroys it again.
FishModel* AquariumManager::LoadFishModel(Node& content, int itemID, bool isInMask, bool unlock,
                                          float rateScale, bool isShowAnim) {
  const FishConfig* row = FishConfig::GetConfigByItemID(itemID);
  std::string_view drawing = row ? FishModel::DrawingOf(row->AssetName) : std::string_view();
  if (drawing.empty()) {
    logging::Error("aquarium: fish item {} has no model", itemID);
    return nullptr;
  }
  Node& node = content.AddChild(row->AssetName);
  FishModel& model = node.Add<FishModel>();
  if (!model.Build(drawing)) {
    logging::Error("aquarium: the model of fish item {} can't be built", itemID);
    node.Destroy();
    return nullptr;
  }
  node.SetActive(true);
  // Position and size take the same factor, so the layout keeps its proportions: at a rateScale of
  // 0.5 an offset of 40 becomes 20 and the fish is half as large.
  node.localPosition = row->Pos * rateScale;
  node.SetEulerAngles(kListFishAngles);
  node.localScale = glm::vec3(row->Scale * rateScale);
  // The model's material inputs: the list's mask, and the grey of a fish not
  // yet unlocked, which also tints the drawing.
  EffectMaterial& material = node.Add<EffectMaterial>();
  material.floats["_Stencil"] = isInMask ? 1.f : 0.f;
  material.floats["_Toggle"] = unlock ? 0.f : 1.f;
  glm::vec4 color = unlock ? glm::vec4(1.f) : kLockedColor;
  material.vectors["_Color"] = color;
  model.SetTint(color);
  // Being unlocked is a condition too, so a locked fish stays still even when the caller asks for
  // animation.
  bool swim = isShowAnim && unlock;
  model.SetSpeed(swim ? kListSwimSpeed : 0.f);
  model.SetEnabled(swim);
  return &model;
}

void AquariumManager::DestroyFish(Node& content) {
  // The pointers are gathered first so that the loop doesn't walk the child container while
  // Destroy may be changing it.
  std::vector<Node*> children;
  for (const auto& child : content.Children()) children.push_back(child.get());
  for (Node* child : children) child->Destroy();
}

// The pointer leads into the table's vector: use it at once or look it up again after a reload. An
// unknown id gives null.
const NewFishConfig* AquariumManager::GetFishConfig(int id) const {
  auto it = m_FishConfigDict.find(id);
  return it == m_FishConfigDict.end() ? nullptr : &m_FishConfigList[it->second];
}

const NewBgConfig* AquariumManager::GetBgConfig(int id) const {
  auto it = m_BgConfigDict.find(id);
  return it == m_BgConfigDict.end() ? nullptr : &m_BgConfigList[it->second];
}

// Reaching the unlock level isn't enough, it must be passed: with an unlock level of 10 the
// background is locked at level 10 and open at 11. An id without a row counts as not locked.
bool AquariumManager::IsBgLock(int id) const {
  const NewBgConfig* row = GetBgConfig(id);
  return row && row->m_UnlockLevel >= StatusManager::CurrentLevel();
}

// True for a background that is open by the rule of IsBgLock and hasn't yet been recorded by
// AddShowedUnlockBg.
bool AquariumManager::IsNewUnlockBg(const NewBgConfig& bgConfig) const {
  if (bgConfig.m_UnlockLevel >= StatusManager::CurrentLevel()) return false;
  std::vector<int32_t> shown = StatusManager::UnlockBgShowedList();
  return std::find(shown.begin(), shown.end(), bgConfig.m_Id) == shown.end();
}

std::vector<int> AquariumManager::GetNewUnlockBGList() const {
  std::vector<int> out;
  for (const NewBgConfig& row : m_BgConfigList)
    if (IsNewUnlockBg(row)) out.push_back(row.m_Id);
  return out;
}

// Recording a background twice changes nothing and sends no event; the first time, the list is
// stored before the event, so listeners that read it see the new entry.
void AquariumManager::AddShowedUnlockBg(const NewBgConfig& bgConfig) {
  std::vector<int32_t> shown = StatusManager::UnlockBgShowedList();
  if (std::find(shown.begin(), shown.end(), bgConfig.m_Id) != shown.end()) return;
  shown.push_back(bgConfig.m_Id);
  StatusManager::SetUnlockBgShowedList(shown);
  EventManager::Instance().TriggerEvent(events::UpdateBgUnlockRedPoint);
}

const NewBgConfig* AquariumManager::GetNewUnlockBgConfig(int level) const {
  // The added 1 matches IsBgLock: a row with unlock level 10 is returned for level 11, the first
  // at which it is open. If several rows fit, the first in the table wins.
  for (const NewBgConfig& row : m_BgConfigList)
    if (row.m_UnlockLevel + 1 == level) return &row;
  return nullptr;
}

// The pointer leads into the live list, so changes reach the shared record. Adding a fish may move
// the records, so don't keep it across that.
UserFishInfo* AquariumManager::GetUserFishInfo(int id) {
  for (UserFishInfo& f : m_CacheUserFishInfoListData->m_List)
    if (f.m_Id == id) return &f;
  return nullptr;
}

void AquariumManager::SetUserFishInfoListData(std::shared_ptr<UserFishInfoListData> data) {
  // Null is ignored, which keeps the pointer set; GetUserFishInfoListData dereferences it without
  // a test.
  if (data) m_CacheUserFishInfoListData = std::move(data);
}

// These strings are also lookup keys: TryGetPropType passes them to FromName, so changing one
// changes which prop it finds. A value outside the enum gives an empty name.
std::string_view AquariumManager::RewardTypeName(FishRewardType type) {
  switch (type) {
    case FishRewardType::Diamond:
      return "Diamond";
    case FishRewardType::Hint:
      return "Hint";
    case FishRewardType::Frozen:
      return "Frozen";
    case FishRewardType::Shuffle:
      return "Shuffle";
    case FishRewardType::BombCard:
      return "BombCard";
    case FishRewardType::AddTime:
      return "AddTime";
    case FishRewardType::LightningCard:
      return "LightningCard";
  }
  return {};
}

bool AquariumManager::TryGetPropType(FishRewardType rewardType, PropType& propType) {
  propType = PropType::None;
  std::string_view name = RewardTypeName(rewardType);
  if (name.empty() || !FromName(name, propType)) {
    // Set again because FromName receives the caller's variable; on failure it is None whatever
    // was written, which callers that ignore the result depend on.
    propType = PropType::None;
    return false;
  }
  return true;
}

// Draws until the number is unused in the list, so it ends only while the range still has a free
// id.
int AquariumManager::CreateInfoId(const std::vector<UserFishInfo>& list) {
  while (true) {
    int n = Random::Shared().Range(kMinInfoId, kMaxInfoId);
    bool taken = std::any_of(list.begin(), list.end(), [&](const UserFishInfo& f) { return f.m_Id == n; });
    if (!taken) return n;
  }
}

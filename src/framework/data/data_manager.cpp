/*
 * Serves level texts from the packed files, the product catalogue and prop prices from tables in
 * code, and the in-level record from the player's preferences. The catalogue and the price list
 * are each built on first use and then shared by later callers. Level reading depends on the
 * start-up having set the group reader and on StatusManager for the highest level; the tables need
 * neither.
 */
#include "framework/data/data_manager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/resources.h"
#include "framework/data/player_prefs_util.h"
#include "framework/data/props_diamond.h"
#include "framework/data/status_manager.h"

namespace {
constexpr int kReleaseOnlyGroup = 2;
constexpr const char* kRelease = "Levels/Release/level_{}";
constexpr const char* kReleaseA = "Levels/Release_A/level_{}";

// What a bundle grants besides coins, in this order.
constexpr PropType kBundleProps[] = {PropType::BombCard, PropType::LightningCard, PropType::AddTime,
                                     PropType::Hint,     PropType::Frozen,        PropType::Shuffle};

// A plain-data form of a product, so the table can be a compile-time constant; MakeEntry expands
// it into the full record. The rows fill the fields by position, so a field moved here must move
// in each row too.
struct Row {
  const char* key;
  const char* name;
  const char* showName;
  const char* note;
  float price;
  int coins;
  int eachProp;      // 0: coins only
  int unlimitedMin;  // 0: none
  const char* itemType;
  const char* payType;
  int consumeType;
  const char* hotType;
};

// The order of the rows is the order GetIapTemplates hands out.
constexpr Row kCatalogue[] = {
    {"lbr_noad_4", "NoAd1", "Remove ADS", "去广告礼包1", 3.99f, 0, 0, 0, "RemoveAD", "Shop", 1, "None"},
    {"lbr_noadcoin_4", "NoAd2", "ADS Bundle", "去广告礼包2 送300金币", 3.99f, 300, 0, 0, "RemoveAD", "Shop",
     1, "DoublePack"},
    {"lbr_bundle_2", "GiftPack4", "Beginner Bundle", "礼包", 1.99f, 300, 1, 0, "GiftPack", "Shop", 0,
     "LimitedOffer"},
    {"lbr_bundle_5", "GiftPack5", "Medium Bundle", "礼包", 4.99f, 500, 2, 0, "GiftPack", "Shop", 0, "None"},
    {"lbr_bundle_10", "GiftPack1", "Extra Bundle", "礼包", 9.99f, 1000, 5, 360, "GiftPack", "Shop", 0,
     "MostPopular"},
    {"lbr_bundle_20", "GiftPack2", "Pro Bundle", "礼包", 19.99f, 2500, 12, 720, "GiftPack", "Shop", 0,
     "None"},
    {"lbr_bundle_40", "GiftPack3", "Ultra Bundle", "礼包", 39.99f, 6500, 24, 1440, "GiftPack", "Shop", 0,
     "BestPrice"},
    {"ad_coin", "AdToCoin100", "", "激励视频获取金币100", 0.f, 100, 0, 0, "Coin", "RewardAD", -1, "None"},
    {"lbr_diamond_2", "Coin200", "", "200金币", 1.99f, 200, 0, 0, "Coin", "Shop", 0, "None"},
    {"lbr_diamond_8", "Coin1000", "", "1000金币", 7.99f, 1000, 0, 0, "Coin", "Shop", 0, "None"},
    {"lbr_diamond_15", "Coin2000", "", "2000金币", 14.99f, 2000, 0, 0, "Coin", "Shop", 0, "None"},
    {"lbr_diamond_30", "Coin5000", "", "5000金币", 29.99f, 5000, 0, 0, "Coin", "Shop", 0, "None"},
    {"lbr_diamond_55", "Coin10000", "", "10000金币", 54.99f, 10000, 0, 0, "Coin", "Shop", 0, "None"},
    {"lbr_diamond_100", "Coin20000", "", "20000金币", 99.99f, 20000, 0, 0, "Coin", "Shop", 0, "None"},
};

// itemID and itemNum run in parallel: the same index names a reward and its amount. For
// "lbr_bundle_10" that makes eight pairs: 1000 coins, five of each of the six props, and 360
// unlimited minutes.
std::shared_ptr<IapTemplate> MakeEntry(const Row& row) {
  auto t = std::make_shared<IapTemplate>();
  // The rewarded-ad offer has no store product.
  t->productId = row.consumeType == -1 ? "" : row.key;
  t->name = row.name;
  t->show_name = row.showName;
  t->note = row.note;
  t->price = row.price;
  // The coin pair is added even when the amount is 0, so index 0 is the coin entry in every
  // product.
  t->itemID.push_back(static_cast<int>(PropType::Diamond));
  t->itemNum.push_back(row.coins);
  if (row.eachProp > 0)
    for (PropType p : kBundleProps) {
      t->itemID.push_back(static_cast<int>(p));
      t->itemNum.push_back(row.eachProp);
    }
  if (row.unlimitedMin > 0) {
    t->itemID.push_back(static_cast<int>(PropType::LifePowerUnConsumeTime));
    t->itemNum.push_back(row.unlimitedMin);
  }
  t->itemType = row.itemType;
  t->payType = row.payType;
  t->consumeType = row.consumeType;
  t->hotType = row.hotType;
  return t;
}

std::optional<DataManager::LevelText> Load(const char* pattern, int id) {
  std::string path = fmt::format(fmt::runtime(pattern), id);
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) return std::nullopt;
  return DataManager::LevelText{id, path, std::move(*text)};
}
}  // namespace

std::optional<DataManager::LevelText> DataManager::LoadReleaseLevelText(int id) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp doesn't allow. With
  // a highest level of 120, id 500 reads level 120 and id -3 reads level 0.
  int a = std::clamp(id, 0, std::max(0, StatusManager::MaxLevel()));
  // Calling an empty std::function would throw as well, but without telling which step was missed.
  if (!failGroup) throw std::logic_error("a level was read before the player group was installed");
  if (failGroup() != kReleaseOnlyGroup) {
    // A miss in this set isn't final: it is logged and the read goes on to the Release set with
    // the same clamped id.
    if (auto file = Load(kReleaseA, a)) return file;
    logging::Info("A Level Not Exist == Level_{}", a);
  }
  std::optional<LevelText> file = Load(kRelease, a);
  if (!file) logging::Error("level {} is missing: no file {}", a, fmt::format(fmt::runtime(kRelease), a));
  return file;
}

const DataManager::IapTemplates& DataManager::GetIapTemplates() {
  // The static's initializer runs once, even with several threads calling. The entries are shared
  // pointers, so a change made through one is seen by every later reader.
  static const IapTemplates catalogue = [] {
    IapTemplates out;
    for (const Row& row : kCatalogue) out.emplace_back(row.key, MakeEntry(row));
    return out;
  }();
  return catalogue;
}

std::shared_ptr<IapTemplate> DataManager::FindByProductId(const std::string& productId) {
  // The rewarded-ad offer's empty id must not match an empty request.
  if (productId.empty()) return nullptr;
  for (const auto& [key, entry] : GetIapTemplates())
    if (entry->productId == productId) return entry;
  return nullptr;
}

double DataManager::GetPrice(const std::string& productId) {
  std::shared_ptr<IapTemplate> entry = FindByProductId(productId);
  // DecimalPrice goes through the shortest text of the float, so 3.99f comes out as the double
  // 3.99. A plain widening would carry the float's error along.
  return entry ? entry->DecimalPrice() : 0.0;
}

const std::vector<std::pair<PropType, int>>& DataManager::DiamondToPropInfo() {
  using P = PropsDiamond;
  static const std::vector<std::pair<PropType, int>> prices = {
      {PropType::BombCard, P::BombCard},
      {PropType::HintCard, P::HintCard},
      {PropType::GoldFishCard, P::GoldFishCard},
      {PropType::LightningCard, P::LightningCard},
      {PropType::SwapCard, P::SwapCard},
      {PropType::AddTime, P::AddTime},
      {PropType::Bomb, P::Bomb},
      {PropType::Hint, P::Hint},
      {PropType::Shuffle, P::Shuffle},
      {PropType::HighLight, P::HighLight},
      {PropType::Frozen, P::Froze},
  };
  return prices;
}

// A type without a row gives 0, so callers must not take 0 as leave to hand the prop out free.
int DataManager::PropPrice(PropType type) {
  for (const auto& [prop, price] : DiamondToPropInfo())
    if (prop == type) return price;
  return 0;
}

// The default record is built on each call and passed as the fallback. Reading, writing and
// LevelManager::ResetLevelTempData must use the same key.
std::shared_ptr<LevelTempData> DataManager::TempData() {
  return PlayerPrefsUtil::Get(LevelTempData::kKey, std::make_shared<LevelTempData>());
}

void DataManager::SetTempData(const LevelTempData& data) { PlayerPrefsUtil::Set(LevelTempData::kKey, data); }

#pragma once
// The game's string-keyed, synchronous event bus. Listeners run in
// registration order inside the raising call; a listener is identified by its
// owner and a key (the method it runs), so that an equal one removes it. A
// listener whose owner has been destroyed is skipped.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "framework/core/event_names.h"
#include "framework/data/prop_type.h"

// Logs that a listener of `name` read a payload as `wanted` where the sender
// sent `sent` (an error line, which the driver's stats count).
void ReportWrongPayload(std::string_view name, const std::type_info& wanted, const std::type_info& sent);

struct EventInfo {
  std::string Name;
  std::any Value;
  std::vector<std::any> ValueList;

  // The single payload as T, or null when it is empty. A payload of another
  // type, or a list where one value was expected, is logged as an error.
  template <class T>
  const T* Get() const {
    if (!Value.has_value()) {
      if (!ValueList.empty()) ReportWrongPayload(Name, typeid(T), typeid(std::vector<std::any>));
      return nullptr;
    }
    const T* v = std::any_cast<T>(&Value);
    if (!v) ReportWrongPayload(Name, typeid(T), Value.type());
    return v;
  }
  // Slot i of the list as T, or null when the slot is missing or empty (a
  // trailing slot may be left out). Another type in the slot, or one value
  // where a list was expected, is logged as an error.
  template <class T>
  const T* At(size_t i) const {
    if (i >= ValueList.size()) {
      if (ValueList.empty() && Value.has_value()) ReportWrongPayload(Name, typeid(T), Value.type());
      return nullptr;
    }
    if (!ValueList[i].has_value()) return nullptr;
    const T* v = std::any_cast<T>(&ValueList[i]);
    if (!v) ReportWrongPayload(Name, typeid(T), ValueList[i].type());
    return v;
  }
};

using EventCallback = std::function<void(const EventInfo&)>;

class EventManager {
 public:
  using Key = const void*;

  EventManager() = default;
  static EventManager& Instance();
  static bool CheckInstance();

  // `owner` may be null for listeners that live as long as the process.
  void RegisterEvent(std::string_view name, const Tracked* owner, Key key, EventCallback callback);
  // Takes out the last listener equal to (owner, key).
  void RemoveEvent(std::string_view name, const Tracked* owner, Key key);
  // Takes out every listener of this owner, under every name.
  void RemoveAll(const Tracked* owner);
  void RemoveAllEvent() { m_EventDict.clear(); }

  void TriggerEvent(std::string_view name, std::any value = {});
  void TriggerEvent(std::string_view name, std::vector<std::any> values);

  bool HasListeners(std::string_view name) const { return m_EventDict.contains(std::string(name)); }

 private:
  struct Listener {
    const void* owner;
    std::shared_ptr<detail::Liveness> liveness;
    Key key;
    EventCallback fn;
  };
  void Raise(std::string_view name, const EventInfo& info);

  std::unordered_map<std::string, std::vector<Listener>> m_EventDict;
};

// The payload records of the bus. Fields start false, 0 or empty; the sender
// fills them after construction.
struct GEvent_AddDiamond {
  bool UseAni = false;
  bool UseIconAni = false;
};
struct GEvent_RefreshLifePower {
  bool UseAni = false;
};
struct GEvent_UpdateGameLevel {
  bool UseAni = false;
};
struct GEvent_UpdateGameProp {
  std::vector<PropType> PropTypeList;
  bool UseAni = false;
};
struct GEvent_UpdatePlayerLevel {
  bool UseAni = false;
};
struct GEvent_IAP_Product {
  bool Success = false;
  std::string ProductId;
  // The store's name for this purchase: goods are granted once for each.
  std::string TransactionId;
};
struct GEvent_OpenHomeScene {
  enum class From { PanelQuit = 0, PanelFail = 1, PanelSuccess = 2, Loading = 3 };
  From CurFrom = From::PanelQuit;
  bool ShowAd = false;
  bool ShowEnterDialog = false;
};
struct GEvent_ReviveGame {
  bool IsNoTarget = false;
  bool CanShuffle = false;
  bool CanRewardFirstPlayAndPassGame = false;
  bool Free = false;
};
struct GEvent_HitDiamond {
  bool UpdateText = false;
};
struct GEvent_UnlockMapArea {
  int MapAreaID = 0;
};
struct GEvent_UpdateFishBank {
  bool UseAni = false;
};

// Payloads of the shared vocabulary that no event carries: nothing builds
// them, and they stay for the features that would.
struct GEvent_AddCoins {
  bool UseAni = false;
};
struct GEvent_AddSpecialCoins {
  bool UseAni = false;
};
struct GEvent_IAP_Event_Purchase_Success {
  std::string Id;
};
struct GEvent_IAP_Event_Purchase_Fail {
  std::string Id;
  std::string Reason;
};
struct GEvent_LevelItemClick {
  int CurIndex = 0;
};
struct GEvent_UnlockCollectItem {
  int CollectID = 0;
};
struct Gevent_Unlock_NewDecoration {
  int DecorationID = 0;
};
struct GEvent_AdDemo_Log {
  std::string logStr;
};
struct GEvent_IAP_Subscription {};
struct GEvent_Ad_Game_IDFA_End {};
struct GEvent_Ad_Interstitial_Loaded {};
struct GEvent_Ad_Mrec_Loaded {};
struct GEvent_Ad_Native_Loaded {};
struct GEvent_Ad_Rewarded_Video_Loaded {};

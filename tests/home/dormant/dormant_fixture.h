#pragma once
// The switched-off features' tests: the live features' fixture, with taps
// and the catalogue's rows by kind.
#include <memory>
#include <string_view>

#include "framework/data/data_manager.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_manager.h"
#include "home/live_fixture.h"
#include "home/store_purchase.h"

struct DormantFixture : LiveFixture {
  std::vector<std::string> purchases;

  void SetUp() override {
    LiveFixture::SetUp();
    StorePurchaseHooks::Get().initiate = [this](std::string_view id, std::string_view) {
      purchases.emplace_back(id);
    };
  }
  void TearDown() override {
    StorePurchaseHooks::Get() = {};
    for (UIBase* d : UIManager::Instance().OpenDialogs()) UIManager::Instance().CloseUI(d);
    Run(1.f);
    LiveFixture::TearDown();
  }
  void Tap(ButtonTouchEffect& b) {
    b.GetButton().onClick();
    Frames(2);
  }
  // The catalogue's n-th row of this item type ("Coin", "GiftPack").
  static std::shared_ptr<IapTemplate> Row(std::string_view type, int n = 0) {
    for (const auto& [name, row] : DataManager::GetIapTemplates())
      if (row->itemType == type && !row->productId.empty() && n-- == 0) return row;
    return nullptr;
  }
};

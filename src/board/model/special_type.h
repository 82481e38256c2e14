#pragma once
// The kind of every board cell, and the kinds of a level's goals. Every rule
// asks the predicates of SpecialTypeManager instead of testing numbers, so the
// groups below are the one place where kinds are sorted.
#include <cstdint>
#include <optional>
#include <string_view>

enum class SpecialType : int32_t {
  None = 0,
  Target = 1,
  AutoClearTarget = 2,
  Fishpond = 3,
  Multilayer = 4,
  MoveTarget = 5,
  Infection = 6,
  TurnOverTarget = 7,
  NormalValue = 8,
  Pillar = 9,
  InPondFish = 10,
  Bomb = 100,
  Hint = 101,
  GoldFish = 103,
  Swap = 104,
  Lightning = 105,
  AddTime = 106,
};

struct SpecialTypeManager {
  static bool IsCard(SpecialType t) { return t != SpecialType::Pillar; }
  static bool IsProp(SpecialType t) { return IsSingleProp(t) || t == SpecialType::GoldFish; }
  static bool IsSingleProp(SpecialType t) { return IsSingleClickProp(t) || IsSingleSelectProp(t); }
  static bool IsSingleClickProp(SpecialType t) {
    return t == SpecialType::Bomb || t == SpecialType::Hint || t == SpecialType::AddTime;
  }
  static bool IsSingleSelectProp(SpecialType t) {
    return t == SpecialType::Swap || t == SpecialType::Lightning;
  }
  static bool IsTypePairProp(SpecialType t) { return t == SpecialType::GoldFish; }
  static bool IsPairCard(SpecialType t) { return IsValuePairCard(t) || IsTypePairCard(t); }
  static bool IsValuePairCard(SpecialType t) {
    return t == SpecialType::None || t == SpecialType::Multilayer || t == SpecialType::TurnOverTarget;
  }
  static bool IsTypePairCard(SpecialType t) { return IsTypePairTarget(t) || t == SpecialType::GoldFish; }
  static bool IsTypePairTarget(SpecialType t) {
    return t == SpecialType::Target || t == SpecialType::MoveTarget;
  }
  static bool IsSingleTarget(SpecialType t) { return t == SpecialType::AutoClearTarget; }
  static bool IsGroupTarget(SpecialType t) {
    return t == SpecialType::Fishpond || t == SpecialType::InPondFish;
  }
  static bool IsUnableToSelectCard(SpecialType t) {
    return t == SpecialType::AutoClearTarget || t == SpecialType::Fishpond || t == SpecialType::InPondFish;
  }
  static bool IsSwapCardTarget(SpecialType t) { return IsValuePairCard(t) || IsProp(t); }
  static bool IsLightningCardTarget(SpecialType t) {
    return t != SpecialType::AutoClearTarget && t != SpecialType::Fishpond && t != SpecialType::Pillar &&
           t != SpecialType::InPondFish;
  }
};

// The member's name, as the driver and the tools print it; numbers outside the
// enumeration print as their value.
std::string_view SpecialTypeName(SpecialType t);
std::optional<SpecialType> SpecialTypeFromName(std::string_view name);

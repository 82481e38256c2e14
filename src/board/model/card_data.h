#pragma once
// A tile: a cell with a face, the picture of a flower or season, the turned-
// over flag, the face stack of a multilayer tile and the water-drop mark. The
// pair rule CheckCanPair lives here too.
#include <memory>
#include <vector>

#include "board/model/cell_data.h"

// Faces: 1 to 34 ordinary, 35 a flower, 36 a season; 0 = none yet.
inline constexpr int kFlowerFace = 35;
inline constexpr int kSeasonFace = 36;
inline constexpr int kMultilayerLayers = 3;

class CardData : public CellData {
 public:
  explicit CardData(Vector3Int pos) : CellData(pos) {}
  CardData(SpecialType specialType, Vector3Int pos, int value);
  CardData(SpecialType specialType, int value = 0, int iconValue = 0);

  CardData* AsCard() override { return this; }
  void SetSpecialType(SpecialType specialType) override;

  int Value() const { return m_Value; }
  int IconValue() const { return m_IconValue; }
  bool IsTurnOver() const { return m_IsTurnOver; }
  int ValueCount() const { return m_ValueCount; }
  bool HasStack() const { return m_HasStack; }
  const std::vector<int>& MultiValueList() const { return m_MultiValueList; }
  bool HasWaterDrop() const { return m_HasWaterDrop; }

  bool SetValue(int value);
  std::shared_ptr<CardData> ShowMultiValue();
  bool TryRemoveMultiValue(int value);
  // Puts a face that left the stack back at `index` and counts its layer again.
  void RestoreMultiValue(int value, size_t index);
  bool RemoveValueCount() { return --m_ValueCount <= 0; }
  bool AddValueCount() { return m_ValueCount++ <= 0; }
  std::vector<int> GetValueList();
  void SetDefault() {
    m_Value = 0;
    m_SpecialType = SpecialType::None;
  }
  void SetIconValue(int icon) { m_IconValue = icon; }
  void SetIsTurnOver(bool on) { m_IsTurnOver = on; }
  void SetHasWaterDrop(bool on) { m_HasWaterDrop = on; }
  void SetSwitchCardData(SpecialType specialType, int value, int icon, bool turnOver, bool waterDrop);
  void Set(const CardData& other);
  std::shared_ptr<CardData> Clone() const;
  // The faces in the order they will show: the current face when above 0,
  // then the stack. Leaves the tile as it is.
  std::vector<int> ShownFaces() const;

  bool IsFlower() const { return m_Value == kFlowerFace; }
  bool IsSeason() const { return m_Value == kSeasonFace; }
  bool IsCommon() const { return m_Value >= 1 && m_Value <= 34; }
  bool IsLineOrCircle() const { return m_Value >= 1 && m_Value <= 27 && m_Value % 3 != 0; }

  bool HasOneHighCard() const;
  std::vector<Vector3Int> GetBottomList(int findIndex) const;

  static bool CheckCanPair(const CardData* a, const CardData* b);

 private:
  int m_Value = 0;
  int m_IconValue = 0;
  bool m_IsTurnOver = false;
  int m_ValueCount = 0;
  bool m_HasStack = false;  // the stack is null for every kind but Multilayer
  std::vector<int> m_MultiValueList;
  bool m_HasWaterDrop = false;
};

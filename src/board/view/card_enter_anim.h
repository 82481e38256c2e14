#pragma once
// Deals the tile views onto their seats: each starts high above at twice its
// size and drops in; tiles that rest on nothing start on a schedule, every
// other tile once each tile under it has released it. The completion runs
// once, when every remaining tile has landed and settled. Lives on the board.
#include <chrono>
#include <functional>
#include <vector>

#include "board/model/insertion_map.h"
#include "board/model/level_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Card;

class CardEnterAnim : public Component {
 public:
  float moveInsertDuration1 = 0.5f;
  float moveInsertDuration2 = 0.04f;
  float moveDuration = 0.2f;
  float scaleValue = 2.f;
  float scaleDuration = 0.2f;
  float punchDuration = 0.3f;
  float elasticity = 1.f;
  int vibrato = 1;
  glm::vec2 m_PunchPos{0.f, 20.f};
  // Plays the deal-in sound; gives a stop for it, or none when silent.
  std::function<std::function<void()>()> playSound;
  // Lifts the level's bars over the falling tiles (true) and lets them down
  // again once the last tile has landed (false).
  std::function<void(bool over)> holdBars;

  void LoadLevel(LevelData* levelData) { m_LevelData = levelData; }
  void Play(std::function<void()> callBack);
  bool Running() const { return m_Running; }
  int Landed() const { return CompleteCardsCount1; }
  int Settled() const { return CompleteCardsCount2; }

 private:
  void InitCardData();
  void PlayAnim(Ref<Card> card, int run);
  void PlayOthertCardAnim(Card* card, float insertDuration, int run);
  bool CheckComplete(int count) const;
  void SetCardLayer(Card& card, int layer);
  void RemoveCanvas(Card& card);

  std::vector<Card*> BottomCards;
  // Kept in the order the seats were listed, never by address, so that a
  // seed fixes which tile a release starts first and what it draws.
  InsertionMap<Card*, std::vector<Card*>> BottomSupportMap;
  int CompleteCardsCount1 = 0;
  int CompleteCardsCount2 = 0;
  // The tiles this run deals: those that remain and have a view.
  int m_Dealt = 0;
  int m_Run = 0;
  bool m_Running = false;
  LevelData* m_LevelData = nullptr;
  std::function<void()> m_Done;
  std::function<void()> m_StopSound;
  std::chrono::steady_clock::time_point m_Started;
};

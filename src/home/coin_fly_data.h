#pragma once
// Open data of the coin-fly dialog: how many coins arrive and the world
// point they start from. Openers grant the coins through the ledger first.
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/node.h"
#include "framework/ui/ui_data.h"

class CoinFlyData : public IUIData {
 public:
  CoinFlyData(int num, glm::vec3 position) : Num(num), Position(position) {}
  CoinFlyData(int num, glm::vec3 position, std::function<void()> complete)
      : Num(num), Position(position), m_CompleteAction(std::move(complete)) {}

  int Num = 0;
  glm::vec3 Position{0.f};
  // How far below the home counter's place the dialog's counter stands
  // (canvas units): a level keeps its goals and clock there.
  float CounterDrop = 0.f;
  // The panel the coins leave from (world units): they spread out inside it.
  std::optional<Rect> Within;
  // Kept with the record; the dialog's close callbacks are what callers use.
  std::function<void()> m_CompleteAction;
};

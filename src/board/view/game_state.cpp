/*
 * Turns a play state into its name; a value outside the enum also gives "Start".
 */
#include "board/view/game_state.h"

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::Start:
      return "Start";
    case GameState::GameOver:
      return "GameOver";
    case GameState::Lock:
      return "Lock";
    case GameState::Shuffle:
      return "Shuffle";
  }
  return "Start";
}

#pragma once
// The play state of the running level as the board and the power-up bar
// read it: play accepted, the run over, input blocked, the board re-dealing.
enum class GameState { Start = 0, GameOver = 1, Lock = 2, Shuffle = 3 };

const char* GameStateName(GameState state);

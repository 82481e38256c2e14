/*
 * Fetches a level's text, has it read and checked, and hands out the level only if no fault turned
 * up.
 */
#include "board/model/level_loader.h"

#include "engine/core/log.h"
#include "framework/data/data_manager.h"

namespace level_loader {

std::optional<GameLevel> LoadPlayable(int id, std::vector<LevelFault>* faults) {
  std::vector<LevelFault> found;
  std::optional<DataManager::LevelText> file = DataManager::LoadReleaseLevelText(id);
  std::optional<GameLevel> level;
  if (!file) {
    // The loader has said which file is missing.
    found.push_back({"level " + std::to_string(id), "", "no level file"});
  } else {
    level = LevelValidator::Read(file->text, file->path, found);
    for (const LevelFault& f : found) logging::Error("level {} refused: {}", id, f.Text());
  }
  if (faults) faults->insert(faults->end(), found.begin(), found.end());
  // Both tests are needed, since the validator returns a level it could parse even when its checks
  // found faults. Only `found` counts, so faults already in the caller's list don't refuse this
  // level.
  if (!level || !found.empty()) return std::nullopt;
  level->id = file->id;
  return level;
}

}  // namespace level_loader

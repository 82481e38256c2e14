#pragma once
// The one check of level files, shared by the loader, the tools and CI. Each
// fault names the file, the member and what is wrong, so a bad level is
// refused with a reason instead of freezing or corrupting a board.
#include <string>
#include <string_view>
#include <vector>

#include "board/model/game_level.h"

struct LevelFault {
  std::string file;
  std::string member;  // empty when the fault concerns the whole file
  std::string fault;

  // "file: member: fault", one line.
  std::string Text() const;
};

class LevelValidator {
 public:
  // Reads and checks a level text; an unreadable text gives one fault.
  static std::vector<LevelFault> CheckText(std::string_view text, std::string_view file);
  static std::vector<LevelFault> Check(const GameLevel& level, std::string_view file);
  // Members of a level text that no level record has, each with the name
  // it may be a slip for. The game reads past them; `check` names them.
  static std::vector<LevelFault> UnknownMembers(std::string_view text, std::string_view file);
  // Reads a record the way the loader does, giving the faults as well.
  static std::optional<GameLevel> Read(std::string_view text, std::string_view file,
                                       std::vector<LevelFault>& faults);
};

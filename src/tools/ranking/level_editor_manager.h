#pragma once
// The window's renumbering control: an offset typed into its field and a
// button that shifts the level numbers of its folder by that much. The
// generator panel owns one for its folder of levels; the command line's
// renumber does the same without a window.
#include <filesystem>

#include "tools/base/tool_kit.h"
#include "tools/ranking/level_renamer.h"

namespace tools {

class LevelEditorManager : public Component {
 public:
  Ref<Button> SeleceFolderBtn;
  Ref<InputField> StartLevelIdInput;
  // What the last run did, or why it did nothing.
  Ref<Text> ResultText;
  LevelRenamer renamer;

  // Builds the control, its button bound, working on `folder`.
  static LevelEditorManager& Build(Node& parent, const std::filesystem::path& folder, float x, float y);
  // Shifts the folder by the typed offset; empty or 0 does nothing.
  void RenameLevelNameOfFolder();
};

}  // namespace tools

#pragma once
// The generator panel of the tools' window: a button for each generator
// version and run, the settings, the progress of the running jobs and the
// last preview drawn; it opens the hand editor and the ranking tool. It owns
// the generator tool for the scene's lifetime.
#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "tools/base/tool_kit.h"
#include "tools/base/tool_options.h"
#include "tools/generator/level_test3.h"

namespace tools {

class LevelTest3Panel : public Component {
 public:
  std::array<Ref<Button>, 10> VButtons;  // 1 to 9 used
  Ref<Button> GenerateButton, RankButton, CreateImageButton, StopButton;
  Ref<Node> ExploreCell;
  Ref<Image> PreviewImage;
  Ref<Text> ProgressText;
  Ref<InputField> CreateCount, FixedCount, MinCount, MaxCount, TypeCount;
  Ref<Toggle> Fixed, AddPropsSize, RemoveAllLevelFile, RemoveAllPreviewFile;

  static LevelTest3Panel& Build(Node& parent, const ToolOptions& options);
  LevelTest3& Tool() { return *m_Tool; }
  // Starts a job; every click starts a new one.
  void Start(std::unique_ptr<ToolRun> run);
  int Running() const { return m_Running; }

  void OnStart() override;

 private:
  Routine Drive(std::shared_ptr<ToolRun> run);
  // Takes the settings from the panel; false, with a message, when a number
  // field holds something else (nothing changes then).
  bool ReadSettings();
  void ShowLastPreview();
  std::unique_ptr<LevelTest3> m_Tool;
  int m_Running = 0;
};

}  // namespace tools

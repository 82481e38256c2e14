#pragma once
// The shared shape of the generator versions: attempt after attempt until
// the wanted number of levels is produced or the stop flag is seen, with a
// short pause after every n-th attempt so that the window keeps drawing.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>

#include "tools/base/create_level_ui_base.h"
#include "tools/base/tool_run.h"

namespace tools {

inline constexpr float kAttemptPause = 0.1f;

class AttemptRun : public ToolRun {
 public:
  // `attempt` makes one try and gives whether it produced a level.
  AttemptRun(CreateLevelUIBase& tool, std::string name, int waitEvery,
             std::function<bool(int produced)> attempt)
      : m_Tool(tool),
        m_Name(std::move(name)),
        m_WaitEvery(waitEvery),
        m_Attempt(std::move(attempt)),
        m_RefusedBefore(tool.RefusedLevels()) {}

  bool Step() override {
    m_Wait = 0.f;
    if (m_Produced >= m_Tool.settings.CreateCount || m_Tool.settings.StopLoop) {
      m_Stopped = m_Produced < m_Tool.settings.CreateCount;
      if (OnEnd) std::exchange(OnEnd, nullptr)();
      return false;
    }
    if (m_Attempt(m_Produced)) ++m_Produced;
    ++m_Attempts;
    if (m_WaitEvery > 0 && m_Attempts % m_WaitEvery == 0) m_Wait = kAttemptPause;
    return true;
  }
  float Wait() const override { return m_Wait; }
  bool PausesOnlyPace() const override { return true; }
  bool Stopped() const override { return m_Stopped; }
  std::string Progress() const override {
    std::string line = fmt::format("{}: {}/{} levels, {} attempts", m_Name, m_Produced,
                                   m_Tool.settings.CreateCount, m_Attempts);
    if (int refused = Refused(); refused > 0) line += fmt::format(", {} refused by the level check", refused);
    return line;
  }
  int Produced() const { return m_Produced; }
  // Levels made in this run that the level check refused, so not written.
  int Refused() const { return m_Tool.RefusedLevels() - m_RefusedBefore; }
  std::function<void()> OnEnd;  // once, when the run finishes

 private:
  CreateLevelUIBase& m_Tool;
  std::string m_Name;
  int m_WaitEvery;
  std::function<bool(int)> m_Attempt;
  int m_RefusedBefore;
  int m_Produced = 0;
  int m_Attempts = 0;
  float m_Wait = 0.f;
  bool m_Stopped = false;
};

}  // namespace tools

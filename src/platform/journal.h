#pragma once
// The one record of what the game asked of its outside services. Every
// stand-in writes each call here as {time, port, call, name?, params?}; sounds
// come in with port "audio". The driver's "journal" command reads what came
// since its last read. On disk the journal is a bounded file among the
// stand-ins' own files; nothing leaves the machine.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace platform {

class Journal {
 public:
  static Journal& Get();

  void Write(std::string_view port, std::string_view call, std::string_view name = {},
             std::optional<json::Object> params = std::nullopt);
  // Entries since the last call, in order.
  json::Array TakeUnread();
  // Every entry kept in memory this run (tests look here).
  const std::vector<json::Value>& All() const { return m_All; }
  void Clear();
  // Installs the driver's "journal" provider.
  void Register();
  // What the audio engine's listener hook should call for each sound.
  std::function<void(std::string_view)> AudioListener();

 private:
  void Append(const json::Value& entry);
  std::vector<json::Value> m_All;
  size_t m_Read = 0;
};

}  // namespace platform

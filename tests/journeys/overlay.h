#pragma once
// A folder of files of our own for the game's --overlay: level files that
// shadow the shipped ones, or a settings file. The folder goes with the
// object.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace journey {

class Overlay {
 public:
  // With these level files of the "Release" set, by level number.
  explicit Overlay(const std::map<int, std::string>& levels = {}) {
    char pattern[] = "/tmp/lumbrel-overlay-XXXXXX";
    m_Dir = mkdtemp(pattern);
    for (const auto& [id, text] : levels) WriteLevel(id, text);
  }
  ~Overlay() { std::filesystem::remove_all(m_Dir); }
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;

  void WriteLevel(int id, const std::string& text, const std::string& set = "Release") const {
    std::filesystem::create_directories(m_Dir / "Levels" / set);
    Write(std::filesystem::path("Levels") / set / ("level_" + std::to_string(id) + ".txt"), text);
  }
  // A file at this place in the folder.
  void Write(const std::filesystem::path& place, const std::string& text) const {
    std::ofstream(m_Dir / place) << text;
  }
  std::string Path() const { return m_Dir.string(); }

 private:
  std::filesystem::path m_Dir;
};

}  // namespace journey

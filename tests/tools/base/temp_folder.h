#pragma once
// A folder of its own for one test, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/base/tool_files.h"

namespace tools {

class TempFolder {
 public:
  TempFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    m_Path = std::filesystem::temp_directory_path() /
             (std::string("lumbrel-tools-") + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
  }
  ~TempFolder() { std::filesystem::remove_all(m_Path); }
  const std::filesystem::path& Path() const { return m_Path; }
  std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }
  void Write(const std::string& name, const std::string& text) const { WriteTextAtomic(m_Path / name, text); }

 private:
  std::filesystem::path m_Path;
};

}  // namespace tools

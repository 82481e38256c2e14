#pragma once
// A folder of its own for one test, removed afterwards.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "tools/base/tool_files.h"

namespace tools {

class TempFolder {
 public:
  TempFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // Named for the test, and unique, so that runs side by side never share it.
    std::string pattern = (std::filesystem::temp_directory_path() /
                           (std::string("lumbrel-tools-") + info->test_suite_name() + "-" + info->name()))
                              .string() +
                          "-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    m_Path = pattern;
  }
  ~TempFolder() { std::filesystem::remove_all(m_Path); }
  const std::filesystem::path& Path() const { return m_Path; }
  std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }
  void Write(const std::string& name, const std::string& text) const { WriteTextAtomic(m_Path / name, text); }

 private:
  std::filesystem::path m_Path;
};

}  // namespace tools

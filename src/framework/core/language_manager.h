#pragma once
// The text lookup in front of the game's English texts. It picks a language
// and keeps a table of key to text; the game ships no rows, so every lookup
// gives back its key.
#include <map>
#include <optional>
#include <string>

#include "framework/core/singleton.h"

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Other };

class LanguageManager : public Singleton<LanguageManager> {
 public:
  SystemLanguage Language = SystemLanguage::English;

  // No key gives no text; a key in the table its text with escapes such as
  // "\n" resolved; any other key itself.
  std::optional<std::string> GetText(const std::optional<std::string>& key) const;
  std::string GetText(const std::string& key) const { return *GetText(std::optional<std::string>(key)); }

 protected:
  void OnInit() override;

 private:
  std::map<std::string, std::string> m_TextDic;
};

namespace InternationalizationDefine {
inline constexpr const char* VideoLoadFail = "Sorry, a video isn't available at this time.";
// The store's page for apps followed by the app's identifier.
std::string PlayStore();
}  // namespace InternationalizationDefine

#pragma once
// The text lookup in front of the game's English texts. It picks a language
// and keeps a table of key to text; the game ships no rows, so every lookup
// gives back its key.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Other };

// One row of texts: its key and one column per language, read from a line
// split at "|" (the key, then the columns in this order).
struct LanguageTemplate {
  std::string id, en, ru, sp, fr, it, ko, du, ja, pt, In, ge, th, tr, he, vi, cn;

  void ReadData(std::string_view line);
  // The column shown for a language: Chinese for the Chinese languages,
  // English for the rest, English again where a column is empty, and the key
  // where English is empty too.
  const std::string& TextFor(SystemLanguage language) const;
};

// A text with its column per language, and an empty holder of text keys:
// records of the text vocabulary that nothing in the game reads.
struct LanguageData {
  std::string ID, LanguageID, En, Zh, Ru, Sp, Fr, It, Ko, Du, Ja, Pt, In, Ge, Th, Tr, He, Vi, DataVersion;
};
struct GLanguageKey {};

class LanguageManager : public Singleton<LanguageManager> {
 public:
  SystemLanguage Language = SystemLanguage::English;

  // No key gives no text; a key in the table its text with escapes such as
  // "\n" resolved; any other key itself.
  std::optional<std::string> GetText(const std::optional<std::string>& key) const;
  std::string GetText(const std::string& key) const { return *GetText(std::optional<std::string>(key)); }
  // The rows the table is filled from; the game ships none.
  static std::vector<LanguageTemplate>& Rows();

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

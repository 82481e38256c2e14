#include "framework/core/language_manager.h"

#include "framework/core/game_config.h"

namespace {
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    char next = text[++i];
    out += next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
  }
  return out;
}
}  // namespace

void LanguageManager::OnInit() {
  // The desktop reports English; the test configuration asks for English too.
  Language = SystemLanguage::English;
  m_TextDic.clear();
}

std::optional<std::string> LanguageManager::GetText(const std::optional<std::string>& key) const {
  if (!key) return std::nullopt;
  auto it = m_TextDic.find(*key);
  return it == m_TextDic.end() ? *key : Unescape(it->second);
}

std::string InternationalizationDefine::PlayStore() {
  return BuildSettings::Get().StoreAppsUrl + BuildSettings::Get().AppId;
}

#include "framework/core/language_manager.h"

#include <algorithm>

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

void LanguageTemplate::ReadData(std::string_view line) {
  std::string* fields[] = {&id, &en, &ru, &sp, &fr, &it, &ko, &du, &ja,
                           &pt, &In, &ge, &th, &tr, &he, &vi, &cn};
  size_t from = 0;
  for (std::string* field : fields) {
    if (from > line.size()) break;
    size_t bar = std::min(line.find('|', from), line.size());
    *field = std::string(line.substr(from, bar - from));
    from = bar + 1;
  }
}

const std::string& LanguageTemplate::TextFor(SystemLanguage language) const {
  bool chinese = language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
                 language == SystemLanguage::ChineseTraditional;
  if (chinese && !cn.empty()) return cn;
  return en.empty() ? id : en;
}

std::vector<LanguageTemplate>& LanguageManager::Rows() {
  static std::vector<LanguageTemplate> rows;
  return rows;
}

void LanguageManager::OnInit() {
  // The desktop reports English; the test configuration asks for English too.
  Language = SystemLanguage::English;
  m_TextDic.clear();
  for (const LanguageTemplate& row : Rows()) m_TextDic[row.id] = row.TextFor(Language);
}

std::optional<std::string> LanguageManager::GetText(const std::optional<std::string>& key) const {
  if (!key) return std::nullopt;
  auto it = m_TextDic.find(*key);
  return it == m_TextDic.end() ? *key : Unescape(it->second);
}

std::string InternationalizationDefine::PlayStore() {
  return BuildSettings::Get().StoreAppsUrl + BuildSettings::Get().AppId;
}

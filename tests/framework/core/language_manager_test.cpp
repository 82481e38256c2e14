/*
 * Checks that text lookups hand back their key when no row matches, and that rows parsed from
 * bar-separated lines feed the lookup. The shared manager is destroyed before Rows changes, so the
 * next Instance() is built with the new ones.
 */
#include "framework/core/language_manager.h"

#include <gtest/gtest.h>

TEST(LanguageManager, LookupsGiveBackTheirKeysWithoutRows) {
  LanguageManager& texts = LanguageManager::Instance();
  const std::string tutorial = "Match any tile that has at least one unblocked side.";
  EXPECT_EQ(texts.GetText(tutorial), tutorial);
  EXPECT_EQ(texts.GetText(std::string("<color=#ee7009>Shuffle</color> will reset all tiles.")),
            "<color=#ee7009>Shuffle</color> will reset all tiles.");
  EXPECT_EQ(texts.GetText(std::string()), "");
  EXPECT_FALSE(texts.GetText(std::optional<std::string>()));
}

TEST(LanguageManager, RowsAreReadFromBarSeparatedLinesAndFallBackToEnglish) {
  LanguageTemplate row;
  // The Chinese text is column 17: three filled, 13 empty, then it.
  row.ReadData("Hello|Hi\\nthere|Privet" + std::string(14, '|') + "你好");  // 13 empty columns
  EXPECT_EQ(row.id, "Hello");
  EXPECT_EQ(row.ru, "Privet");
  EXPECT_EQ(row.cn, "你好");
  EXPECT_EQ(row.TextFor(SystemLanguage::ChineseSimplified), "你好");
  EXPECT_EQ(row.TextFor(SystemLanguage::Other), "Hi\\nthere");
  LanguageTemplate bare;
  bare.ReadData("Key only");
  EXPECT_EQ(bare.TextFor(SystemLanguage::Chinese), "Key only") << "no English: the key itself";

  LanguageManager::Instance().Destroy();
  LanguageManager::Rows() = {row};
  EXPECT_EQ(LanguageManager::Instance().GetText(std::string("Hello")), "Hi\nthere") << "escapes resolved";
  // Later lookups expect no rows, so both the instance and its rows are removed.
  LanguageManager::Instance().Destroy();
  LanguageManager::Rows().clear();
}

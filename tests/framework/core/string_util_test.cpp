/*
 * Checks the text helpers: display width and clipping, the digit check, counting and searching by
 * character, and the pattern functions. The cases pin the edges: empty input, limits met exactly
 * or below zero, and a part that runs past the end. Text outside ASCII is included because widths
 * and indexes must not be byte counts.
 */
#include "framework/core/string_util.h"

#include <gtest/gtest.h>

TEST(StringUtil, DisplayWidthCountsNonAsciiAndQuestionMarksTwice) {
  // a?b is 1 + 2 + 1 = 4; 鱼 counts 2 although it takes three bytes in UTF-8.
  struct Case {
    const char* text;
    int width;
  } cases[] = {{"", 0}, {"abc", 3}, {"a?b", 4}, {"鱼", 2}, {"a鱼b", 4}, {"é", 2}};
  for (const Case& c : cases) EXPECT_EQ(StringUtil::StringLength(c.text), c.width) << c.text;
}

TEST(StringUtil, ClipKeepsTheCharacterThatReachesTheLimit) {
  // Widths are added until the sum reaches the limit: for 金鱼水草 and 3 that is 2, then 4, so two
  // characters stay.
  struct Case {
    const char* text;
    int limit;
    const char* clipped;
  } cases[] = {
      {"hello", 5, "hello"},       // fits exactly: no ellipsis
      {"hello", 9, "hello"},       // well within
      {"hello", 3, "hel..."},      // cut where the sum reaches the limit
      {"金鱼水草", 3, "金鱼..."},  // the second character passes 3 and stays
      {"金鱼", 4, "金鱼"},         // exactly as wide as the limit
      {"abc", 0, "a..."},          // a limit of 0 keeps the first character
      {"abc", -2, "a..."},        {"", 3, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringUtil::ClipString(c.text, c.limit), c.clipped) << c.text << " / " << c.limit;
}

TEST(StringUtil, NumberIdAcceptsOnlyNonEmptyDigits) {
  for (const char* yes : {"0", "7", "0012", "1234567890"}) EXPECT_TRUE(StringUtil::IsNumberID(yes)) << yes;
  for (const char* no : {"", "12a", "-3", "1 2", "١٢", " 12"}) EXPECT_FALSE(StringUtil::IsNumberID(no)) << no;
}

TEST(StringUtil, CountsAndIndexesWalkCharacters) {
  // In aaaa, aa starts at 0, 1 and 2.
  EXPECT_EQ(StringUtil::GetStrCount("aaaa", "aa"), 3) << "overlapping occurrences count";
  EXPECT_EQ(StringUtil::GetStrCount("a,b,c", ","), 2);
  EXPECT_EQ(StringUtil::GetStrCount("abc", "x"), 0);
  EXPECT_EQ(StringUtil::GetStrCount("abc", ""), 0);
  EXPECT_EQ(StringUtil::GetLastIndexOf("a.b.c", "."), 3);
  EXPECT_EQ(StringUtil::GetLastIndexOf("金鱼.png", "."), 2) << "an index in characters, not bytes";
  EXPECT_EQ(StringUtil::GetLastIndexOf("abc", "x"), -1);
}

TEST(StringUtil, PatternsFilterReplaceAndMask) {
  EXPECT_FALSE(StringUtil::QuickValidate("a", ""));
  // A match anywhere in the text is enough.
  EXPECT_TRUE(StringUtil::QuickValidate("b+", "abba"));
  EXPECT_EQ(StringUtil::FiltrationString("[0-9]+", "a12b3"), "123");
  EXPECT_EQ(StringUtil::FiltrationString("", "a12"), "未知");
  EXPECT_EQ(StringUtil::FiltrationString("[0-9]", ""), "未知");
  EXPECT_EQ(StringUtil::ReplaceString("a1b22", "[0-9]+", "#"), "a#b#");
  // The part is the 4 characters from index 3, 1234. Its text is then masked wherever it occurs,
  // so abab with the part ab is masked twice.
  EXPECT_EQ(StringUtil::GetRepleseStr("13812345678", 3, 4, "*"), "138****5678");
  EXPECT_EQ(StringUtil::GetRepleseStr("abab", 0, 2, "*"), "****") << "every occurrence of the part";
  EXPECT_EQ(StringUtil::GetRepleseStr("abc", 2, 5, "*"), "abc") << "a part past the end masks nothing";
  EXPECT_EQ(StringUtil::ByteToString({' ', 'h', 'i', '\n'}), "hi");
  EXPECT_EQ(StringUtil::ByteToString({' ', '\t'}), "");
}

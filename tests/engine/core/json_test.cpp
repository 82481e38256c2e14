/*
 * Writes records to JSON text and reads them back, checking the exact text, the defaults and the
 * inputs that are refused. A record names its fields once in Describe, and both Write and Read go
 * through that one list. Read gives either a whole record or nothing, while the last cases work
 * mostly on json::Value, which parses and dumps text without a record type.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct Inner {
  int Count = 0;
  void Describe(json::Fields& f) { f("Count", Count); }
};

struct Record {
  int Coins = 3;
  float Ratio = 0.f;
  std::string Name = "a";
  std::vector<int> List;
  std::optional<std::vector<int>> Maybe;
  std::map<int, int> Props;
  Inner Nested;
  DateTime When;
  // The order of these calls is the order of members in the written text.
  void Describe(json::Fields& f) {
    f("Coins", Coins);
    f("Ratio", Ratio);
    f("Name", Name);
    f("List", List);
    f("Maybe", Maybe);
    f("Props", Props);
    f("Nested", Nested);
    f("When", When);
  }
};

TEST(Json, WritesMembersInDeclarationOrderAndFloatsWithAPoint) {
  Record r;
  r.Props[2] = 5;
  EXPECT_EQ(
      json::Write(r),
      R"({"Coins":3,"Ratio":0.0,"Name":"a","List":[],"Maybe":null,"Props":{"2":5},"Nested":{"Count":0},)"
      R"("When":"0001-01-01T00:00:00"})");
}

TEST(Json, MissingMembersKeepDefaultsAndWrongTypesGiveNoRecord) {
  auto r = json::Read<Record>(R"({"Coins":7,"X":1})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Coins, 7);
  EXPECT_EQ(r->Name, "a");
  EXPECT_FALSE(json::Read<Record>(R"({"Coins":"seven"})"));
  // A wrong type inside a nested record fails the whole read too, not just that member.
  EXPECT_FALSE(json::Read<Record>(R"({"Nested":{"Count":[1]}})"));
  EXPECT_FALSE(json::Read<Record>("{not json"));
  EXPECT_FALSE(json::Read<Record>("[1,2]"));
}

TEST(Json, NullDiffersFromAnEmptyList) {
  auto a = json::Read<Record>(R"({"Maybe":null})");
  auto b = json::Read<Record>(R"({"Maybe":[]})");
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(a->Maybe.has_value());
  ASSERT_TRUE(b->Maybe.has_value());
  EXPECT_TRUE(b->Maybe->empty());
}

TEST(Json, FloatsRoundTripBitForBit) {
  // 16777217 does not fit a float's 24-bit mantissa and is held as 16777216. The check compares
  // bits, so the text must carry enough digits to name each float exactly.
  for (float f : {0.1f, 1.f / 3.f, -123.456f, 3.4e38f, 1e-7f, 16777217.f}) {
    Record r;
    r.Ratio = f;
    auto back = json::Read<Record>(json::Write(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(std::memcmp(&back->Ratio, &f, sizeof f), 0) << json::Write(r);
  }
}

TEST(Json, DatesRoundTripFromYearOne) {
  for (DateTime d : {DateTime{}, DateTime::FromCivil(2025, 1, 5, 12),
                     DateTime{DateTime::FromCivil(9999, 12, 31).ticks + 1234567},
                     DateTime::FromCivil(2024, 2, 29, 23, 59, 59)}) {
    auto parsed = DateTime::ParseIso(d.ToIso());
    ASSERT_TRUE(parsed) << d.ToIso();
    EXPECT_EQ(parsed->ticks, d.ticks);
  }
  EXPECT_EQ(DateTime::ParseIso("2025-01-06T12:00:00Z")->ToUnixSeconds(), 1736164800.0);
  // The offset is taken off: 14:00 at +02:00 is 12:00 UTC, the same instant as above.
  EXPECT_EQ(DateTime::ParseIso("2025-01-06T14:00:00+02:00")->ToUnixSeconds(), 1736164800.0);
  EXPECT_EQ(DateTime::FromCivil(2025, 1, 5).DayOfWeek(), 0);
  EXPECT_FALSE(DateTime::ParseIso("2025-13-01"));
}

TEST(Json, OmitDefaultsWritesOnlyWhatDiffers) {
  Record r;
  // Default means the initial value in Record, not zero: Name is left out at "a", and Coins would
  // be at 3.
  r.Coins = 9;
  EXPECT_EQ(json::Write(r, {.omitDefaults = true}), R"({"Coins":9})");
}

}  // namespace

// A text nested past the bound is unreadable, however it nests; brackets in
// strings don't count, and what records really nest still reads.
TEST(Json, DeepNestingIsUnreadableNotACrash) {
  auto nest = [](int depth, char open, char close, std::string_view inner = "0") {
    return std::string(static_cast<size_t>(depth), open) + std::string(inner) +
           std::string(static_cast<size_t>(depth), close);
  };
  // nest repeats one character, but each object level needs a key as well, so this text gets its
  // own loop.
  std::string objects;
  for (int i = 0; i < 50000; ++i) objects += R"({"a":)";
  objects += "0" + std::string(50000, '}');
  struct Case {
    std::string text;
    bool readable;
  };
  // 32 and 33 levels pin the bound from both sides. In the last case an escaped quote must not end
  // the string, or the braces after it would count as nesting.
  const Case cases[] = {
      {nest(50000, '[', ']'), false},
      {objects, false},
      {nest(50000, '[', ']', ""), false},  // cut short as well
      {std::string(50000, '['), false},
      {nest(33, '[', ']'), false},
      {nest(32, '[', ']'), true},
      {"[\"" + std::string(50000, '[') + "\"]", true},
      {"[\"\\\"" + std::string(50000, '{') + "\"]", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string error;
    EXPECT_EQ(json::Value::Parse(c.text, &error).has_value(), c.readable) << error;
  }
  std::string error;
  EXPECT_FALSE(json::Read<Record>(R"({"Nested":)" + nest(50000, '[', ']') + "}", &error));
  EXPECT_NE(error.find("deep"), std::string::npos) << error;
}

// What is written is valid UTF-8 whatever the string held: bad bytes become
// U+FFFD and the text reads back; good sequences pass unchanged.
TEST(Json, WritesValidUtf8FromAnyBytes) {
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    std::string in;
    std::string out;
  };
  // One replacement for each rejected byte: F4 90 80 80, past U+10FFFF, gives four. The literal
  // after \xFF is split because b is a hex digit and would join the escape.
  const Case cases[] = {
      {"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x90\x9F", "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x90\x9F"},
      {"a\xFF"
       "b",
       "a" + replacement + "b"},
      {"\x80", replacement},
      {"\xC3", replacement},                                      // cut short
      {"\xC0\xAF", replacement + replacement},                    // overlong
      {"\xED\xA0\x80", replacement + replacement + replacement},  // a surrogate
      {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    std::string text = json::Value(c.in).Dump();
    EXPECT_EQ(text, "\"" + c.out + "\"");
    auto back = json::Value::Parse(text);
    ASSERT_TRUE(back) << "the written text reads back";
    EXPECT_EQ(*back->AsString(), c.out);
  }
}

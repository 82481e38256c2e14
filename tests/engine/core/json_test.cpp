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
  EXPECT_EQ(DateTime::ParseIso("2025-01-06T14:00:00+02:00")->ToUnixSeconds(), 1736164800.0);
  EXPECT_EQ(DateTime::FromCivil(2025, 1, 5).DayOfWeek(), 0);
  EXPECT_FALSE(DateTime::ParseIso("2025-13-01"));
}

TEST(Json, OmitDefaultsWritesOnlyWhatDiffers) {
  Record r;
  r.Coins = 9;
  EXPECT_EQ(json::Write(r, {.omitDefaults = true}), R"({"Coins":9})");
}

}  // namespace

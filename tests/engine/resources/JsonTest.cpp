/*
 * Exercises the JSON reader and writer with small structs whose fields are listed through macros.
 * Each test sends a struct through ToText, FromText or FromTextInto and compares the text, the
 * fields or the error. FromText yields a new record whose member initialisers stand in for absent
 * keys, while FromTextInto works on a record the caller already holds. The structs live in a
 * namespace of their own, so the macros are used outside engine::json as well.
 */
#include "engine/resources/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace sample {

// Neither value is 0, so a field that was zeroed instead of keeping its default would equal
// neither Run nor Idle.
enum class Phase { Run = 1, Idle = 2 };

struct Item {
  int count = 0;     // how many
  std::string name;  // label
};
// C++ cannot list a struct's members by itself, so a field left out here would be neither written
// nor read.
ENGINE_JSON_FIELDS(Item, count, name)

struct Record {
  std::string zeta = "z";         // written first although it sorts last
  std::int64_t money = 0;         // beyond 32 bits
  Phase phase = Phase::Idle;      // an enum, as an integer
  float speed = 0.1f;             // a float, written in its shortest form
  double score = 0;               // a double
  bool flag = false;              // a boolean
  std::vector<int> counts;        // a list of numbers
  Item item;                      // a nested record
  std::vector<Item> items;        // a list of records
  std::vector<std::string> tags;  // a list of texts
};
ENGINE_JSON_FIELDS(Record, zeta, money, phase, speed, score, flag, counts, item, items, tags)

struct Base {
  int maxGrade = 0;  // first base field
  int grade = 0;     // second base field
};
ENGINE_JSON_FIELDS(Base, maxGrade, grade)

struct Middle : Base {
  bool isActive = false;  // the middle record's own field
};
// Names the direct base ahead of the struct's own fields, so that Base's two fields are handled
// first.
ENGINE_JSON_FIELDS_DERIVED(Middle, Base, isActive)

struct Leaf : Middle {};  // no fields of its own
// The list may be empty. Leaf then takes all its fields through Middle, which in turn takes two
// from Base.
ENGINE_JSON_FIELDS_DERIVED(Leaf, Middle)

struct Wide {
  // Each default equals the number in its name, so a dropped or swapped field shows up in the
  // written text.
  int f01 = 1, f02 = 2, f03 = 3, f04 = 4, f05 = 5, f06 = 6, f07 = 7, f08 = 8, f09 = 9, f10 = 10,
      f11 = 11, f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19,
      f20 = 20, f21 = 21, f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28,
      f29 = 29, f30 = 30, f31 = 31, f32 = 32, f33 = 33, f34 = 34, f35 = 35, f36 = 36, f37 = 37,
      f38 = 38, f39 = 39, f40 = 40, f41 = 41, f42 = 42, f43 = 43, f44 = 44, f45 = 45;  // many
};
ENGINE_JSON_FIELDS(Wide, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15,
                   f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31,
                   f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43, f44, f45)

struct Reals {
  double d = 0;  // a double to round-trip
  float f = 0;   // a float to round-trip
};
ENGINE_JSON_FIELDS(Reals, d, f)

}  // namespace sample

namespace engine::json {
namespace {

using sample::Record;

TEST(JsonTest, WritesFieldsInDeclarationOrder) {
  Record r;
  // Cut to 32 bits this would come out as 705032704.
  r.money = 5'000'000'000;
  r.phase = sample::Phase::Run;
  r.score = 2.5;
  r.flag = true;
  r.counts = {1, 2};
  r.item = {3, "a\"b"};
  r.items = {{1, "x"}, {2, "y"}};
  r.tags = {"t"};
  // Comparing the whole text also pins down the lack of spaces, the escaped quote in the name and
  // the float: 0.1f widened to a double would print as 0.10000000149011612.
  EXPECT_EQ(ToText(r),
            R"({"zeta":"z","money":5000000000,"phase":1,"speed":0.1,"score":2.5,"flag":true,)"
            R"("counts":[1,2],"item":{"count":3,"name":"a\"b"},)"
            R"("items":[{"count":1,"name":"x"},{"count":2,"name":"y"}],"tags":["t"]})");
  EXPECT_EQ(FromText<Record>(ToText(r)).items[1].name, "y");
}

TEST(JsonTest, AbsentKeysKeepTheirValues) {
  // The key "unknown" matches no field and is skipped without an error. The nested item has only a
  // name, so its count stays at the default as well.
  const auto fresh = FromText<Record>(R"({"money":7,"item":{"name":"n"},"unknown":[1]})");
  EXPECT_EQ(fresh.money, 7);
  EXPECT_EQ(fresh.zeta, "z");
  EXPECT_EQ(fresh.phase, sample::Phase::Idle);
  EXPECT_FLOAT_EQ(fresh.speed, 0.1f);
  EXPECT_EQ(fresh.item.name, "n");
  EXPECT_EQ(fresh.item.count, 0);

  Record existing;
  // These values differ from the defaults "z" and the empty list, so a reader that reset the
  // record before filling it would be caught.
  existing.zeta = "kept";
  existing.counts = {9};
  FromTextInto(R"({"flag":true,"phase":1})", existing);
  EXPECT_EQ(existing.zeta, "kept");
  EXPECT_EQ(existing.counts, std::vector<int>{9});
  EXPECT_TRUE(existing.flag);
  EXPECT_EQ(existing.phase, sample::Phase::Run);
}

// Null is let through only for lists and nested records here; for a number, a boolean or a text it
// is an error, as the table of wrong types further down shows.
TEST(JsonTest, NullListsAndNestedRecordsKeepTheirValuesAsIfAbsent) {
  Record existing;
  existing.counts = {9};
  existing.item = {3, "kept"};
  existing.items = {{1, "x"}};
  existing.tags = {"t"};
  FromTextInto(R"({"money":7,"counts":null,"item":null,"items":null,"tags":null})", existing);
  EXPECT_EQ(existing.money, 7);
  EXPECT_EQ(existing.counts, std::vector<int>{9});
  EXPECT_EQ(existing.item.name, "kept");
  EXPECT_EQ(existing.item.count, 3);
  // Stops the test here if the list was emptied, because items[0] below would then be out of
  // range.
  ASSERT_EQ(existing.items.size(), 1u);
  EXPECT_EQ(existing.items[0].name, "x");
  EXPECT_EQ(existing.tags, std::vector<std::string>{"t"});
  // Inside a list, null is still an element: a number reads it as NaN.
  const auto reals = FromText<std::vector<double>>("[null, 2.5]");
  ASSERT_EQ(reals.size(), 2u);
  EXPECT_TRUE(std::isnan(reals[0]));
}

TEST(JsonTest, DerivedRecordsWriteBaseFieldsFirst) {
  sample::Leaf leaf;
  leaf.maxGrade = 3;
  leaf.grade = 1;
  leaf.isActive = true;
  EXPECT_EQ(ToText(leaf), R"({"maxGrade":3,"grade":1,"isActive":true})");
  // The keys come in another order than they are written and maxGrade is missing, so reading has
  // to go by key and not by position.
  const auto back = FromText<sample::Leaf>(R"({"isActive":true,"grade":2})");
  EXPECT_EQ(back.grade, 2);
  EXPECT_TRUE(back.isActive);
  EXPECT_EQ(back.maxGrade, 0);
}

TEST(JsonTest, WorksWithPlainAndOrderedJson) {
  Record r;
  r.money = -4;
  // nlohmann::json sorts its keys, so this object would begin with "counts". The order is
  // therefore checked on the ordered one alone.
  const nlohmann::json plain = r;
  const Ordered ordered = r;
  EXPECT_EQ(plain.get<Record>().money, -4);
  EXPECT_EQ(ordered.get<Record>().money, -4);
  EXPECT_EQ(ordered.begin().key(), "zeta");
}

TEST(JsonTest, HandlesManyFields) {
  const std::string text = ToText(sample::Wide{});
  EXPECT_TRUE(text.starts_with(R"({"f01":1,"f02":2,)")) << text;
  EXPECT_TRUE(text.ends_with(R"("f44":44,"f45":45})")) << text;
  // Reads the last of the 45 fields, which would be lost first if the macro stopped short.
  EXPECT_EQ(FromText<sample::Wide>(R"({"f45":-1})").f45, -1);
}

struct BadText {
  const char* text;  // input
  const char* path;  // expected field path in the error, empty for the whole text
};

TEST(JsonTest, WrongTypesAndMalformedTextThrowParseError) {
  // The numbers fail by range or kind: 1.5 is no integer, 1e30 exceeds 64 bits, 3000000000 exceeds
  // the int limit of 2147483647 and 1e39 exceeds the float limit of about 3.4e38. Paths count list
  // elements from 0, so the text "2" in the second item gives items[1].count.
  const BadText cases[] = {
      {R"({"money":"x"})", "money"},
      {R"({"money":1.5})", "money"},
      {R"({"money":1e30})", "money"},
      {R"({"phase":"Run"})", "phase"},
      {R"({"flag":1})", "flag"},
      {R"({"zeta":5})", "zeta"},
      {R"({"speed":1e39})", "speed"},
      {R"({"money":null})", "money"},
      {R"({"flag":null})", "flag"},
      {R"({"zeta":null})", "zeta"},
      {R"({"items":[null]})", "items[0]"},
      {R"({"counts":{}})", "counts"},
      {R"({"counts":[1,3000000000]})", "counts[1]"},
      {R"({"item":3})", "item"},
      {R"({"items":[{"count":1},{"count":"2"}]})", "items[1].count"},
      {R"([1,2])", ""},
      {R"({"money":)", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    Record into;
    // Set anew for each case, so that a change made by one failing text cannot hide behind
    // another.
    into.zeta = "before";
    try {
      FromTextInto(c.text, into);
      // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the test.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ParseError& e) {
      EXPECT_EQ(e.path(), c.path) << c.text << " -> " << e.what();
      EXPECT_FALSE(e.reason().empty());
    }
    EXPECT_EQ(into.zeta, "before") << "left unchanged on error: " << c.text;
  }
}

// Every fault of the text is a ParseError in our words (never a raw library exception, never
// its "[json.exception...]" prefix), and a message quotes at most 80 bytes of the text.
TEST(JsonTest, UnreadableTextIsAParseErrorThatQuotesAnExcerpt) {
  struct Case {
    std::string text;    // the text
    std::string quoted;  // what the message quotes of it
  };
  // The two long texts hold over a million characters. The excerpt starts at the faulty token, not
  // at the start of the text: a quote and 76 letters, or a 1 and 76 zeros, make 77 bytes, and the
  // three dots bring it to 80.
  const Case cases[] = {
      {R"({"score":1e400})", "'1e400'"},  // beyond a double: the library's out_of_range
      {R"({"score":-1e400})", "'-1e400'"},
      {"{\"zeta\":\"" + std::string(1 << 20, 'z'), "'\"" + std::string(76, 'z') + "...'"},
      {"[1" + std::string(1 << 20, '0') + "]", "'1" + std::string(76, '0') + "...'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quoted);
    try {
      FromText<Record>(c.text);
      ADD_FAILURE() << "no error";
    } catch (const ParseError& e) {
      const std::string what = e.what();
      EXPECT_TRUE(what.starts_with("malformed JSON text: ")) << what;
      EXPECT_EQ(what.find("json.exception"), std::string::npos) << what;
      EXPECT_NE(what.find(c.quoted), std::string::npos) << what.substr(0, 300);
      // Bounds the whole message, so that a huge input cannot flood a log through its error.
      EXPECT_LT(what.size(), 300u) << what.substr(0, 300);
    }
  }
}

TEST(JsonTest, NumbersRoundTripExactly) {
  // Includes the smallest subnormal, 5e-324, the largest double and negative zero, where a writer
  // with too few digits or a lost sign would show.
  const double doubles[] = {
      0.1, 1.0 / 3.0, -2.5e-300, 5e-324, std::numeric_limits<double>::max(), 123456789.123456789,
      -0.0};
  const float floats[] = {0.1f,
                          1.0f / 3.0f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          16777216.0f,
                          -7.25f};
  for (const double d : doubles) {
    const auto back = FromText<sample::Reals>(ToText(sample::Reals{d, 0}));
    // Compares bits because -0.0 == 0.0 is true, so a plain comparison would miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back.d), std::bit_cast<std::uint64_t>(d)) << d;
  }
  for (const float f : floats) {
    const auto back = FromText<sample::Reals>(ToText(sample::Reals{0, f}));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.f), std::bit_cast<std::uint32_t>(f)) << f;
  }
  Record r;
  // The extremes of 64 bits must never pass through a double, which holds 53 significant bits: the
  // maximum 9223372036854775807 would become 9223372036854775808.
  r.money = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(FromText<Record>(ToText(r)).money, r.money);
  r.money = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(FromText<Record>(ToText(r)).money, r.money);
}

TEST(JsonTest, NonFiniteNumbersDoNotMakeTheRecordUnreadable) {
  const sample::Reals bad{std::numeric_limits<double>::infinity(), std::nanf("")};
  const std::string text = ToText(bad);
  // JSON has no notation for infinity or NaN, so both are written as null. Reading null gives NaN,
  // which means that infinity does not come back as infinity.
  EXPECT_EQ(text, R"({"d":null,"f":null})");
  const auto back = FromText<sample::Reals>(text);
  EXPECT_TRUE(std::isnan(back.d));
  EXPECT_TRUE(std::isnan(back.f));
}

}  // namespace
}  // namespace engine::json

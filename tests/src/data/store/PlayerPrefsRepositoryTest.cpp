/*
 * Drives the repository's static calls against a temporary preference store, checking the stored
 * JSON text, what survives a reopen and which failures throw. Missing or blank text loads as an
 * empty optional, while malformed text raises a parse error.
 */
#include "data/store/PlayerPrefsRepository.h"

#include <gtest/gtest.h>

#include "data/store/Stock.h"
#include "tests/src/support/TempPrefs.h"

namespace {

TEST(PlayerPrefsRepositoryTest, RecordsRoundTripUnderTheirKey) {
  testing_support::TempPrefs prefs;
  EXPECT_FALSE(PlayerPrefsRepository::Load<Store::Stock>("Stock").has_value());
  prefs.store().SetString("Stock", "  ");
  EXPECT_FALSE(PlayerPrefsRepository::Load<Store::Stock>("Stock").has_value());

  // The last argument decides whether the write is flushed; with false the value is readable at
  // once but lost on reopening.
  PlayerPrefsRepository::Set("Stock", Store::Stock{{1, 2}, 3, 4}, false);
  EXPECT_EQ(prefs.store().GetString("Stock"),
            R"({"sources":[1,2],"processing":3,"distributions":4})");
  const auto loaded = PlayerPrefsRepository::Load<Store::Stock>("Stock");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->sources, (std::vector<int>{1, 2}));
  EXPECT_EQ(loaded->distributions, 4);

  prefs.Reopen();  // not flushed: gone
  EXPECT_FALSE(PlayerPrefsRepository::HasKey("Stock"));
  // Flushed this time, so processing is still 5 after the reopen.
  PlayerPrefsRepository::Set("Stock", Store::Stock{{}, 5, 6}, true);
  prefs.Reopen();
  EXPECT_EQ(PlayerPrefsRepository::Load<Store::Stock>("Stock")->processing, 5);

  PlayerPrefsRepository::Delete("Stock");
  EXPECT_FALSE(PlayerPrefsRepository::HasKey("Stock"));
}

TEST(PlayerPrefsRepositoryTest, ErrorsReachTheCaller) {
  {
    // The inner scope ends this store's life before the final checks, which need none to be
    // present.
    testing_support::TempPrefs prefs;
    // Valid JSON with a string where an int belongs; the next case is broken syntax, and both give
    // the same exception type.
    prefs.store().SetString("Stock", R"({"processing":"many"})");
    EXPECT_THROW(PlayerPrefsRepository::Load<Store::Stock>("Stock"), engine::json::ParseError);
    prefs.store().SetString("Stock", "{");
    EXPECT_THROW(PlayerPrefsRepository::Load<Store::Stock>("Stock"), engine::json::ParseError);
  }
  // Without a store (none handed over yet) every call is an invalid operation.
  EXPECT_THROW(PlayerPrefsRepository::LoadText("Stock"), engine::InvalidOperationException);
  EXPECT_THROW(PlayerPrefsRepository::Flush(), engine::InvalidOperationException);
}

}  // namespace

/*
 * Checks how the sound and vibration switches are saved as one JSON text under a preference key
 * and read back. A load replaces both switches: they end up off unless the text can be read and
 * carries the current scheme version. Each test works on the preferences of its own TempPrefs,
 * which has to exist before a ConfigStore loads or saves.
 */
#include "data/store/ConfigStore.h"

#include <gtest/gtest.h>

#include "tests/src/support/TempPrefs.h"

namespace {

using Store::ConfigStore;

TEST(ConfigStoreTest, LoadTakesOnlyTheCurrentScheme) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no key
    bool sound;
    bool vibration;
  };
  const Case cases[] = {
      {"no key", nullptr, false, false},
      {"empty text", "", false, false},
      {"older scheme", R"({"schemeVersion":"0.1","soundEnabled":true,"vibrationEnabled":true})",
       false, false},
      {"current scheme", R"({"schemeVersion":"0.2","soundEnabled":true,"vibrationEnabled":false})",
       true, false},
      {"no scheme", R"({"soundEnabled":true,"vibrationEnabled":true})", false, false},
      {"garbage", "{sound: on", false, false},
      {"wrong type", R"({"schemeVersion":"0.2","soundEnabled":"yes"})", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each case, so a text stored by one case cannot reach the next.
    testing_support::TempPrefs prefs;
    // Null leaves the key absent, which is a different case from an empty text.
    if (c.text) prefs.store().SetString(ConfigStore::PlayerPrefsKey, c.text);
    ConfigStore config;
    config.soundEnabled = !c.sound;  // whatever was there before is replaced
    config.LoadFromPlayerPrefs();
    EXPECT_EQ(config.soundEnabled, c.sound);
    EXPECT_EQ(config.vibrationEnabled, c.vibration);
    EXPECT_EQ(config.schemeVersion, "0.2");
  }
}

TEST(ConfigStoreTest, SaveIsOnDiskAtOnceAndClearForgets) {
  testing_support::TempPrefs prefs;
  ConfigStore config;
  config.LoadFromPlayerPrefs();
  config.soundEnabled = true;
  config.Save();
  // The text is compared exactly, so field order and version are part of the saved format.
  EXPECT_EQ(prefs.store().GetString(ConfigStore::PlayerPrefsKey),
            R"({"schemeVersion":"0.2","soundEnabled":true,"vibrationEnabled":false})");

  prefs.Reopen();  // only what reached the disk survives
  ConfigStore reloaded;
  reloaded.LoadFromPlayerPrefs();
  EXPECT_TRUE(reloaded.soundEnabled);
  EXPECT_FALSE(reloaded.vibrationEnabled);

  // Clear removes the key and also resets the switches of the object itself.
  reloaded.Clear();
  EXPECT_FALSE(prefs.store().HasKey(ConfigStore::PlayerPrefsKey));
  EXPECT_FALSE(reloaded.soundEnabled);
}

}  // namespace

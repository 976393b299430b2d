// The data version: FNV-1a 64 as published, and a digest that changes with any master-data text
// and with the build's version string.
#include "app/DataVersion.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

TEST(DataVersion, Fnv1a64GivesThePublishedValues) {
  EXPECT_EQ(app::DataVersion::Fnv1a64(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(app::DataVersion::Fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(app::DataVersion::Fnv1a64("foobar"), 0x85944171f73967e8ULL);
  // The second argument is the digest so far: hashing "foo" and then "bar" from there must equal
  // hashing "foobar" in one go.
  EXPECT_EQ(app::DataVersion::Fnv1a64("bar", app::DataVersion::Fnv1a64("foo")),
            0x85944171f73967e8ULL)
      << "a digest goes on from where it was";
}

TEST(DataVersion, ChangesWithAnyMasterTextAndWithTheBuildsVersion) {
  const char* source = std::getenv("OILJET_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  // mkdtemp writes the final name over the XXXXXX in place, so it needs this writable string.
  std::string pattern = (fs::temp_directory_path() / "oiljet-dataversion-XXXXXX").string();
  const fs::path root = mkdtemp(pattern.data());
  // Works on a copy, because the test changes a table below.
  fs::copy(fs::path(source) / "resources" / "master", root / "master");
  const engine::Resources resources(root);

  const std::string shipped = app::DataVersion::Of(resources, "0.1");
  // 64 bits at four per hex digit make 16 characters, so leading zeros must be kept.
  EXPECT_EQ(shipped.size(), 16u);
  EXPECT_EQ(shipped.find_first_not_of("0123456789abcdef"), std::string::npos) << shipped;
  EXPECT_EQ(app::DataVersion::Of(resources, "0.1"), shipped);
  EXPECT_NE(app::DataVersion::Of(resources, "0.2"), shipped);

  // The temporary stream closes at the end of this statement, so the space is on disk before the
  // next digest is taken.
  std::ofstream(root / "master" / "constants.json", std::ios::app) << " ";
  EXPECT_NE(app::DataVersion::Of(resources, "0.1"), shipped) << "one more space in a table";
  fs::remove_all(root);
}

}  // namespace

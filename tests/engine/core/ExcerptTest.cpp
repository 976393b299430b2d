#include "engine/core/Excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(ExcerptTest, CutsLongTextsToEightyBytesOnACharacterBoundary) {
  struct Case {
    std::string text;      // given
    std::string expected;  // the excerpt
  };
  const std::string e = "\xC3\xA9";  // é, two bytes
  std::string manyE;
  for (int i = 0; i < 50; ++i)
    manyE += e;
  std::string thirtyEightE;
  for (int i = 0; i < 38; ++i)
    thirtyEightE += e;
  const Case cases[] = {
      {"", ""},
      {"short", "short"},
      {std::string(80, 'a'), std::string(80, 'a')},
      {std::string(81, 'a'), std::string(77, 'a') + "..."},
      {std::string(1 << 20, 'a'), std::string(77, 'a') + "..."},
      // 77 bytes would end inside the 39th é: the excerpt stops after the 38th.
      {manyE, thirtyEightE + "..."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Excerpt(c.text), c.expected) << c.text.substr(0, 90);
  EXPECT_EQ(Excerpt("abcdefghij", 8), "abcde...");
}

}  // namespace
}  // namespace engine

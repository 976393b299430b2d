// The bot's option texts: the four skills, and the crash tests' moments "N:idle" and "N:flight".
#include "tools/bot/BotOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(BotOptions, ParsesTheFourSkillsAndNothingElse) {
  EXPECT_EQ(bot::ParseSkill("perfect"), bot::Skill::Perfect);
  EXPECT_EQ(bot::ParseSkill("great"), bot::Skill::Great);
  EXPECT_EQ(bot::ParseSkill("good"), bot::Skill::Good);
  EXPECT_EQ(bot::ParseSkill("human"), bot::Skill::Human);
  EXPECT_STREQ(bot::SkillName(bot::Skill::Human), "Human");
  // Parsing is case-sensitive: SkillName gives "Great" with a capital, which ParseSkill's
  // lower-case spelling doesn't match, so the two don't round-trip.
  EXPECT_FALSE(bot::ParseSkill("Perfect"));
  EXPECT_FALSE(bot::ParseSkill(""));
  EXPECT_STREQ(bot::SkillName(bot::Skill::Great), "Great");
}

TEST(BotOptions, ParsesAMomentAsStageAndPhase) {
  const auto idle = bot::ParseMoment("2:idle");
  // Stops the test here on a failed parse, since the lines below dereference the result.
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->stage, 2);
  EXPECT_EQ(idle->phase, bot::Moment::Phase::Idle);
  const auto flight = bot::ParseMoment("12:flight");
  ASSERT_TRUE(flight);
  EXPECT_EQ(flight->stage, 12);
  EXPECT_EQ(flight->phase, bot::Moment::Phase::Flight);
  // Stages count from 1, both parts are required, and the whole text must match: "2:idle " fails
  // on its trailing space alone.
  for (const char* bad : {"2", "0:idle", "-1:idle", "x:idle", "2:run", "2:idle ", ":idle", "2:"})
    EXPECT_FALSE(bot::ParseMoment(bad)) << bad;
}

}  // namespace

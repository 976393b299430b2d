// The bot in the real game scene, headless, acting through the pointer only: it clears stage 1
// from a fresh record (start panel, oil chain, goal, first flight's instruction, result panel) and
// reports it in one line; it times the take-off at the judgement its skill aims at; it buys the
// next jetpack grade as soon as the money covers it, and with the jetpack at the stage's top grade
// it spends at a pad; it walks round the bin's can to hand red oil in at the oil changer; it
// gives a stage up on real time when the game stands still.
#include "tools/bot/Bot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/content/support/RunDriver.h"
#include "tests/content/support/SandboxDriver.h"

namespace {

using testing_support::RunDriver;
using testing_support::SandboxDriver;

constexpr float kStageSeconds = 300.0f;  // far more game time than a stage needs

bot::Bot& Install(engine::Scene& scene, bot::Skill skill = bot::Skill::Perfect,
                  std::string report = "") {
  bot::BotOptions options;
  options.stages = 1;
  options.skill = skill;
  options.reportPath = std::move(report);
  options.progressSeconds = 1e9;  // no progress lines
  return scene.Emplace<bot::Bot>(options);
}

TEST(Bot, ClearsStageOneFromAFreshRecordAndReportsItInOneLine) {
  SandboxDriver d(nullptr, false);  // the stage waits at its start panel
  const std::string report = (d.prefs.directory() / "report.jsonl").string();
  bot::Bot& player = Install(d.scene, bot::Skill::Perfect, report);
  ASSERT_TRUE(d.StepUntil([&] { return player.Finished(); }, kStageSeconds));

  ASSERT_EQ(player.Stages().size(), 1u);
  const bot::StageRecord& stage = player.Stages()[0];
  EXPECT_EQ(stage.stage, 1);
  EXPECT_TRUE(stage.cleared);
  ASSERT_EQ(stage.distances.size(), 1u);
  EXPECT_GT(stage.distances[0], 80.0) << "past stage 1's goal line";
  // The first flight ever is taken on its instruction, with the window's opening judgement.
  EXPECT_EQ(stage.judgements, std::vector<std::string>{"Perfect"});
  EXPECT_GT(stage.idleSeconds, 10.0);
  EXPECT_GT(stage.gameSeconds, stage.idleSeconds);
  EXPECT_EQ(stage.moneySpent, 0);
  EXPECT_EQ(stage.moneyEarned, d.store().money);
  EXPECT_EQ(d.store().stageIndex, 1) << "the record moved on to stage 2";

  std::ifstream in(report);
  std::string line, extra;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_FALSE(std::getline(in, extra)) << "one line per stage";
  const auto json = nlohmann::json::parse(line);
  EXPECT_EQ(json["stage"], 1);
  EXPECT_EQ(json["cleared"], true);
  EXPECT_EQ(json["runs"], 1);
  EXPECT_EQ(json["judgements"], nlohmann::json::array({"Perfect"}));
}

class BotSkill : public ::testing::TestWithParam<std::pair<bot::Skill, const char*>> {};

TEST_P(BotSkill, TakesOffWithTheJudgementItAimsAt) {
  // A later flight (the instruction of the first one is behind it) on stage 1, run phase next.
  RunDriver d([](Store::PermanentStore& store) {
    store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 1;
  });
  bot::Bot& player = Install(d.scene(), GetParam().first);
  ASSERT_TRUE(d.StepUntil([&] { return player.Finished(); }, 60.0f));
  ASSERT_EQ(player.Stages().size(), 1u);
  EXPECT_EQ(player.Stages()[0].judgements, std::vector<std::string>{GetParam().second});
  EXPECT_TRUE(player.Stages()[0].cleared) << "even a Good flight passes stage 1's line";
}

INSTANTIATE_TEST_SUITE_P(Skills, BotSkill,
                         ::testing::Values(std::pair{bot::Skill::Perfect, "Perfect"},
                                           std::pair{bot::Skill::Great, "Great"},
                                           std::pair{bot::Skill::Good, "Good"}),
                         [](const auto& info) { return std::string(info.param.second); });

TEST(Bot, GivesAStageUpOnRealTimeWhileTheGameStandsStill) {
  SandboxDriver d(nullptr, false);
  bot::BotOptions options;
  options.progressSeconds = 1e9;
  options.stageGiveUpWallSeconds = 0.0;  // any real time at all is too long
  bot::Bot& player = d.scene.Emplace<bot::Bot>(options);
  d.scene.time().Hold();  // as a card nobody closes holds it
  for (int i = 0; i < 3 && !player.Finished(); ++i)
    d.Frames(1);
  EXPECT_TRUE(player.Finished());
  EXPECT_TRUE(player.GaveUp());
  ASSERT_EQ(player.Stages().size(), 1u);
  EXPECT_FALSE(player.Stages()[0].cleared);
  EXPECT_EQ(player.Stages()[0].gameSeconds, 0.0) << "no game time passed";
  d.scene.time().Release();
}

TEST(Bot, BuysTheNextJetpackGradeAsSoonAsTheMoneyCoversIt) {
  SandboxDriver d([](Store::PermanentStore& store) { store.money = 300; }, false);
  bot::Bot& player = Install(d.scene);
  ASSERT_TRUE(d.StepUntil([&] { return d.store().player.jetpackGrade == 1; }, 30.0f));
  d.Frames(2);
  const bot::StageRecord* stage = player.CurrentStage();
  ASSERT_NE(stage, nullptr);
  ASSERT_EQ(stage->purchases.size(), 1u);
  EXPECT_EQ(stage->purchases[0].item, "jetpack");
  EXPECT_EQ(stage->purchases[0].level, 2);
  EXPECT_EQ(stage->purchases[0].price, 165);
  EXPECT_EQ(stage->moneySpent, 165);
  EXPECT_EQ(d.store().money, 135);
}

TEST(Bot, WithTheJetpackAtTheStagesTopGradeItSpendsAtAPad) {
  // Stage 2 sells the oil jack's next grade for 300 (the changer's waits for stage 3).
  SandboxDriver d(
      [](Store::PermanentStore& store) {
        store.stageIndex = 1;
        store.money = 1000;
        store.player.jetpackGrade = 2;  // the top grade stage 2 sells
      },
      false);
  bot::Bot& player = Install(d.scene);
  ASSERT_TRUE(d.StepUntil(
      [&] { return player.CurrentStage() && !player.CurrentStage()->purchases.empty(); }, 60.0f));
  const bot::Purchase& bought = player.CurrentStage()->purchases[0];
  EXPECT_EQ(bought.item, "oilJack");
  EXPECT_EQ(bought.level, 2);
  EXPECT_EQ(bought.price, 300);
  EXPECT_EQ(d.store().oilJack.grade, 2);
  EXPECT_EQ(player.CurrentStage()->moneySpent, 300);
}

TEST(Bot, WalksRoundTheBinsCanToHandRedOilInAtTheChanger) {
  // The character comes down the field's left side onto the bin with red oil on its back; the
  // changer's intake lies beyond the bin's can, along the can's diagonal, so the way there passes
  // the can at its far corner. Three lanes that used to end swinging about the near corner.
  for (const float lane : {-8.8f, -8.6f, -8.4f}) {
    SCOPED_TRACE(lane);
    SandboxDriver d([](Store::PermanentStore& store) { store.stageIndex = 1; });
    ASSERT_TRUE(d.WalkTo(engine::Vec3(lane, 0.0f, 9.5f)));
    ASSERT_TRUE(d.WalkUntil(
        engine::Vec3(lane, 0.0f, -4.0f), [&] { return d.PlayerPosition().z < 4.3f; }, 5.0f));
    for (int i = 0; i < 4; ++i)
      d.player->PutItem(ItemType::Wheat, nullptr);
    Install(d.scene);
    EXPECT_TRUE(
        d.StepUntil([&] { return d.store().stats.putToOilChangerCountInStage > 0; }, 20.0f));
  }
}

}  // namespace

// The bot in the real game scene, headless, acting through the pointer only: it clears stage 1
// from a fresh record (start panel, oil chain, goal, first flight's instruction, result panel) and
// reports it in one line; it times the take-off at the judgement its skill aims at; it buys the
// next jetpack grade as soon as the money covers it, and with the jetpack at the stage's top grade
// it spends at a pad; it walks round the bin's can to hand red oil in at the oil changer, and round
// the factory shop's open side to hand yellow oil in at the goal tank; with a person's hand it
// still takes off Perfect more often than not; it gives a stage up on real time when the game
// stands still.
#include "tools/bot/Bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "stage/IdleGameController.h"
#include "tests/content/support/RunDriver.h"
#include "tests/content/support/SandboxDriver.h"

namespace {

using testing_support::RunDriver;
using testing_support::SandboxDriver;

constexpr float kStageSeconds = 300.0f;  // far more game time than a stage needs

bot::Bot& Install(engine::Scene& scene, bot::Skill skill = bot::Skill::Perfect,
                  std::string report = "", std::uint64_t seed = 1) {
  bot::BotOptions options;
  options.stages = 1;
  options.skill = skill;
  options.seed = seed;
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

// A person's hand over sixteen later flights of stage 1, one seed each: at least half take off
// Perfect, no runner stands still for more than 3 s before its take-off, and a seed repeats.
TEST(BotHumanSkill, TakesOffPerfectOnAtLeastHalfItsFlightsAndNeverStandsStillLong) {
  auto fly = [](std::uint64_t seed, double& longestStand) {
    RunDriver d([](Store::PermanentStore& store) {
      store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 1;
    });
    bot::Bot& player = Install(d.scene(), bot::Skill::Human, "", seed);
    RunGame::RunGamePlayerController& runner = d.Runner();
    double stand = 0.0;
    longestStand = 0.0;
    EXPECT_TRUE(d.StepUntil(
        [&] {
          const auto state = runner.PlayerState();
          const bool runUp = state == RunGame::RunGamePlayerState::Running ||
                             state == RunGame::RunGamePlayerState::Jumping ||
                             state == RunGame::RunGamePlayerState::Landing1;
          stand = runUp && runner.playerRigidbody->velocity().z < 0.01f ? stand + SandboxDriver::kDt
                                                                        : 0.0;
          longestStand = std::max(longestStand, stand);
          return player.Finished();
        },
        60.0f));
    return player.Stages().empty() ? std::string("none") : player.Stages()[0].judgements.at(0);
  };
  int perfect = 0;
  std::vector<std::string> judgements;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    double longestStand = 0.0;
    judgements.push_back(fly(seed, longestStand));
    perfect += judgements.back() == "Perfect";
    EXPECT_LE(longestStand, 3.0) << "seed " << seed;
  }
  EXPECT_GE(perfect, 8) << testing::PrintToString(judgements);
  EXPECT_LT(perfect, 16) << "a person's hand misses now and then";
  double unused = 0.0;
  EXPECT_EQ(fly(3, unused), judgements[2]) << "the same seed, the same flight";
}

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

TEST(Bot, AtTheTopJetpackGradeItBuysEveryPadGradeOnOfferAndBooksEachAtItsPrice) {
  // Stage 6 with the jetpack at grade 7, the stage's top: the changer's levels 2 and 3, the
  // jack's 2 to 4 and both player levels are on sale, 4300 in all.
  SandboxDriver d(
      [](Store::PermanentStore& store) {
        store.stageIndex = 5;
        store.money = 5000;
        store.player.jetpackGrade = 6;
      },
      false);
  bot::Bot& player = Install(d.scene);
  ASSERT_TRUE(d.StepUntil(
      [&] { return player.CurrentStage() && player.CurrentStage()->purchases.size() >= 7; },
      120.0f));
  std::vector<std::string> bought;
  for (const bot::Purchase& p : player.CurrentStage()->purchases)
    bought.push_back(p.item + " " + std::to_string(p.level) + " " + std::to_string(p.price));
  EXPECT_EQ(bought, (std::vector<std::string>{"oilChanger 2 400", "oilChanger 3 800",
                                              "oilJack 2 300", "oilJack 3 600", "oilJack 4 1000",
                                              "playerShop 2 300", "playerShop 3 900"}));
  EXPECT_EQ(player.CurrentStage()->moneySpent, 4300);
  EXPECT_EQ(d.store().money, 700);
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

TEST(Bot, FromBehindTheFactoryShopByTheHedgeItHandsYellowOilInAtTheGoalTankWithinFiveSeconds) {
  // Stage 8's goal asks for yellow oil; the character stands where the walk from the changer's
  // pile used to end, pressed between the back of the factory shop's kiosk and the right hedge,
  // whose gap is narrower than its body. The way to the tank is round the kiosk's west side.
  SandboxDriver d([](Store::PermanentStore& store) { store.stageIndex = 7; });
  // Up the middle and along past the changer, as the bot came from the changer's pile.
  for (const engine::Vec3 stop :
       {engine::Vec3(0.0f, 0.0f, 3.0f), engine::Vec3(3.3f, 0.0f, 10.5f),
        engine::Vec3(8.1f, 0.0f, 12.1f), engine::Vec3(10.0f, 0.0f, 12.0f)})
    ASSERT_TRUE(d.WalkTo(stop)) << stop.x << ", " << stop.z;
  d.WalkTo(engine::Vec3(10.0f, 0.0f, 9.0f), nullptr, 1.5f);  // as far as the kiosk lets it
  ASSERT_NEAR(d.PlayerPosition().x, 10.0f, 0.2f);
  ASSERT_NEAR(d.PlayerPosition().z, 9.7f, 0.2f);
  for (int i = 0; i < 8; ++i)
    d.player->PutItem(ItemType::Flour, nullptr);
  Install(d.scene);
  const auto charged = [&] {
    const auto& counts = d.store().goal.chargedCounts;
    return counts.size() > 1 ? counts[1] : 0;
  };
  EXPECT_TRUE(d.StepUntil([&] { return charged() > 0; }, 5.0f));
}

TEST(Bot, OnStageOneTheTutorialNeverHoldsTheStickForMoreThanThreeSeconds) {
  SandboxDriver d(nullptr, false);
  bot::Bot& player = Install(d.scene);
  const auto* idle = IdleGameController::Instance();
  ASSERT_NE(idle, nullptr);
  double held = 0.0, longest = 0.0;
  int holds = 0;
  ASSERT_TRUE(d.StepUntil(
      [&] {
        if (idle->StageIsCleared()) return true;
        if (!idle->StartPanelIsClosed()) return false;
        if (d.player->playerMove->inputEnabled()) {
          held = 0.0;
        } else {
          if (held == 0.0) ++holds;
          held += SandboxDriver::kDt;
          longest = std::max(longest, held);
        }
        return false;
      },
      kStageSeconds));
  EXPECT_FALSE(player.GaveUp());
  EXPECT_EQ(holds, 4) << "the jack, the changer's intake, its first canister, the goal tank";
  EXPECT_LE(longest, 3.0 + SandboxDriver::kDt);
  EXPECT_GE(longest, 2.0) << "each focus lasts its authored time";
}

TEST(Bot, ItsWaitingSecondsAgreeWithTheWaitingLinesItSays) {
  // A stage-2 record whose oil jack is switched off: once the starting pile is carried away the
  // bot has nothing to do but wait for oil that never comes.
  SandboxDriver d([](Store::PermanentStore& store) {
    store.stageIndex = 1;
    store.oilJack.isActive = false;
  });
  bot::BotOptions options;
  options.progressSeconds = 0.2;  // a line with every plan
  bot::Bot& player = d.scene.Emplace<bot::Bot>(options);
  engine::LogCapture log;
  d.StepUntil([] { return false; }, 120.0f);
  const bot::StageRecord* stage = player.CurrentStage();
  ASSERT_NE(stage, nullptr);
  int idleLines = 0, waitingLines = 0;
  for (const engine::LogEntry& e : log.Entries()) {
    if (e.channel != "bot" || e.message.find(" idle: ") == std::string::npos) continue;
    ++idleLines;
    waitingLines += e.message.find(" idle: waiting for ") != std::string::npos;
  }
  ASSERT_GT(idleLines, 500);
  EXPECT_GT(stage->waitingSeconds, 30.0) << "the pile is gone well before two minutes";
  EXPECT_LT(stage->waitingSeconds, stage->idleSeconds - 10.0) << "carrying the pile came first";
  // One line every 0.2 s of game time: the waiting lines' share is the waiting time's share.
  EXPECT_NEAR(double(waitingLines) / idleLines, stage->waitingSeconds / stage->idleSeconds, 0.02);
}

}  // namespace

// The flight's front edge: the furthest position the run character reaches, merged once a frame,
// matches the merge of every drawn part's world bounds at every fixed step, as a watcher running
// after the runner in each step computes it, through whole flights of a low and a high grade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "rungame/RunGamePlayerModel.h"
#include "tests/content/support/RunDriver.h"

namespace {

using testing_support::RunDriver;

// Merges the model's drawn parts after the runner has placed the model, every fixed step.
class FrontWatch : public engine::Behaviour {
 public:
  const RunGame::RunGamePlayerModel* model = nullptr;        // the run character
  float furthest = -std::numeric_limits<float>::infinity();  // largest front Z seen
  int steps = 0;                                             // fixed steps watched

  int ExecutionOrder() const override { return 1000; }  // after the runner

 protected:
  void FixedUpdate() override {
    bool any = false;
    engine::Bounds merged;
    for (const auto& ref : model->playerRenderers) {
      const engine::MeshRenderer* part = ref.Get();
      if (!part || !part->isActiveAndEnabled()) continue;
      if (!any)
        merged = part->bounds();
      else
        merged.Encapsulate(part->bounds());
      any = true;
    }
    const float front = any ? merged.max().z : model->transform().position().z;
    furthest = std::max(furthest, front);
    ++steps;
    const float quick = model->GetMostForwardZ();
    if (std::memcmp(&quick, &front, sizeof front) != 0) ++unequal;
  }

 public:
  int unequal = 0;  // steps whose quick front differed from the merge in any bit
};

class RunFrontEdge : public ::testing::TestWithParam<int> {};

TEST_P(RunFrontEdge, MatchesThePerStepMergeOfThePartsThroughAWholeFlight) {
  const int grade = GetParam();
  RunDriver d([grade](Store::PermanentStore& store) {
    store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 4;
    store.player.jetpackGrade = grade - 1;
  });
  RunGame::RunGamePlayerController& runner = d.Runner();
  auto& watch = d.scene().CreateGameObject("FrontWatch").AddComponent<FrontWatch>();
  watch.model = runner.playerModel.Get();
  d.TapStart();
  ASSERT_TRUE(d.StepUntil([&] { return runner.CanTakeOff(); }, 10.0f));
  engine::Input::Of(d.scene()).PointerDown(d.ScreenMiddle());
  int frames = 0;
  float worst = 0.0f;
  while (runner.PlayerState() != RunGame::RunGamePlayerState::Landed && frames < 3000) {
    d.Frames(1);
    ++frames;
    worst = std::max(worst, std::abs(runner.GetMaxFliedPosition().z - watch.furthest));
  }
  d.Frames(30);  // the landing and what follows
  worst = std::max(worst, std::abs(runner.GetMaxFliedPosition().z - watch.furthest));
  ASSERT_EQ(runner.PlayerState(), RunGame::RunGamePlayerState::Landed);
  EXPECT_LT(worst, 0.001f) << "metres apart, at worst, over " << frames << " frames";
  EXPECT_GT(runner.GetMaxFliedDistance(), grade == 1 ? 90.0 : 900.0) << "a whole flight";
  EXPECT_GT(watch.steps, frames) << "a frame has one or two fixed steps";
}

INSTANTIATE_TEST_SUITE_P(Grades, RunFrontEdge, ::testing::Values(1, 15));

}  // namespace

// The quick front at every step of a whole flight is the merge itself, also after parts change
// under it: a part moved to another bone, a part hidden, and a part moved out from under the model.
TEST(RunFrontEdgeQuick, IsTheMergeOfThePartsBoundsToTheBitAtEveryStepAsPartsChange) {
  RunDriver d([](Store::PermanentStore& store) {
    store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 4;
    store.player.jetpackGrade = 14;
  });
  RunGame::RunGamePlayerController& runner = d.Runner();
  RunGame::RunGamePlayerModel& model = *runner.playerModel;
  auto& watch = d.scene().CreateGameObject("FrontWatch").AddComponent<FrontWatch>();
  watch.model = &model;
  d.TapStart();
  ASSERT_TRUE(d.StepUntil([&] { return runner.CanTakeOff(); }, 10.0f));
  engine::Input::Of(d.scene()).PointerDown(d.ScreenMiddle());
  ASSERT_GE(model.playerRenderers.size(), 3u);
  engine::Transform& first = model.playerRenderers[0]->transform();
  engine::Transform& second = model.playerRenderers[1]->transform();
  engine::Transform& last = model.playerRenderers.back()->transform();
  d.Frames(20);
  first.SetParent(last.parent());  // onto another bone, keeping its place in the world
  d.Frames(20);
  second.gameObject().SetActive(false);
  d.Frames(20);
  last.SetParent(nullptr);  // no longer below the model
  int frames = 60;
  while (runner.PlayerState() != RunGame::RunGamePlayerState::Landed && frames < 3000) {
    d.Frames(1);
    ++frames;
  }
  ASSERT_EQ(runner.PlayerState(), RunGame::RunGamePlayerState::Landed);
  EXPECT_GT(frames, 200) << "a whole flight";
  EXPECT_EQ(watch.unequal, 0) << "of " << watch.steps << " steps";
}

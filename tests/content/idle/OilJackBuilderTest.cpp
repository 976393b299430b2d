// The oil jack on the field: a look per grade, and a beam that rocks only while it pumps.
#include "content/idle/OilJackBuilder.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "production/OilJack.h"
#include "production/OilJackModel.h"
#include "tests/content/support/SandboxDriver.h"

namespace {

using testing_support::SandboxDriver;

TEST(OilJackBuilder, HasALookPerGradeAndItsBeamRocksWhileItWorks) {
  SandboxDriver d;
  auto* jack = d.scene.FindObjectOfType<OilJack>();
  ASSERT_NE(jack, nullptr);
  // A set of pointers counts a model shared by several grades once, and empty slots are skipped,
  // so three entries mean three different looks.
  std::set<const OilJackModel*> looks;
  for (const auto& model : jack->modelsByGrade)
    if (model) looks.insert(model.Get());
  EXPECT_GE(looks.size(), 3u);

  OilJackModel* shown = jack->activeModel();
  ASSERT_NE(shown, nullptr);
  engine::Transform* beam = shown->transform().Find("Beam");
  ASSERT_NE(beam, nullptr);
  // The beam is sampled only once the jack is pumping, since at rest it would give the same angle
  // in every frame.
  ASSERT_TRUE(d.StepUntil([&] { return shown->isWorking(); }, 2.0f));
  // Equal angles collapse into one entry: a still beam would leave 1 after 20 frames, and more
  // than 5 are required.
  std::set<float> angles;
  for (int i = 0; i < 20; ++i) {
    d.Frames(1);
    angles.insert(beam->localRotation().x);
  }
  EXPECT_GT(angles.size(), 5u) << "the beam moves from frame to frame";
  EXPECT_TRUE(shown->animators.at(0)->enabled());
}

}  // namespace

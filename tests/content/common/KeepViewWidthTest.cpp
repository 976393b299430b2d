// The view kept as wide as 9:16 on tall screens: the widened field of view for a few aspects, and
// a camera that follows the screen's size from frame to frame.
#include "content/common/KeepViewWidth.h"

#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

namespace {

struct FovCase {
  const char* name;
  float aspect;    // width over height
  float expected;  // vertical degrees for an authored 42
};

class KeepViewWidthFovTest : public testing::TestWithParam<FovCase> {};

TEST_P(KeepViewWidthFovTest, NarrowerThan9To16WidensTheVerticalViewToKeepTheWidth) {
  const FovCase& c = GetParam();
  EXPECT_NEAR(content::KeepViewWidth::FieldOfViewFor(42.0f, c.aspect, 0.5625f), c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Aspects, KeepViewWidthFovTest,
                         testing::Values(FovCase{"Tall1080x2400", 0.45f, 51.2662f},
                                         FovCase{"Tall1080x2160", 0.5f, 46.7139f},
                                         FovCase{"Exactly9x16", 0.5625f, 42.0f},
                                         FovCase{"Wider", 0.6f, 42.0f}),
                         [](const testing::TestParamInfo<FovCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(KeepViewWidthTest, TheCameraFollowsTheScreenAndReturnsToItsAuthoredView) {
  engine::Scene scene;
  engine::Screen& screen = scene.Emplace<engine::Screen>();
  screen.SetSize(1080, 2400);
  engine::VirtualCamera* camera = nullptr;
  {
    engine::Scene::BuildScope build(scene);
    engine::GameObject& object = scene.CreateGameObject("IdleMainCamera");
    camera = &object.AddComponent<engine::VirtualCamera>();
    camera->SetFieldOfView(42.0f);
    object.AddComponent<content::KeepViewWidth>();
  }
  EXPECT_NEAR(camera->fieldOfView(), 51.2662f, 1e-3f) << "when enabled";
  screen.SetSize(540, 960);  // the window is resized
  scene.Step(1.0f / 30.0f);
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 42.0f);
}

}  // namespace

// A scene with a tween manager and one object to animate, stepped with a fixed frame time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/Tweening.h"

namespace tweentest {

inline constexpr float kDt = 0.25f;  // frame time used by the tests (exact in binary)

class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture()
      : manager(scene.Emplace<engine::tween::TweenManager>()),
        object(scene.CreateGameObject("mover")) {}

  engine::Transform& mover() { return object.transform(); }
  void Frames(int count, float dt = kDt) {
    for (int i = 0; i < count; ++i)
      scene.Step(dt);
  }
  // A callback that writes its name into the journal.
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what); };
  }

  engine::Scene scene;                   // the scene stepped by Frames
  engine::tween::TweenManager& manager;  // installed on scene
  engine::GameObject& object;            // the object most tests animate
  std::vector<std::string> journal;      // what the Note callbacks wrote, in order
};

inline void ExpectVec(const engine::Vec3& actual, const engine::Vec3& expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace tweentest

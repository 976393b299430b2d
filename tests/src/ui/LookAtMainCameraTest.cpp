// The one-off label alignment: the main camera's rotation is copied when the label starts and
// when it is enabled again, not in the frames between.
#include "ui/LookAtMainCamera.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

TEST(LookAtMainCameraTest, TheCameraRotationIsCopiedOnceAtStartAndAgainOnlyWhenReEnabled) {
  engine::Scene scene;
  const engine::Quat first = engine::math::Euler(56.0f, 0.0f, 0.0f);
  const engine::Quat second = engine::math::Euler(52.0f, 0.0f, 0.0f);
  const engine::Quat third = engine::math::Euler(44.0f, -32.0f, 0.0f);
  engine::GameObject* cameraObject = nullptr;
  engine::GameObject* label = nullptr;
  {
    engine::Scene::BuildScope build(scene);
    cameraObject = &scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetRotation(first);
    label = &scene.CreateGameObject("Balloon");
    label->AddComponent<UI::LookAtMainCamera>();
  }
  EXPECT_EQ(label->transform().rotation(), first) << "aligned when enabled at the build";
  cameraObject->transform().SetRotation(second);  // placed after the build, before the first frame
  scene.Step(1.0f / 30.0f);
  EXPECT_EQ(label->transform().rotation(), second) << "aligned when it starts";

  cameraObject->transform().SetRotation(third);  // the camera turns
  scene.Step(1.0f / 30.0f);
  scene.Step(1.0f / 30.0f);
  EXPECT_EQ(label->transform().rotation(), second) << "no per-frame turn";

  label->SetActive(false);
  label->SetActive(true);
  EXPECT_EQ(label->transform().rotation(), third) << "aligned again when enabled";
}

}  // namespace

// Camera::main through the registry: scene order decides, not the order cameras were enabled.
#include "engine/camera/CameraRegistry.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Scene;

// Three camera objects made in the order a, b, c; a and b start inactive, so the cameras are
// enabled in the order c, b, a.
struct Registry : ::testing::Test {
  Registry() {
    for (GameObject** go : {&a, &b, &c}) {
      *go = &scene.CreateGameObject("camera");
      (*go)->AddComponent<Camera>();
    }
    a->SetActive(false);
    b->SetActive(false);
    b->SetActive(true);
    a->SetActive(true);
  }
  static Camera* Of(GameObject* go) { return go->GetComponent<Camera>(); }

  Scene scene;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  GameObject* c = nullptr;
};

TEST_F(Registry, TheFirstCameraInSceneOrderIsMainWhateverTheEnableOrder) {
  ASSERT_EQ(engine::CameraRegistry::Of(scene).cameras(),
            (std::vector<Camera*>{Of(c), Of(b), Of(a)}))
      << "listed in the order they were enabled";
  EXPECT_EQ(Camera::main(scene), Of(a));
  Of(a)->SetEnabled(false);
  EXPECT_EQ(Camera::main(scene), Of(b)) << "a disabled camera leaves";
  b->SetActive(false);
  EXPECT_EQ(Camera::main(scene), Of(c)) << "so does one on an inactive object";
}

TEST_F(Registry, TheFirstTaggedCameraInSceneOrderComesBeforeUntaggedOnes) {
  c->SetTag("MainCamera");
  b->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(scene), Of(b));
  b->SetTag("Untagged");
  EXPECT_EQ(Camera::main(scene), Of(c));
}

TEST_F(Registry, ADestroyedCameraStopsCountingAtOnceAndLeavesWhenFreed) {
  scene.Destroy(*a);
  EXPECT_EQ(Camera::main(scene), Of(b)) << "from the moment Destroy is asked for";
  scene.Step(0.02f);
  EXPECT_EQ(engine::CameraRegistry::Of(scene).cameras().size(), 2u);
}

TEST_F(Registry, TwoCamerasOnOneObjectKeepTheirComponentOrder) {
  GameObject& d = scene.CreateGameObject("two cameras");
  Camera& first = d.AddComponent<Camera>();
  Camera& second = d.AddComponent<Camera>();
  d.SetTag("MainCamera");
  first.SetEnabled(false);
  first.SetEnabled(true);  // enabled after the second
  EXPECT_EQ(Camera::main(scene), &first);
  EXPECT_NE(&first, &second);
}

TEST(RegistryWithoutCameras, ThereIsNoMainCamera) {
  Scene scene;
  EXPECT_EQ(Camera::main(scene), nullptr);
}

}  // namespace

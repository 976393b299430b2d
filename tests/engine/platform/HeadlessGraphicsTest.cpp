// A fixed scene drawn headless: sky at the top, the red box where the camera projects it, and
// its blob shadow darker than the open ground beside it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessGraphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/gl/CurrentContext.h"

namespace {

using engine::Vec3;
using engine::Vec4;

// At and AtScreen turn screen points into indexes with these two numbers, so a picture they read
// must be captured at this size.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

// The channels are widened from bytes to ints, so Brightness runs from 0 to 765 and a margin can
// be added without wrapping.
struct Pixel {
  int r, g, b;
  int Brightness() const { return r + g + b; }
};

class HeadlessGraphicsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Asked before anything else is built: a skip in SetUp also keeps the test body from running,
    // so no test reads an empty picture.
    if (!engine::platform::HeadlessGraphics::Of(scene).available())
      GTEST_SKIP() << "no surfaceless EGL on this machine";
    auto& renderer = scene.Emplace<engine::render::Renderer>(scene);
    // The shadow test samples the ground just in front of the box, so the blob has to reach out
    // from under it.
    renderer.settings().shadowRadiusScale = 2.0f;
    auto& cam = scene.CreateGameObject("camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<engine::Camera>();
    cam.transform().SetPosition(Vec3(0, 3, -6));
    cam.transform().LookAt(Vec3(0, 0.5f, 0));
    auto& ground = scene.CreateGameObject("ground");
    ground.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Shapes::Plane(40, 40)),
        engine::Material::Create(Vec4(0.6f, 0.6f, 0.6f, 1)));
    auto& box = scene.CreateGameObject("box");
    box.transform().SetPosition(Vec3(0, 0.5f, 0));
    box.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::Shapes::Box()),
                                           engine::Material::Create(Vec4(0.9f, 0.05f, 0.05f, 1)))
        .SetCastShadows(true);
    // Off to the right (+x), so a mirrored view would miss it.
    auto& marker = scene.CreateGameObject("marker");
    marker.transform().SetPosition(Vec3(1.3f, 0.25f, -1.0f));
    marker.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Shapes::Box(Vec3(0.5f))),
        engine::Material::Create(Vec4(0.05f, 0.8f, 0.05f, 1)));
    scene.Step(1.0f / 30.0f);
    pixels = engine::platform::CaptureFrame(scene, kWidth, kHeight);
    // AtScreen indexes the vector without checking its length. This fatal check ends SetUp on a
    // wrong size, and the test body then does not run.
    ASSERT_EQ(pixels.size(), std::size_t(kWidth * kHeight * 4));
  }

  // The pixel where the camera sees a world point (the picture's rows run top first).
  Pixel At(const Vec3& world) const {
    // Uses the camera's own projection, so the expected place follows the camera set up above. The
    // fractions are cut off to give whole pixels.
    const Vec3 s = camera->WorldToScreenPoint(world);
    return AtScreen(int(s.x), int(s.y));
  }
  // A point outside the picture fails the test, but the clamp still keeps the read inside the
  // vector.
  Pixel AtScreen(int x, int y) const {
    EXPECT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight) << "off screen: " << x << ", " << y;
    x = std::clamp(x, 0, kWidth - 1);
    y = std::clamp(y, 0, kHeight - 1);
    // Screen y counts up from the bottom while rows are stored from the top, so y is flipped. For
    // x = 135, y = 477 the row is 480 - 1 - 477 = 2 and the index (2 * 270 + 135) * 4 = 2700.
    const std::size_t i = (std::size_t(kHeight - 1 - y) * kWidth + std::size_t(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }

  engine::Scene scene;
  engine::Camera* camera = nullptr;
  // Four bytes a pixel, of which the tests read the first three. It holds the latest capture, so a
  // test that changes the scene must capture again before calling At.
  std::vector<std::uint8_t> pixels;
};

TEST_F(HeadlessGraphicsTest, SkyBoxAndShadowLandWhereTheCameraProjectsThem) {
  const Pixel sky = AtScreen(kWidth / 2, kHeight - 3);
  EXPECT_GT(sky.b, 180);
  EXPECT_GE(sky.b, sky.r);
  EXPECT_GE(sky.b, sky.g);

  const Pixel box = At(Vec3(0, 0.5f, -0.5f));  // the middle of the face turned to the camera
  EXPECT_GT(box.r, 120);
  EXPECT_LT(box.g, 60);
  EXPECT_LT(box.b, 60);

  // The marker is 0.5 deep around z = -1, so its near face lies at z = -1.25.
  const Pixel marker = At(Vec3(1.3f, 0.25f, -1.25f));
  EXPECT_GT(marker.g, 120);
  EXPECT_LT(marker.r, 60);
  // Checks the projection itself: if camera and picture were mirrored alike, the colour checks
  // above would still pass.
  EXPECT_GT(camera->WorldToScreenPoint(Vec3(1.3f, 0.25f, -1.25f)).x, kWidth / 2);

  // The box's near face is at z = -0.5, so this point is on the ground 0.2 in front of it. The
  // open ground is sampled at the same depth, 1.3 to the left.
  const Pixel shadow = At(Vec3(0, 0, -0.7f));
  const Pixel ground = At(Vec3(-1.3f, 0, -0.7f));
  EXPECT_NEAR(ground.r, ground.b, 30);  // grey ground, lit
  EXPECT_LT(shadow.Brightness() + 30, ground.Brightness());
}

TEST_F(HeadlessGraphicsTest, ASecondCaptureSeesTheSceneChange) {
  scene.Find("box")->SetActive(false);
  pixels = engine::platform::CaptureFrame(scene, kWidth, kHeight);
  // With the box gone, the line of sight through this point goes on down to the ground at about z
  // = 0.6.
  const Pixel where = At(Vec3(0, 0.5f, -0.5f));
  EXPECT_NEAR(where.r, where.g, 30);  // ground now, not red
}

TEST_F(HeadlessGraphicsTest, AnEditedMeshIsUploadedAgain) {
  // SetUp has already drawn this very mesh, and it is edited in place. The material stays red, so
  // a dark pixel can come only from the new vertex colours.
  scene.Find("box")->GetComponent<engine::MeshRenderer>()->sharedMesh()->SetColor(Vec4(0, 0, 0, 1));
  pixels = engine::platform::CaptureFrame(scene, kWidth, kHeight);
  EXPECT_LT(At(Vec3(0, 0.5f, -0.5f)).r, 60);  // black vertex colours now
}

TEST_F(HeadlessGraphicsTest, LowestQualityDrawsAtLowerScaleWithoutShadows) {
  scene.time().SetQualityLevel(0);
  // The result must still be full size whatever scale it was drawn at, since At indexes it as
  // before.
  pixels = engine::platform::CaptureFrame(scene, kWidth, kHeight);
  const Pixel box = At(Vec3(0, 0.5f, -0.5f));
  EXPECT_GT(box.r, 120);
  EXPECT_LT(box.g, 60);
  const Pixel underBox = At(Vec3(0, 0, -0.7f));
  const Pixel ground = At(Vec3(-1.3f, 0, -0.7f));
  // The same two points as in the shadow test, which there differ by more than 30, must now nearly
  // match.
  EXPECT_NEAR(underBox.Brightness(), ground.Brightness(), 12);
}

TEST(HeadlessGraphicsLateContextTest, ARendererThatRanWithoutAContextDrawsOnceThereIsOne) {
  engine::Scene scene;
  auto& renderer = scene.Emplace<engine::render::Renderer>(scene);
  scene.CreateGameObject("camera").AddComponent<engine::Camera>();
  // Skipped when a context is already current, which an earlier test in the same process may have
  // left behind.
  if (!engine::render::gl::IsContextCurrent()) renderer.Render(64, 64);  // nothing to draw with yet
  if (!engine::platform::HeadlessGraphics::Of(scene).available())
    GTEST_SKIP() << "no surfaceless EGL";
  const auto pixels = engine::platform::CaptureFrame(scene, 64, 64);
  ASSERT_EQ(pixels.size(), 64u * 64u * 4u);
  EXPECT_GT(pixels[2], 180);  // the sky's blue in the top-left pixel
}

}  // namespace

#include "engine/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestScene.h"
#include "engine/platform/EglHeadlessContext.h"
#include "engine/render/gl/CurrentContext.h"
#include "engine/render/gl/GlFramebuffer.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

// Draws into a 128 x 128 offscreen buffer; skipped where the machine offers no GL.
class UiRendererTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 128;

  void SetUp() override {
    std::string why;
    context_ = platform::EglHeadlessContext::Create(why);
    if (!context_) GTEST_SKIP() << "no headless GL: " << why;
    framebuffer_ = std::make_unique<render::gl::GlFramebuffer>(kSize, kSize);
    ASSERT_TRUE(framebuffer_->valid());
    framebuffer_->Bind();
    glViewport(0, 0, kSize, kSize);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override {
    framebuffer_.reset();
    context_.reset();
  }

  // Red channel at (x, y) from the bottom-left.
  int Red(int x, int y) {
    if (pixels_.empty()) pixels_ = framebuffer_->ReadPixels();
    return pixels_[(size_t(kSize - 1 - y) * kSize + size_t(x)) * 4];
  }

  std::unique_ptr<platform::EglHeadlessContext> context_;
  std::unique_ptr<render::gl::GlFramebuffer> framebuffer_;
  std::vector<std::uint8_t> pixels_;
};

TEST_F(UiRendererTest, ShapesCoverTheirAreaWithSoftEdgesAndBlend) {
  ASSERT_TRUE(engine::render::gl::IsContextCurrent());
  UiDrawList list;
  Painter painter(list, glm::ortho(0.0f, float(kSize), 0.0f, float(kSize), -1.0f, 1.0f),
                  Vec2{float(kSize)});
  painter.Box({10, 10, 50, 50}, {1, 0, 0, 1}, 20.0f);  // rounded, lower left
  painter.Box({70, 70, 40, 40}, {1, 1, 1, 0.5f});      // half-transparent square
  glEnable(GL_DEPTH_TEST);
  UiRenderer renderer;
  ASSERT_TRUE(renderer.valid());
  renderer.Draw(list, Vec2{float(kSize)}, kSize, kSize);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));  // the 3D renderer's state is left as it was

  EXPECT_EQ(Red(35, 35), 255);       // centre
  EXPECT_EQ(Red(5, 35), 0);          // outside
  EXPECT_EQ(Red(11, 11), 0);         // cut away by the rounded corner
  EXPECT_EQ(Red(11, 35), 255);       // the straight edge is not rounded
  EXPECT_NEAR(Red(90, 90), 128, 2);  // 50 % white over black
}

TEST_F(UiRendererTest, TextDrawsGlyphsFromTheAtlas) {
  UiTestScene ui(kSize, kSize);
  ui.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  RectTransform& rt = ui.AddRect("Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Text& text = rt.gameObject().AddComponent<Text>("I", 100.0f);
  text.SetAlignment(TextAnchor::MiddleCenter);
  ui.Frame();
  ui.scene.Render(kSize, kSize);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_GT(Red(64, 64), 200);  // inside the stem of the I
  EXPECT_LT(Red(30, 64), 10);   // beside it
}

TEST_F(UiRendererTest, AGlyphPlacedAfterTheAtlasGrewDrawsAsOnTheFirstRows) {
  // The I of a fresh font sits on the atlas's first shelf; after 150 other glyphs, on its fourth,
  // in a bitmap grown to 256 rows. The two pictures must be the same.
  auto draw = [&](bool fillFirst) {
    UiTestScene ui(kSize, kSize);
    ui.scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    const std::shared_ptr<const Font> font = FontLibrary::Of(ui.scene).regular();
    EXPECT_TRUE(font->hasOutlines());
    if (fillFirst)  // ASCII and Latin-1 letters
      for (char32_t c = U'!'; c <= U'\u00ff'; ++c)
        if (c != U'I' && (c <= U'~' || c >= U'\u00c0')) font->AtlasGlyphFor(c);
    RectTransform& rt = ui.AddRect("Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Text& text = rt.gameObject().AddComponent<Text>("I", 100.0f);
    text.SetAlignment(TextAnchor::MiddleCenter);
    ui.Frame();
    glClear(GL_COLOR_BUFFER_BIT);
    ui.scene.Render(kSize, kSize);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    const AtlasGlyph* stem = font->AtlasGlyphFor(U'I');
    EXPECT_EQ(font->atlas().height(), fillFirst ? 256 : 128);
    EXPECT_EQ(stem && stem->uv.y > 128.0f / 1024.0f, fillFirst);
    return framebuffer_->ReadPixels();
  };
  const std::vector<std::uint8_t> first = draw(false);
  const std::vector<std::uint8_t> grown = draw(true);
  pixels_ = grown;
  EXPECT_GT(Red(64, 64), 200);  // inside the stem of the I
  EXPECT_LT(Red(30, 64), 10);   // beside it
  EXPECT_TRUE(first == grown);
}

}  // namespace
}  // namespace engine::ui

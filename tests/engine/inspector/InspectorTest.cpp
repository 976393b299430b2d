// The development inspector over a small scene: what its tree and object panel show (read from
// ImGui's log of the text it renders), F1, the pointer it takes, that a closed inspector builds
// and draws nothing, the saved record as text, and one headless picture of the open window.
#include "engine/inspector/Inspector.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <unistd.h>

#include <filesystem>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/inspector/SavedRecordView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/GlContext.h"
#include "engine/platform/HeadlessGraphics.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/gl/GlFramebuffer.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;
using engine::inspector::Inspector;
using engine::platform::Key;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 30.0f;

// Everything an open inspector's window shows in one frame, as ImGui logs it: a line per row,
// checkboxes as "[x]" / "[ ]" before their labels, fields' values before their labels.
std::string ShownText(Inspector& inspector) {
  inspector.SetOpen(true);
  inspector.Draw(kWidth, kHeight, kFrame);  // a first frame lays the window out
  std::string text;
  inspector.BeginFrame(kWidth, kHeight, kFrame);
  ImGuiIO& io = ImGui::GetIO();
  io.ClipboardUserData = &text;
  io.SetClipboardTextFn = [](void* user, const char* shown) {
    *static_cast<std::string*>(user) = shown;
  };
  ImGui::LogToClipboard(0);  // 0: log the tree as it is shown, opening nothing more
  inspector.Build();
  ImGui::LogFinish();
  inspector.EndFrame();
  return text;
}

// A camera, a player with a trigger box, a switched-off sphere and an inactive child.
class InspectorTest : public testing::Test {
 protected:
  InspectorTest() {
    scene.Emplace<engine::PhysicsWorld>();
    engine::GameObject& camera = scene.CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().SetFieldOfView(42.0f);
    camera.transform().SetPosition(Vec3(0.0f, 4.0f, -8.0f));
    player = &scene.CreateGameObject("Player");
    player->transform().SetPosition(Vec3(1.5f, 0.0f, 2.0f));
    player->AddComponent<engine::BoxCollider>(Vec3(0.0f), Vec3(1.0f, 2.0f, 1.0f))
        .SetIsTrigger(true);
    player->AddComponent<engine::SphereCollider>().SetEnabled(false);
    body = &scene.CreateGameObject("Body", &player->transform());
    body->SetActive(false);
    scene.Step(kFrame);
  }

  std::string ShownText() { return ::ShownText(inspector); }

  engine::Scene scene;
  engine::GameObject* player = nullptr;
  engine::GameObject* body = nullptr;
  Inspector inspector{scene};
};

TEST_F(InspectorTest, TreeListsTheRootsWithTheirActiveSwitches) {
  const std::string text = ShownText();
  EXPECT_NE(text.find("[x] > Main Camera"), std::string::npos) << text;
  EXPECT_NE(text.find("[x] > Player"), std::string::npos) << text;
  EXPECT_EQ(text.find("Body"), std::string::npos) << "the child shows only once Player opens\n"
                                                  << text;
}

TEST_F(InspectorTest, SelectingAChildOpensTheTreeToItAndShowsItsSwitchOff) {
  inspector.Select(body);
  const std::string text = ShownText();
  EXPECT_NE(text.find("    [ ] > Body"), std::string::npos) << text;
  EXPECT_NE(text.find("[ ] active"), std::string::npos) << "the object panel's switch\n" << text;
  EXPECT_EQ(inspector.selected(), body);
}

TEST_F(InspectorTest, SelectedObjectShowsItsTransformAndComponentsWithTheirFields) {
  inspector.Select(player);
  const std::string text = ShownText();
  for (const char* shown :
       {"### Transform ###", "{ 1.50 } { 0.00 } { 2.00 } position",
        "### engine::BoxCollider ###\n[x] enabled\n[x] is trigger\n"
        "{ 0.000 } { 0.000 } { 0.000 } center\n{ 1.000 } { 2.000 } { 1.000 } size",
        "### engine::SphereCollider ###\n[ ] enabled\n[ ] is trigger", "{ 0.500 } radius"})
    EXPECT_NE(text.find(shown), std::string::npos) << "missing \"" << shown << "\" in\n" << text;
  EXPECT_EQ(text.find("engine::Camera"), std::string::npos) << "another object's component";
  // A destroyed selection reads as none.
  scene.Destroy(*player);
  scene.Step(kFrame);
  EXPECT_EQ(inspector.selected(), nullptr);
  EXPECT_NE(ShownText().find("select an object in the tree"), std::string::npos);
}

TEST_F(InspectorTest, CameraShowsItsFieldOfView) {
  inspector.Select(scene.Find("Main Camera"));
  const std::string text = ShownText();
  EXPECT_NE(text.find("engine::Camera"), std::string::npos) << text;
  EXPECT_NE(text.find("{ 42.000 } field of view"), std::string::npos) << text;
}

TEST_F(InspectorTest, F1TogglesItOnEachPressOnly) {
  EXPECT_FALSE(inspector.open());
  inspector.KeyEvent(Key::Escape, true, {});
  EXPECT_FALSE(inspector.open()) << "another key does not open it";
  inspector.KeyEvent(Key::F1, true, {});
  EXPECT_TRUE(inspector.open());
  inspector.KeyEvent(Key::F1, true, {});  // held: the key repeats
  EXPECT_TRUE(inspector.open()) << "a repeat is not a new press";
  inspector.KeyEvent(Key::F1, false, {});
  EXPECT_TRUE(inspector.open()) << "the release does nothing";
  inspector.KeyEvent(Key::F1, true, {});
  EXPECT_FALSE(inspector.open());
}

TEST_F(InspectorTest, TakesThePointerOverItsWindowOnlyWhileOpen) {
  inspector.SetOpen(true);
  inspector.Draw(kWidth, kHeight, kFrame);
  // Positions are pixels from the bottom-left; the window spans the bottom 42 % of the height.
  const engine::Vec2 overWindow(270.0f, 100.0f), overGame(270.0f, 700.0f);
  EXPECT_TRUE(inspector.WantsPointer(overWindow));
  EXPECT_FALSE(inspector.WantsPointer(overGame));
  // Hovered over the window, then moved to the game and pressed before the next frame.
  inspector.PointerMoved(overWindow);
  inspector.Draw(kWidth, kHeight, kFrame);
  EXPECT_FALSE(inspector.WantsPointer(overGame)) << "ImGui's wish holds where it saw the pointer";
  inspector.SetOpen(false);
  EXPECT_FALSE(inspector.WantsPointer(overWindow));
}

// A click as a window system often delivers it: the move to its place, the press and the
// release all before one frame. `x`, `fromTop` are pixels from the window's top-left corner.
void Click(Inspector& inspector, float x, float fromTop) {
  const engine::Vec2 at(x, float(kHeight) - fromTop);
  inspector.PointerMoved(at);
  inspector.PointerButton(true, at);
  inspector.PointerButton(false, at);
  for (int frame = 0; frame < 4; ++frame)
    inspector.Draw(kWidth, kHeight, kFrame);
}

TEST_F(InspectorTest, ClicksLandOnTreeRowsSwitchesAndTabs) {
  inspector.SetOpen(true);
  inspector.Draw(kWidth, kHeight, kFrame);
  // The rows: "Main Camera" 689 and "Player" 710 pixels from the top, checkboxes at x 30.
  Click(inspector, 86.0f, 710.0f);
  EXPECT_EQ(inspector.selected(), player) << "the row's name selects it";
  Click(inspector, 30.0f, 710.0f);
  EXPECT_FALSE(player->activeSelf()) << "the row's checkbox switches it off";
  EXPECT_EQ(inspector.selected(), player);
  Click(inspector, 148.0f, 633.0f);  // the Record tab
  EXPECT_NE(ShownText().find("no preference store"), std::string::npos);
}

TEST_F(InspectorTest, TypingFiltersTheTreeAndAQuickCtrlASelectsTheText) {
  inspector.SetOpen(true);
  inspector.Draw(kWidth, kHeight, kFrame);
  Click(inspector, 200.0f, 658.0f);  // the filter field
  EXPECT_TRUE(inspector.WantsKeyboard());
  inspector.TextTyped("Cam");
  inspector.Draw(kWidth, kHeight, kFrame);
  std::string text = ShownText();
  EXPECT_NE(text.find("{ Cam } filter"), std::string::npos) << text;
  EXPECT_NE(text.find("1 found"), std::string::npos) << text;
  EXPECT_NE(text.find("[x] Main Camera"), std::string::npos) << text;
  // The last letter typed was an A, shown down in one frame; before the next, a quick Ctrl+A as
  // X delivers it: Ctrl down, A down, Ctrl up, A up.
  const engine::platform::KeyModifiers ctrl{true, false, false, false};
  inspector.KeyEvent(Key::A, true, {});
  inspector.KeyEvent(Key::A, false, {});
  inspector.Draw(kWidth, kHeight, kFrame);
  inspector.KeyEvent(Key::Control, true, ctrl);
  inspector.KeyEvent(Key::A, true, ctrl);
  inspector.KeyEvent(Key::Control, false, {});
  inspector.KeyEvent(Key::A, false, {});
  for (int frame = 0; frame < 3; ++frame)
    inspector.Draw(kWidth, kHeight, kFrame);
  inspector.TextTyped("Play");
  inspector.Draw(kWidth, kHeight, kFrame);
  text = ShownText();
  EXPECT_NE(text.find("{ Play } filter"), std::string::npos) << text;
  EXPECT_NE(text.find("[x] Player"), std::string::npos) << text;
}

TEST_F(InspectorTest, TimeScaleFollowsTheScene) {
  scene.time().SetTimeScale(0.25f);
  EXPECT_NE(ShownText().find("{ 0.25 } time scale"), std::string::npos);
}

// A GL context for the frame loop: the headless EGL context, already current.
class CurrentEglContext final : public engine::platform::GlContext {
 public:
  bool MakeCurrent() override { return true; }
  void Present() override {}
  glm::ivec2 framebufferSize() const override { return {kWidth, kHeight}; }
};

class InspectorGlTest : public InspectorTest {
 protected:
  void SetUp() override {
    if (!engine::platform::HeadlessGraphics::Of(scene).available())
      GTEST_SKIP() << "no surfaceless EGL on this machine";
    renderer = &scene.Emplace<engine::render::Renderer>(scene);
    player->AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Shapes::Box()),
        engine::Material::Create(engine::Vec4(0.9f, 0.1f, 0.1f, 1.0f)));
  }
  void TearDown() override { inspector.ReleaseGpuResources(); }

  engine::render::Renderer* renderer = nullptr;
};

TEST_F(InspectorGlTest, ClosedItBuildsAndDrawsNothingAndTheGameDrawsAsBefore) {
  engine::platform::FrameLoop loop(scene);
  CurrentEglContext context;
  loop.Step(kFrame);
  loop.Draw(context);
  const int gameDrawCalls = renderer->stats().drawCalls;
  ASSERT_GT(gameDrawCalls, 0);

  loop.SetOverlay(&inspector);
  for (int i = 0; i < 3; ++i) {
    loop.Step(kFrame);
    loop.Draw(context);
  }
  EXPECT_EQ(inspector.framesBuilt(), 0);
  EXPECT_EQ(inspector.drawCalls(), 0);
  EXPECT_EQ(renderer->stats().drawCalls, gameDrawCalls);

  inspector.KeyEvent(Key::F1, true, {});
  loop.Step(kFrame);
  loop.Draw(context);
  EXPECT_EQ(inspector.framesBuilt(), 1);
  EXPECT_GT(inspector.drawCalls(), 0);
  EXPECT_EQ(renderer->stats().drawCalls, gameDrawCalls) << "the inspector draws on its own";

  inspector.KeyEvent(Key::F1, false, {});
  inspector.KeyEvent(Key::F1, true, {});
  loop.Step(kFrame);
  loop.Draw(context);
  EXPECT_EQ(inspector.framesBuilt(), 1) << "closed again, no frame is built";
}

TEST_F(InspectorGlTest, OpenWindowIsPaintedOverTheGameHeadless) {
  engine::render::gl::GlFramebuffer target(kWidth, kHeight);
  ASSERT_TRUE(target.valid());
  target.Bind();
  glViewport(0, 0, kWidth, kHeight);
  inspector.SetOpen(true);
  for (int frame = 0; frame < 2; ++frame) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    inspector.Draw(kWidth, kHeight, kFrame);
  }
  const std::vector<std::uint8_t> pixels = target.ReadPixels();  // top row first
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ASSERT_EQ(pixels.size(), std::size_t(kWidth * kHeight * 4));
  const auto lit = [&](int x, int y) {
    const std::size_t i = (std::size_t(y) * kWidth + std::size_t(x)) * 4;
    return pixels[i] + pixels[i + 1] + pixels[i + 2] > 0;
  };
  // The window: x 6 to 534, y 551 to 954 from the top; the game's black everywhere else.
  int inside = 0, insideLit = 0, outsideLit = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool inWindow = x >= 9 && x < 531 && y >= 554 && y < 951;
      const bool clearlyOut = y < 548;
      if (inWindow) {
        ++inside;
        insideLit += lit(x, y);
      } else if (clearlyOut) {
        outsideLit += lit(x, y);
      }
    }
  }
  EXPECT_EQ(insideLit, inside) << "the window's background covers its rectangle";
  EXPECT_EQ(outsideLit, 0);
}

// The saved record as the Record page shows it.
class SavedRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("oiljet-inspector-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    store = std::make_shared<engine::PreferenceStore>(dir, nullptr,
                                                      engine::PrefsWriteMode::Synchronous);
  }
  void TearDown() override {
    store.reset();
    fs::remove_all(dir);
  }

  fs::path dir;                                    // the store's folder
  std::shared_ptr<engine::PreferenceStore> store;  // the record's home
};

TEST_F(SavedRecordTest, JsonIsPrettyPrintedInFieldOrderFloatsAsNumbersSecretsHidden) {
  store->SetString("PermanentStore", R"({"schemeVersion":"0.1","money":12,"stats":[1,2]})");
  store->SetFloat("DebugTimer__TotalTime", 12.5f);
  store->SetString("Plain", "not json");
  store->SetString("AttributionToken", "abc123");
  engine::inspector::SavedRecordView view(store);
  view.Refresh(0.0);
  ASSERT_EQ(view.entries().size(), 4u);
  EXPECT_EQ(view.entries()[0].key, "AttributionToken");
  EXPECT_EQ(view.entries()[0].text, "(hidden: the key names a secret)");
  EXPECT_EQ(view.entries()[1].key, "DebugTimer__TotalTime");
  EXPECT_EQ(view.entries()[1].text, "12.5");
  EXPECT_EQ(view.entries()[2].key, "PermanentStore");
  EXPECT_EQ(view.entries()[2].text,
            "{\n  \"schemeVersion\": \"0.1\",\n  \"money\": 12,\n  \"stats\": [\n    1,\n"
            "    2\n  ]\n}");
  EXPECT_EQ(view.entries()[3].text, "not json");

  // Read again only after half a second of real time.
  store->SetString("Plain", "changed");
  view.Refresh(0.4);
  EXPECT_EQ(view.entries()[3].text, "not json");
  view.Refresh(0.5);
  EXPECT_EQ(view.entries()[3].text, "changed");
}

TEST_F(SavedRecordTest, RecordPageShowsTheStore) {
  store->SetString("PermanentStore", R"({"schemeVersion":"0.1","money":12})");
  engine::Scene scene;
  Inspector inspector(scene, store);
  inspector.ShowPage(Inspector::Page::Record);
  const std::string text = ShownText(inspector);
  EXPECT_NE(text.find("PermanentStore"), std::string::npos) << text;
  EXPECT_NE(text.find("\"schemeVersion\": \"0.1\","), std::string::npos) << text;
  EXPECT_NE(text.find("\"money\": 12"), std::string::npos) << text;
}

}  // namespace

// UI costs per frame: laying out and collecting a panel-heavy screen, routing a tap, and
// re-laying out texts whose numbers change every frame (counting-up balances, balloons).
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

// A phone screen with world clutter (objects that are not UI) and a HUD of images, labels and
// buttons on one canvas.
struct HudScene {
  HudScene(int clutter, int widgets) {
    scene.Emplace<Screen>().SetSize(1080, 2400);
    for (int i = 0; i < clutter; ++i)
      scene.CreateGameObject("Item");
    GameObject& canvasObject = scene.CreateGameObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    for (int i = 0; i < widgets; ++i) {
      GameObject& panel = scene.CreateGameObject("Panel", &canvasObject.transform());
      RectTransform& rt = RectTransform::Of(panel);
      // Ten columns by twenty rows of cells, each widget in its own cell.
      const float column = 0.1f * float(i % 10), row = 0.05f * float((i / 10) % 20);
      rt.SetAnchors({column, row}, {column + 0.1f, row + 0.05f});
      rt.SetSizeDelta({-8, -8});
      panel.AddComponent<Image>(Sprite::Rounded(12));
      if (i % 4 == 0) panel.AddComponent<Button>();
      GameObject& label = scene.CreateGameObject("Label", &panel.transform());
      RectTransform& lt = RectTransform::Of(label);
      lt.SetAnchors({0, 0}, {1, 1});
      lt.SetSizeDelta({0, 0});
      label.AddComponent<Text>(fmt::format("{}", 1000 + i * 37), 28.0f)
          .SetAlignment(TextAnchor::MiddleCenter);
    }
    button = scene.FindObjectOfType<Button>();
    button->onClick().Subscribe([this] { ++clicks; });
    ui.BuildDrawList();  // fonts loaded and glyphs made before timing
  }
  Scene scene;
  Input& input = scene.Emplace<Input>();
  UiSystem& ui = scene.Emplace<UiSystem>(scene);
  Button* button = nullptr;
  int clicks = 0;
};

void BM_BuildDrawList(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  HudScene hud(int(state.range(0)), int(state.range(1)));
  size_t primitives = 0;
  for (auto _ : state)
    primitives = hud.ui.BuildDrawList().primitives.size();
  state.counters["primitives"] = double(primitives);
}
BENCHMARK(BM_BuildDrawList)
    ->Args({0, 40})
    ->Args({2000, 40})
    ->Args({2000, 200})
    ->Unit(benchmark::kMicrosecond);

// One tap (press frame + release frame) on a HUD button, with the frame's other work.
void BM_TapRouting(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  HudScene hud(2000, int(state.range(0)));
  const Rect r = hud.button->rectTransform().screenRect();
  const Vec2 p = center(r);
  for (auto _ : state) {
    hud.input.PointerDown(p);
    hud.scene.Step(1.0f / 30.0f);
    hud.input.PointerUp(p);
    hud.scene.Step(1.0f / 30.0f);
  }
  if (hud.clicks != int(state.iterations())) state.SkipWithError("taps were lost");
}
BENCHMARK(BM_TapRouting)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);

// A balance label whose number changes every frame: parse, lay out and emit its glyphs.
void BM_CountingText(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  HudScene hud(0, 1);
  Text* text = hud.scene.FindObjectOfType<Text>();
  text->SetText("<size=133%>0</size> coins");
  long n = 0;
  for (auto _ : state) {
    text->SetText(fmt::format("<size=133%>{}</size> coins", 1000000 + n++));
    benchmark::DoNotOptimize(text->preferredHeight());
  }
}
BENCHMARK(BM_CountingText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

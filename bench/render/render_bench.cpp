// Rendering costs: building a frame's draw list for a field of 200 canisters and 20
// characters (CPU time, with draw calls as a counter), and a headless 540 x 960 picture
// including the PNG encode.
#include <benchmark/benchmark.h>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessGraphics.h"
#include "engine/platform/PngWriter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"

namespace {

using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Vec3;
using engine::Vec4;

// The idle field's worst case: a camera, the ground, 200 canisters in piles, 20 characters of
// eight parts each, all sharing meshes and materials as authored prefabs do.
void BuildField(engine::Scene& scene) {
  // The renderer must be in the scene from the start, because BM_BuildDrawList fetches it with Get
  // and dereferences the result without a check.
  scene.Emplace<engine::render::Renderer>(scene);
  auto& cam = scene.CreateGameObject("camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<engine::Camera>();
  // The camera stands 14 units up and 16 units behind the point it looks at, so it views the field
  // at a downward angle of about 41 degrees.
  cam.transform().SetPosition(Vec3(0, 14, -14));
  cam.transform().LookAt(Vec3(0, 0, 2));

  scene.CreateGameObject("ground").AddComponent<MeshRenderer>(
      std::make_shared<Mesh>(engine::Shapes::Plane(40, 40)),
      Material::Create(Vec4(0.55f, 0.75f, 0.45f, 1)));

  // The mesh and both materials are made outside the loop so that all canisters hold the same
  // pointers. Making them inside would give 200 separate meshes and no longer model shared
  // prefabs.
  auto canister = std::make_shared<Mesh>(engine::Shapes::Cylinder(0.25f, 0.6f, 16));
  auto red = Material::Create(Vec4(0.9f, 0.1f, 0.1f, 1));
  auto yellow = Material::Create(Vec4(1.0f, 0.85f, 0.1f, 1));
  for (int i = 0; i < 200; ++i) {
    auto& go = scene.CreateGameObject("canister");
    // The index splits into column, row and layer: 137 is column 7, row 3, layer 1, which gives x
    // 1.2, y 0.9 and z 1.8.
    go.transform().SetPosition(
        Vec3(float(i % 10) * 0.6f - 3.0f, 0.3f + float(i / 100) * 0.6f, float(i / 10 % 10) * 0.6f));
    go.AddComponent<MeshRenderer>(canister, i % 2 ? red : yellow).SetCastShadows(true);
  }

  auto body = std::make_shared<Mesh>(engine::Shapes::Capsule(0.3f, 1.0f));
  auto head = std::make_shared<Mesh>(engine::Shapes::Sphere(0.25f));
  auto limb = std::make_shared<Mesh>(engine::Shapes::Capsule(0.08f, 0.5f, 12, 4));
  auto pack = std::make_shared<Mesh>(engine::Shapes::RoundedBox(Vec3(0.4f, 0.5f, 0.25f), 0.06f));
  auto skin = Material::Create(Vec4(1.0f, 0.8f, 0.65f, 1));
  auto suit = Material::Create(Vec4(0.2f, 0.4f, 0.9f, 1));
  auto metal = Material::Create(Vec4(0.6f, 0.6f, 0.65f, 1));
  for (int c = 0; c < 20; ++c) {
    auto& root = scene.CreateGameObject("character");
    // Four rows of five, centred on x = 0: character 7 is column 2 of row 1 and stands at x 0, z
    // 9.4.
    root.transform().SetPosition(
        Vec3(float(c % 5) * 1.6f - 3.2f, 0.0f, 8.0f + float(c / 5) * 1.4f));
    // Hangs one part under the current root, so `at` is relative to the character. The renderer is
    // returned so that the caller can set more on it, as the body does for shadows.
    auto part = [&](const char* name, const std::shared_ptr<Mesh>& mesh,
                    const std::shared_ptr<Material>& mat, Vec3 at) -> MeshRenderer& {
      auto& go = scene.CreateGameObject(name, &root.transform());
      go.transform().SetLocalPosition(at);
      return go.AddComponent<MeshRenderer>(mesh, mat);
    };
    part("body", body, suit, Vec3(0, 0.9f, 0)).SetCastShadows(true);
    part("head", head, skin, Vec3(0, 1.65f, 0));
    part("armL", limb, skin, Vec3(-0.38f, 0.95f, 0));
    part("armR", limb, skin, Vec3(0.38f, 0.95f, 0));
    part("legL", limb, suit, Vec3(-0.14f, 0.3f, 0));
    part("legR", limb, suit, Vec3(0.14f, 0.3f, 0));
    part("pack", pack, metal, Vec3(0, 1.0f, -0.3f));
    part("nozzle", limb, metal, Vec3(0, 0.7f, -0.42f));
  }
  // One frame runs before any caller starts timing, which keeps the first step of the new objects
  // out of the measured loops.
  scene.Step(1.0f / 30.0f);
}

// The scene is not stepped inside the loop, so each pass builds the list from the same state.
void BM_BuildDrawList(benchmark::State& state) {
  engine::Scene scene;
  BuildField(scene);
  auto& renderer = *scene.Get<engine::render::Renderer>();
  for (auto _ : state) {
    const auto& list = renderer.BuildDrawList(540, 960);
    benchmark::DoNotOptimize(list.instances.data());
  }
  // The counters are plain values set once after the loop, so they are reported as they are and
  // not divided by time or iterations.
  const auto& stats = renderer.stats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = double(stats.triangles);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// Times capture and encoding together; subtracting the time of BM_EncodePng gives roughly the
// share of the capture.
void BM_HeadlessScreenshot(benchmark::State& state) {
  engine::Scene scene;
  BuildField(scene);
  auto& graphics = engine::platform::HeadlessGraphics::Of(scene);
  if (!graphics.available()) {
    state.SkipWithError("no surfaceless EGL");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto pixels = graphics.Capture(540, 960);
    const auto png = engine::platform::EncodePng(540, 960, pixels);
    // The PNG is destroyed at the end of each pass, so its size is kept outside for the counter.
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["pngBytes"] = double(bytes);
}
BENCHMARK(BM_HeadlessScreenshot)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
  engine::Scene scene;
  BuildField(scene);
  auto& graphics = engine::platform::HeadlessGraphics::Of(scene);
  if (!graphics.available()) {
    state.SkipWithError("no surfaceless EGL");
    // Marking the run as skipped does not leave the function; without this return the capture
    // below would still run.
    return;
  }
  // Captured once before the loop, so that drawing and reading back stay out of the encoding time.
  const auto pixels = graphics.Capture(540, 960);
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::platform::EncodePng(540, 960, pixels).data());
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

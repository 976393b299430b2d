// render_scenes [SCENE|all [BUILDS]] [--pictures DIR]: the draw list of five scenes of the game as
// a player sees them (the idle start panel, a busy field at stage 5, the field of stage 20, the
// donut chain seen from its first factory, a run in flight), played headless through the pointer
// and then drawn for 40 frames, one draw-list build a frame, so that still scenery settles. It
// prints each scene's draw calls, batches, instances and culled renderers; with
// RENDER_SCENES_BATCHES set, every batch too (vertices, instances, colour, the first object).
// BUILDS more frames are drawn before the figures, for instruction counts under
// valgrind --tool=callgrind --toggle-collect='engine::render::DrawListBuilder::Build*'
// (bench/render/draw_list_instructions.sh differences two such counts). --pictures DIR writes each
// scene drawn part by part and again with its still parts merged (SCENE-each.png,
// SCENE-merged.png, the differing pixels in SCENE-differ.png) and counts the pixels that differ.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/Product.h"
#include "content/donuts/DonutChainBuilder.h"
#include "data/store/PermanentStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessGraphics.h"
#include "engine/platform/PngWriter.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "rungame/RunGameController.h"
#include "rungame/RunGamePlayerController.h"
#include "sales/DonutChain.h"
#include "tools/shotkit/ShotArgs.h"
#include "tools/shotkit/ShotRecords.h"
#include "tools/shotkit/ShotSession.h"
#include "ui/RunGameStartPanel.h"

namespace {

using engine::Vec3;

using shotkit::PastTheFirstRun;

// One measured scene: how its session starts and how it is brought to the measured moment.
struct SceneCase {
  const char* name;                                   // on the command line and in the table
  std::function<void(Store::PermanentStore&)> saved;  // the record it starts from
  bool donutChain;                                    // the development switch
  std::function<void(shotkit::Session&)> play;        // to the measured moment
};

const SceneCase kCases[] = {
    {"idle", nullptr, false, [](shotkit::Session& s) { s.Seconds(1.5f); }},
    {"busy",
     [](Store::PermanentStore& store) {
       shotkit::BusyField(store);
       store.player.speedGrade = 2;
     },
     false,
     [](shotkit::Session& s) {
       s.StartIdle();
       const Vec3 jack = s.scene.FindObjectOfType<OilJack>()->transform().position();
       const Vec3 changer = s.scene.FindObjectOfType<OilChanger>()->transform().position();
       s.WalkTo((jack + changer) * 0.5f - Vec3(0, 0, 6.0f), 1.0f);
       s.Seconds(0.5f);
     }},
    {"stage20",
     [](Store::PermanentStore& store) {
       PastTheFirstRun(store);
       store.stageIndex = 19;
     },
     false,
     [](shotkit::Session& s) {
       s.StartIdle();
       s.Seconds(0.5f);
     }},
    {"donuts", PastTheFirstRun, true,
     [](shotkit::Session& s) {
       // Over to the first donut factory, the chain in view.
       s.StartIdle();
       s.WalkTo({-5.5f, 0, -6.0f}, 1.0f);
       s.WalkTo(content::DonutChainLayout{}.legacyFactory + Vec3(2.0f, 0, -8.0f), 1.0f, 25.0f);
       s.Seconds(0.5f);
     }},
    {"run",
     [](Store::PermanentStore& store) {
       PastTheFirstRun(store);
       store.nextGamePhase = GamePhase::Run;
     },
     false,
     [](shotkit::Session& s) {
       auto* run = RunGame::RunGameController::Instance();
       s.Seconds(0.5f);
       s.Tap(*run->gameStartPanel->startButton);
       s.Until([&] { return run->playerController->CanTakeOff(); }, 20.0f);
       engine::Input::Of(s.scene).PointerDown({270.0f, 480.0f});
       s.Seconds(0.8f);
     }},
};

}  // namespace

int main(int argc, char** argv) {
  auto resources = engine::Resources::FindRoot(argv[0], app::product::kResourcesVariable);
  if (const char* source = std::getenv("OILJET_SOURCE_DIR"))
    resources = std::filesystem::path(source) / "resources";
  if (!resources) {
    std::fprintf(stderr, "render_scenes: no resources folder found; set OILJET_SOURCE_DIR\n");
    return 2;
  }
  std::string only;
  int builds = 0;
  std::filesystem::path pictures;  // where to write each scene drawn before and after merging
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--pictures" && i + 1 < argc)
      pictures = argv[++i];
    else if (only.empty())
      only = argv[i];
    else
      builds = std::atoi(argv[i]);
  }
  if (only == "all") only.clear();
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  std::string pattern = (std::filesystem::temp_directory_path() / "oiljet-render-XXXXXX").string();
  const std::filesystem::path data = mkdtemp(pattern.data());
  bool found = false;
  std::printf("%-8s %6s %8s %10s %7s\n", "scene", "calls", "batches", "instances", "culled");
  for (const SceneCase& c : kCases) {
    if (!only.empty() && only != c.name) continue;
    found = true;
    shotkit::Session s({.tool = "render_scenes",
                        .data = data / c.name,
                        .resources = *resources,
                        .beforeLoad =
                            [&c](engine::Scene& scene) {
                              if (c.donutChain) DonutChain::ActivateForDevelopment(scene);
                            },
                        .saved = c.saved});
    c.play(s);
    auto& renderer = *s.scene.Get<engine::render::Renderer>();
    const int w = s.frame().width, h = s.frame().height;
    if (!pictures.empty()) {
      // The same moment drawn part by part, then once the still parts are merged.
      const auto each = engine::platform::CaptureFrame(s.scene, w, h);
      for (int i = 0; i < engine::render::StillGeometry::kSettleBuilds + 1; ++i)
        renderer.BuildDrawList(w, h);
      const auto merged = engine::platform::CaptureFrame(s.scene, w, h);
      int differ = 0, most = 0;
      auto marked = each;  // the differing pixels in magenta
      for (std::size_t i = 0; i + 3 < each.size() && each.size() == merged.size(); i += 4) {
        int d = 0;
        for (std::size_t k = 0; k < 3; ++k)
          d = std::max(d, std::abs(int(each[i + k]) - int(merged[i + k])));
        if (d == 0) continue;
        ++differ;
        most = std::max(most, d);
        marked[i] = 255, marked[i + 1] = 0, marked[i + 2] = 255;
      }
      engine::platform::WritePng((pictures / (std::string(c.name) + "-differ.png")).string(), w, h,
                                 marked);
      engine::platform::WritePng((pictures / (std::string(c.name) + "-each.png")).string(), w, h,
                                 each);
      engine::platform::WritePng((pictures / (std::string(c.name) + "-merged.png")).string(), w, h,
                                 merged);
      std::printf("%-8s %d pixels differ once still parts are merged, by at most %d of 255\n",
                  c.name, differ, most);
    }
    // Frames drawn as a player sees them, long enough for still parts to settle.
    for (int i = 0; i < engine::render::StillGeometry::kSettleBuilds + 10; ++i) {
      s.Frames(1);
      renderer.BuildDrawList(w, h);
    }
    for (int i = 0; i < builds; ++i) {
      s.Frames(1);
      renderer.BuildDrawList(w, h);
    }
    s.Frames(1);
    const auto& list = renderer.BuildDrawList(w, h);
    std::printf("%-8s %6d %8zu %10d %7d\n", c.name, list.stats.drawCalls,
                list.opaque.size() + list.transparent.size(), list.stats.instances,
                list.stats.culled);
    if (std::getenv("RENDER_SCENES_BATCHES")) {
      for (const auto* pass : {&list.opaque, &list.transparent})
        for (const auto& b : *pass) {
          const auto col = b.material->color();
          std::string who;
          for (engine::MeshRenderer* r : engine::RenderRegistry::Of(s.scene).meshRenderers())
            if (r->sharedMesh().get() == b.mesh.get() &&
                r->sharedMaterial().get() == b.material.get()) {
              for (const engine::Transform* t = &r->transform(); t; t = t->parent())
                who = t->gameObject().name() + "/" + who;
              break;
            }
          std::printf("  %s mesh %5llu %5d verts  %4u x  rgba %.2f %.2f %.2f %.2f  %s\n",
                      pass == &list.opaque ? "o" : "t",
                      static_cast<unsigned long long>(b.mesh->creationOrder()),
                      b.mesh->vertexCount(), b.count, col.r, col.g, col.b, col.a, who.c_str());
        }
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  if (!found) {
    std::fprintf(stderr, "render_scenes: no scene named %s (idle, busy, stage20, donuts, run)\n",
                 only.c_str());
    return 2;
  }
  return 0;
}

// donutshots OUTPUT_DIR [--resources DIR]: plays the game scene headless with the donut chain
// switched on, steering the character through the pointer as a player would — red oil from the
// starting pile into the oil changer, then along the chain — and writes 540 × 960 pictures of a
// worker carrying yellow oil into the first donut factory, the donuts on its tray, a customer
// group at the first table, and the kitchen garden's fruit harvested, sprouting and ripe again.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/donuts/DonutChainBuilder.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "player/Player.h"
#include "production/DonutsFactory.h"
#include "sales/DirectSalesArea.h"
#include "sales/DirectSalesTable.h"
#include "sales/DonutChain.h"
#include "sales/FruitOnGarden.h"
#include "stage/IdleGameController.h"
#include "tools/shotkit/ShotArgs.h"
#include "tools/shotkit/ShotSession.h"
#include "ui/IdleGameStartPanel.h"
#include "workers/Worker.h"
#include "workers/WorkerController.h"

namespace {

using engine::Vec3;

// The shared pilot, with 25 s for a walk, and a line when one did not get there.
class DonutSession : public shotkit::Session {
 public:
  using Session::Session;
  bool WalkTo(const Vec3& target, float reach = 0.6f) {
    const bool arrived = Session::WalkTo(target, reach, 25.0f);
    if (!arrived)
      std::fprintf(stderr, "donutshots: did not reach (%.1f, %.1f)\n", target.x, target.z);
    return arrived;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const auto args = shotkit::ParseShotArgs("donutshots", argc, argv);
  if (!args) return 2;
  const std::filesystem::path dir = args->outputDir;
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  DonutSession s(
      {.tool = "donutshots",
       .data = dir / "data",
       .resources = args->resources,
       .beforeLoad = [](engine::Scene& scene) { DonutChain::ActivateForDevelopment(scene); },
       .onShot =
           [](const shotkit::Session& session, const std::filesystem::path& file, bool) {
             std::printf("donutshots: %s at game time %.1f\n", file.string().c_str(),
                         session.scene.time().time());
           }});
  engine::Scene& scene = s.scene;
  IdleGameController* idle = IdleGameController::Instance();
  if (!idle || !idle->gameStartPanel) return 1;
  s.TapStart();

  const content::DonutChainLayout layout;
  DonutsFactory& factory = *idle->DonutsFactories().front();
  Worker& worker = *scene.FindObjectOfType<WorkerController>(true)->workers.front();
  DirectSalesTable& table = *scene.FindObjectOfType<DirectSalesArea>(true)->tables.front();
  bool ok = true;

  // Red oil from the starting pile into the oil changer's intake, the way round the goal tank.
  s.WalkTo({-5.5f, 0, -6.0f});
  s.WalkTo({-3.0f, 0, 6.0f});
  s.WalkTo({0.9f, 0, 12.6f}, 0.4f);
  s.Until([&] { return Store::PermanentStore::Instance().player.stock.wheat == 0; }, 15.0f);
  // Over to the first donut factory, where the worker brings the changer's yellow oil.
  s.WalkTo(layout.legacyFactory + Vec3(2.0f, 0, -8.0f));
  s.Until(
      [&] {
        return worker.CarryingCount() > 0 && worker.DestinationFactoryIndex() == 0 &&
               glm::distance(worker.transform().position(),
                             factory.WorkerPutFlourPoint()->position()) < 3.0f;
      },
      40.0f);
  ok = s.Shoot(dir / "worker-carries-yellow-oil.png") && ok;
  s.WalkTo(layout.legacyFactory + Vec3(-1.0f, 0, -7.0f));
  s.Until([&] { return factory.DistributionCount() >= 3; }, 60.0f);
  s.Frames(15);
  ok = s.Shoot(dir / "donuts-on-the-tray.png") && ok;

  // The yard: the first table's group at its seats.
  s.WalkTo(layout.yard + Vec3(1.0f, 0, 6.5f));
  s.WalkTo(layout.yard + Vec3(8.5f, 0, 6.0f));
  s.WalkTo(layout.yard + Vec3(8.5f, 0, -7.5f));
  s.WalkTo(layout.yard + Vec3(-1.5f, 0, -7.5f));
  s.Until(
      [&] {
        return !table.Customers().empty() &&
               Store::PermanentStore::Instance().directSalesTables[0].grade == 0;
      },
      30.0f);
  s.Frames(10);
  ok = s.Shoot(dir / "customers-at-the-table.png") && ok;

  // The kitchen garden: walked up to, harvested; then it sprouts and ripens again.
  s.WalkTo(layout.yard + Vec3(8.5f, 0, -7.5f));
  s.WalkTo(layout.kitchenBed + Vec3(1.6f, 0, -3.5f));
  s.WalkTo(layout.kitchenBed + Vec3(1.3f, 0, 0.0f));
  s.Frames(8);
  ok = s.Shoot(dir / "fruit-harvested.png") && ok;
  s.WalkTo(layout.kitchenBed + Vec3(4.5f, 0, -1.0f));
  s.Frames(int(4.5f / shotkit::kFrameTime));
  ok = s.Shoot(dir / "fruit-sprouting.png") && ok;
  s.Frames(int(3.5f / shotkit::kFrameTime));
  ok = s.Shoot(dir / "fruit-ripe-again.png") && ok;

  // The chimney factory, built through its saved record (the switch builds only the first).
  auto& store = Store::PermanentStore::Instance();
  store.donutsFactories.at(1).isActive = true;
  store.donutsFactories.at(1).grade = 1;
  store.Save(false);
  s.Reload();
  idle = IdleGameController::Instance();
  const engine::Rect again = idle->gameStartPanel->startButton->screenRect();
  s.Tap({again.x + again.width * 0.5f, again.y + again.height * 0.5f});
  s.WalkTo({-5.5f, 0, 1.0f});
  s.WalkTo({-12.0f, 0, 8.0f});
  s.WalkTo(layout.chimneyFactory + Vec3(1.0f, 0, -7.5f));
  ok = s.Shoot(dir / "chimney-factory.png") && ok;

  // The second stage, where tables take orders: donuts from the tray to the first table's
  // group, who eat them and leave.
  store.stageIndex = 1;
  store.Save(false);
  s.Reload();
  idle = IdleGameController::Instance();
  const engine::Rect third = idle->gameStartPanel->startButton->screenRect();
  s.Tap({third.x + third.width * 0.5f, third.y + third.height * 0.5f});
  DonutsFactory& baker = *IdleGameController::Instance()->DonutsFactories().front();
  s.Until([&] { return baker.DistributionCount() >= 2; }, 60.0f);
  s.WalkTo({-5.5f, 0, 1.0f});
  s.WalkTo({-12.0f, 0, 10.0f});
  // Beside the tray, in front of the factory's body: 1.5 m in from its front the character's
  // capsule already meets the body at 2 m.
  s.WalkTo(layout.legacyFactory + Vec3(-3.0f, 0, -2.3f), 0.4f);
  s.Frames(20);
  const int carried = store.player.stock.donuts[1];
  std::printf("donutshots: the character carries %d chocolate donuts\n", carried);
  DirectSalesTable& first = *scene.FindObjectOfType<DirectSalesArea>(true)->tables.front();
  const Vec3 stack = first.itemStackOriginPlaceholder->position();
  s.WalkTo({-34.0f, 0, 3.0f});
  s.WalkTo({-34.0f, 0, -4.5f});
  s.WalkTo({-29.0f, 0, -4.5f});
  s.Until([&] { return store.directSalesTables[0].grade == 0; }, 30.0f);
  s.Frames(10);
  ok = s.Shoot(dir / "order-waiting.png") && ok;
  s.WalkTo(stack + Vec3(1.7f, 0, -0.8f), 0.3f);
  s.Frames(8);
  ok = s.Shoot(dir / "delivering-to-the-table.png") && ok;
  s.Until([&] { return first.IsEatingDonuts(); }, 10.0f);
  s.Frames(10);
  ok = s.Shoot(dir / "group-eating.png") && ok;
  s.Until([&] { return first.Customers().empty(); }, 20.0f);
  s.Frames(int(4.2f / shotkit::kFrameTime));
  ok = s.Shoot(dir / "group-leaving.png") && ok;
  std::printf("donutshots: %d chocolate donuts sold\n", store.player.soldDonuts[1]);
  return ok ? 0 : 1;
}

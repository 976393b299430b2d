// tutorialshots OUTPUT_DIR [--resources DIR]: plays the first stage's tutorial headless through
// the pointer, as a player would on a fresh record — START, the starting pile, the oil changer,
// its output pile, the goal tank — and writes 540 × 960 pictures of every arrow and camera move;
// then, on stage 2 with money for a jetpack grade, the jetpack shop's arrow with its hint; and
// every arrow at once, seen from in front of each place.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/store/PermanentStore.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "player/Player.h"
#include "production/FactorySourceReceiver.h"
#include "production/GoalOilReceiver.h"
#include "production/InitialWheatPackages.h"
#include "production/OilChanger.h"
#include "stage/IdleGameController.h"
#include "stage/Tutorial.h"
#include "tools/shotkit/ShotArgs.h"
#include "tools/shotkit/ShotSession.h"
#include "ui/IdleGameStartPanel.h"

namespace {

using engine::Vec3;

// A game scene on a fresh record in its own data folder, loaded changing that record first; each
// picture's line gives the tutorial's step, the game time and the live camera.
shotkit::SessionSetup Setup(const std::filesystem::path& data,
                            const std::filesystem::path& resources,
                            std::function<void(Store::PermanentStore&)> loaded) {
  return {.tool = "tutorialshots",
          .data = data,
          .resources = resources,
          .saved = std::move(loaded),
          .onShot = [](const shotkit::Session& s, const std::filesystem::path& file, bool) {
            const Tutorial* tutorial = IdleGameController::Instance()->GetTutorial();
            const auto* live = s.scene.Require<engine::CameraBrain>().activeVirtualCamera();
            std::printf("%s  step %d  t %.2f  camera %s\n", file.filename().string().c_str(),
                        tutorial ? tutorial->step() : -1, s.scene.time().time(),
                        live ? live->gameObject().name().c_str() : "none");
          }};
}

bool PlayTheTutorial(const std::filesystem::path& dir, const std::filesystem::path& resources) {
  shotkit::Session s(Setup(dir / "data-tutorial", resources, nullptr));
  auto& store = Store::PermanentStore::Instance();
  bool ok = true;
  s.TapStart();
  s.Seconds(1.3f);
  ok = s.Shoot(dir / "01-oil-jack-focus.png") && ok;
  s.Until([&] { return s.StickFree(); }, 5.0f);
  s.Seconds(1.0f);
  ok = s.Shoot(dir / "02-oil-jack-arrow.png") && ok;

  // The starting pile: the first red canister moves the tutorial on to the changer.
  const Vec3 pile = s.scene.FindObjectOfType<InitialWheatPackages>()->transform().position();
  s.WalkTo(pile + Vec3(1.95f, 0, 0), [&] { return store.stats.getOil01CountTotal > 0; });
  s.Seconds(1.3f);
  ok = s.Shoot(dir / "03-oil-changer-focus.png") && ok;
  s.Until([&] { return s.StickFree(); }, 5.0f);
  s.WalkTo(pile + Vec3(1.95f, 0, 0), [&] { return s.player->backpackCount() >= 6; });
  s.Seconds(0.5f);
  ok = s.Shoot(dir / "04-oil-changer-intake-arrow.png") && ok;

  auto* receiver = s.scene.FindObjectOfType<FactorySourceReceiver>();
  const Vec3 intake = receiver->transform().position();
  s.WalkTo(intake, [&] { return s.GroundDistanceTo(intake) < 4.5f; });
  ok = s.Shoot(dir / "05-at-the-intake.png") && ok;
  s.WalkTo(intake, [&] { return store.stats.putToOilChangerCountTotal > 0; });
  s.Seconds(1.3f);
  ok = s.Shoot(dir / "06-processing-focus.png") && ok;
  s.Until([&] { return store.oilChanger.stock.distributions > 0 && s.StickFree(); }, 15.0f);
  s.Seconds(1.0f);
  ok = s.Shoot(dir / "07-oil-changer-output-arrow.png") && ok;

  auto* changer = s.scene.FindObjectOfType<OilChanger>();
  const Vec3 output = changer->distributionsContainer->position();
  s.WalkTo(output,
           [&] { return s.GroundDistanceTo(output) < 6.0f || store.stats.getOil02CountTotal > 0; });
  ok = s.Shoot(dir / "08-at-the-output.png") && ok;
  s.WalkTo(output, [&] { return store.stats.getOil02CountTotal > 0; });
  s.Seconds(1.3f);
  ok = s.Shoot(dir / "09-goal-focus.png") && ok;
  s.Until([&] { return s.StickFree(); }, 5.0f);
  s.Seconds(1.0f);
  ok = s.Shoot(dir / "10-goal-arrow.png") && ok;

  auto* goal = s.scene.FindObjectOfType<GoalOilReceiver>();
  const Vec3 tank = goal->transform().position();
  s.WalkTo(tank, [&] { return s.GroundDistanceTo(tank) < 7.5f; });
  ok = s.Shoot(dir / "11-at-the-goal.png") && ok;
  s.WalkTo(tank, [&] { return store.stats.putToGoalOilReceiverCountTotal > 0; });
  s.Seconds(1.0f);
  ok = s.Shoot(dir / "12-done.png") && ok;
  return ok;
}

bool ShowTheJetpackShop(const std::filesystem::path& dir, const std::filesystem::path& resources) {
  shotkit::Session s(Setup(dir / "data-shop", resources, [](Store::PermanentStore& store) {
    store.stageIndex = 1;
    store.money = 1000;
    store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 1;
  }));
  bool ok = true;
  s.TapStart();
  s.Seconds(1.3f);
  ok = s.Shoot(dir / "13-jetpack-shop-focus.png") && ok;
  s.Until([&] { return s.StickFree(); }, 5.0f);
  s.Seconds(1.0f);
  ok = s.Shoot(dir / "14-jetpack-shop-arrow.png") && ok;
  return ok;
}

// Every arrow shown at once on the first stage after its first run (the tutorial is over and
// leaves them alone), seen from where a player walking up to each place stands: for judging where
// the arrows stand against the balloons and the character.
bool ShowEveryArrow(const std::filesystem::path& dir, const std::filesystem::path& resources) {
  shotkit::Session s(Setup(dir / "data-arrows", resources, [](Store::PermanentStore& store) {
    store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 1;
  }));
  s.TapStart();
  Tutorial& tutorial = *IdleGameController::Instance()->GetTutorial();
  for (auto* arrow : {&tutorial.oilJackArrow, &tutorial.oilChangerSourcesArrow,
                      &tutorial.oilChangerDistributionsArrow, &tutorial.goalOilReceiverArrow,
                      &tutorial.jetpackShopArrow})
    (*arrow)->SetActive(true);
  struct Spot {
    const char* file;  // the picture
    Vec3 at;           // where the character stands
  };
  auto before = [](const engine::GameObject* arrow, float metres) {
    const Vec3 p = arrow->transform().position();
    return Vec3(p.x, 0.0f, p.z - metres);
  };
  const Spot spots[] = {
      {"15-arrows-jetpack-shop.png", before(tutorial.jetpackShopArrow.Get(), 0.5f)},
      {"16-arrows-oil-jack.png", before(tutorial.oilJackArrow.Get(), 6.0f)},
      {"17-arrows-intake.png", before(tutorial.oilChangerSourcesArrow.Get(), 4.0f)},
      {"18-arrows-output.png", before(tutorial.oilChangerDistributionsArrow.Get(), 5.0f)},
      {"19-arrows-goal.png", before(tutorial.goalOilReceiverArrow.Get(), 7.0f)},
  };
  bool ok = true;
  for (const Spot& spot : spots) {
    s.WalkTo(spot.at, [&] { return s.GroundDistanceTo(spot.at) < 0.6f; });
    s.Seconds(1.0f);
    ok = s.Shoot(dir / spot.file) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = shotkit::ParseShotArgs("tutorialshots", argc, argv);
  if (!args) return 2;
  const std::filesystem::path dir = args->outputDir;
  const std::filesystem::path root = args->resources;
  std::filesystem::create_directories(dir);
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  const bool tutorial = PlayTheTutorial(dir, root);
  const bool shop = ShowTheJetpackShop(dir, root);
  const bool arrows = ShowEveryArrow(dir, root);
  return tutorial && shop && arrows ? 0 : 1;
}

// oiljet: the game. Parses the command line, opens the preference store and the resources,
// builds the chosen scene and hands it to a host (a window, or headless with optional pictures;
// in the web build, the page's canvas, with the store on IndexedDB).
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Product.h"
#include "app/ReplaySession.h"
#include "app/SceneCatalog.h"
#include "content/publishing/PublishingBuilder.h"
#include "data/MasterData.h"
#include "data/MasterDataError.h"
#include "data/store/PermanentStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/ReplayHost.h"
#include "engine/platform/WindowedHost.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/Haptics.h"
#include "game/Game.h"
#include "game/GameContext.h"
#include "sales/DonutChain.h"
#if OILJET_INSPECTOR
#include "engine/inspector/Inspector.h"
#endif
#if defined(__EMSCRIPTEN__)
#include "engine/platform/web/WebDevice.h"
#include "engine/platform/web/WebHost.h"
#include "engine/prefs/web/IdbPrefsFileSystem.h"
#endif
#include "tools/bot/Bot.h"

namespace {

int Fail(const std::string& message) {
  engine::Log::Error(message);
  return 1;
}

// Exit code: the bot gave a stage up.
[[maybe_unused]] constexpr int kExitBotGaveUp = 4;  // a page has no exit code

// Installs the bot on the game's scene, as the options ask (stages: the count when none was
// given). Null, with a logged error, when its report cannot be written.
bot::Bot* InstallBot(engine::Scene& scene, const app::Options& options, int stages,
                     const std::shared_ptr<engine::PreferenceStore>& prefs) {
  bot::BotOptions b;
  b.stages = options.stages >= 0 ? options.stages : stages;
  b.skill = bot::ParseSkill(options.botSkill).value_or(bot::Skill::Perfect);
  b.reportPath = options.reportPath;
  b.seed = options.seed;
  // Made here 0644 less the umask, which the bot's stream then keeps (it would give 0666).
  if (!b.reportPath.empty()) {
    const int fd = ::open(b.reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
  if (!options.botKillAt.empty()) b.killAt = bot::ParseMoment(options.botKillAt);
  // The crash tests' kill: once the last save is on the disk, the process ends as a crash
  // would, with nothing more saved.
  auto kill = [prefs] {
    prefs->WaitForPendingWrites();
    std::raise(SIGKILL);
  };
  bot::Bot& theBot = scene.Emplace<bot::Bot>(b, kill);
  return theBot.ReportFailed() ? nullptr : &theBot;
}

}  // namespace

int main(int argc, char** argv) {
  // From here on SIGTERM and SIGINT quit through the host's quit path, which saves; one that
  // comes during start-up ends the run at its first frame.
  const engine::platform::QuitSignals quitSignals;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseCommandLine(args, error);
  if (!options) {
    std::fprintf(stderr, "oiljet: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::HelpText().c_str(), stdout);
    return 0;
  }

  const app::SceneEntry* entry = app::FindScene(options->scene, options->development, error);
  if (!entry) {
    std::fprintf(stderr, "oiljet: %s\n", error.c_str());
    return 2;
  }

#if defined(__EMSCRIPTEN__)
  // The page's files: the resources packed with it, the saved data on IndexedDB.
  if (options->resourcesDir.empty()) options->resourcesDir = "/resources";
  if (options->dataDir.empty()) options->dataDir = engine::IdbPrefsFileSystem::MountPoint();
#endif
  // Resources: the folder given, or the one found beside the program.
  std::filesystem::path resourceRoot = options->resourcesDir;
  if (resourceRoot.empty()) {
    auto found = engine::Resources::FindRoot(argv[0], app::product::kResourcesVariable);
    if (!found) return Fail("oiljet: no resources folder found; pass --resources DIR");
    resourceRoot = *found;
  }
  engine::Resources resources(resourceRoot);

  // Saved progress and settings.
  std::filesystem::path dataDir =
      options->dataDir.empty()
          ? engine::PreferenceStore::DefaultDirectory(app::product::kDataFolder)
          : std::filesystem::path(options->dataDir);
  // --record and --replay, begun before the saved data opens (a replay sets its options).
  int sessionExit = 1;
  auto session = app::ReplaySession::Begin(*options, resources, dataDir, error, sessionExit);
  if (!session && !error.empty()) {
    engine::Log::Error("oiljet: " + error);
    return sessionExit;
  }
#if defined(__EMSCRIPTEN__)
  // The page has one thread: saves are written as they are made, then sent on to IndexedDB.
  auto prefs = std::make_shared<engine::PreferenceStore>(
      dataDir, std::make_shared<engine::IdbPrefsFileSystem>(), engine::PrefsWriteMode::Synchronous);
#else
  auto prefs = std::make_shared<engine::PreferenceStore>(dataDir);
#endif

  // The scene owns the game: its services, then its objects.
  engine::Scene scene(options->seed);
  // The sound output the environment asks for. A headless run has nobody listening: unless the
  // environment asks for an output, its sound goes to a silent device instead of a mixer thread.
  const char* audioVariable = app::product::kAudioVariable;
  const std::shared_ptr<engine::AudioDevice> audio =
      options->headless && !std::getenv(audioVariable)
          ? engine::AudioDevice::OpenSilent()
          : engine::AudioDevice::Open(engine::AudioOutput::FromEnvironment(audioVariable));
  InstallGameContext(scene, prefs, resources, audio);

  // The master data is read once up front so that a broken file stops start-up with one line.
  if (entry->usesGameData) {
    try {
      MasterData::Load(resources);
    } catch (const std::exception& e) {
      return Fail(std::string("oiljet: ") + e.what());
    }
  }

  scene.Emplace<engine::Resources>(resources);
  // The screen the host will open, known before the scene is built so that layout made at build
  // time already sees it.
  engine::Screen& screen = scene.Emplace<engine::Screen>();
  screen.SetSize(options->width, options->height);
  screen.SetSafeArea(options->safeArea.SafeAreaOf(options->width, options->height));
  engine::DeviceInfo::Settings device;
  device.developmentBuild = options->development;
#if defined(__EMSCRIPTEN__)
  device.vibrationSupported = engine::platform::WebDevice::CanVibrate();
#endif
  if (session) device.newAdvertisingId = session->advertisingId();
  engine::PreferenceStore& store = *prefs;
  scene.Emplace<engine::DeviceInfo>(
      device, engine::DeviceInfo::IdStore{
                  [&store] { return store.GetString(engine::DeviceInfo::kAdvertisingIdKey); },
                  [&store](const std::string& id) {
                    store.SetString(engine::DeviceInfo::kAdvertisingIdKey, id);
                    store.Save();
                  }});
#if defined(__EMSCRIPTEN__)
  scene.Emplace<engine::Haptics>(device.vibrationSupported,
                                 engine::platform::WebDevice::VibrationMotor());
#else
  scene.Emplace<engine::Haptics>();
#endif
  // Publishing: the ad, attribution and analytics stand-ins, configured from the shipped settings
  // or the file given; what they would have sent goes to <data dir>/analytics.jsonl.
  auto publishing =
      content::PublishingSettings::Load(resources, options->publishingSettings, error);
  if (!publishing) return Fail("oiljet: " + error);
  content::InstallPublishingServices(scene, *publishing,
                                     Lumbra::GameAnalyticsSettings::Load(resources),
                                     dataDir / "analytics.jsonl", options->adDebugger);
  entry->install(scene);
  if (session && !session->Install(scene, error)) return Fail("oiljet: " + error);
  // Before the build, so that the game scene's builder makes the donut chain and its annex.
  if (options->donutChain) DonutChain::ActivateForDevelopment(scene);
  scene.Load(entry->name, entry->build);
  bot::Bot* autoplay = nullptr;
  if (options->autoplay) {
    autoplay = InstallBot(scene, *options, options->headless ? 1 : 0, prefs);
    if (!autoplay) return 1;
  }

  engine::platform::HostOptions host;
  host.title = app::product::kTitle;
  host.width = options->width;
  host.height = options->height;
  host.safeAreaInsets = options->safeArea;
  host.maxFrames = options->frames;
  host.runUntilGameTime = options->seconds;
  host.screenshotPath = options->screenshotPath;
  host.screenshotAt = options->screenshotAt;
  host.speed = options->speed;
  host.quitRequested = [&autoplay] { return autoplay && autoplay->Finished(); };
  if (session) session->Configure(host);
  host.onQuit = [&] {
    app::ReplaySession::Finish(scene);
    if (autoplay) autoplay->EndUnfinishedStage();
    // What the autosave has not written yet goes out now, durably.
    if (Game::Instance()) Store::PermanentStore::Instance().Save(true);
    prefs->Save();
    prefs->WaitForPendingWrites();
  };
  host.saveFailure = [&] { return prefs->saveFailure(); };
#if defined(__EMSCRIPTEN__)
  // A browser that refuses its storage fails the save as a full disk would.
  host.saveFailure = [&] {
    std::string failure = prefs->saveFailure();
    return failure.empty() ? engine::IdbPrefsFileSystem::failure() : failure;
  };
  host.onHidden = [&] {
    if (Game::Instance()) Store::PermanentStore::Instance().Save(true);
    prefs->Save();
    engine::IdbPrefsFileSystem::Sync();
  };
#endif
#if OILJET_INSPECTOR
  // The development inspector over the window (F1); a shipping build has no ImGui at all.
  std::unique_ptr<engine::inspector::Inspector> inspector;
  if (options->development) {
    inspector = std::make_unique<engine::inspector::Inspector>(scene, prefs);
    host.overlay = inspector.get();
  }
#endif

  const std::string shownName =
      entry->name.empty() ? std::string("the game") : "'" + entry->name + "'";
  int code = 0;
#if defined(__EMSCRIPTEN__)
  // Returns only when the page has no WebGL 2; otherwise the page runs the game from here on,
  // on this function's stack, which the browser keeps.
  code = engine::platform::RunWeb(scene, host);
  return code == engine::platform::kExitOk ? 0 : 1;
#else
  const bool limited = host.maxFrames >= 0 || host.runUntilGameTime >= 0;
  if (options->headless) {
    if (!limited && host.screenshotPath.empty() && !autoplay)
      host.maxFrames = entry->defaultHeadlessFrames;
    engine::Log::Info("oiljet: running {} headless{}", shownName, autoplay ? " with the bot" : "");
    code = session && session->replaying()
               ? engine::platform::RunReplay(scene, host, session->file())
               : engine::platform::RunHeadless(scene, host);
  } else {
    code = engine::platform::RunWindowed(scene, host);
    if (code == engine::platform::kExitNoWindow) {
      // Without a window the game is still shown working: the bot plays a stage headless.
      const bool showTheBot = entry->name.empty() && !limited && !autoplay;
      if (showTheBot) autoplay = InstallBot(scene, *options, 1, prefs);
      engine::Log::Warning("oiljet: no window could be opened; running {} headless instead{}",
                           shownName, autoplay ? ", played by the bot" : "");
      if (!limited && !autoplay) host.maxFrames = entry->defaultHeadlessFrames;
      code = engine::platform::RunHeadless(scene, host);
      if (showTheBot)
        engine::Log::Info(
            "oiljet: to play in a window, run ./play on a desktop, or under a virtual display: "
            "Xvfb :99 -screen 0 540x960x24 & DISPLAY=:99 ./play");
    }
  }
  if (code == engine::platform::kExitOk && autoplay && autoplay->GaveUp()) code = kExitBotGaveUp;
  if (code == engine::platform::kExitOk && autoplay && autoplay->ReportFailed()) code = 1;
  if (code == engine::platform::kExitOk && !app::ReplaySession::Failure(scene).empty()) code = 1;
  return code;
#endif
}

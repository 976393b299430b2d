/*
 * Runs a game scene without a window: the constructor installs the game and loads the scene,
 * pointer events play it, and Shoot captures it as a PNG. The scene is stepped only in Frames and
 * Until, and the taps, steering and walks are built on those two. The constructor and Reload look
 * up player after loading and settling, and it is null when the scene has none. StickFree allows
 * for that, while WalkTo and GroundDistanceTo need a character.
 */
#include "tools/shotkit/ShotSession.h"

#include <cstdio>

#include "content/common/GameSystems.h"
#include "content/game/GameScene.h"
#include "data/store/PermanentStore.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessGraphics.h"
#include "engine/platform/PngWriter.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/GameContext.h"
#include "game/Helper.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "stage/IdleGameController.h"
#include "ui/IdleGameStartPanel.h"

namespace shotkit {

namespace {

// A fraction of each screen side, so on a 540 by 960 frame the finger sits 75.6 pixels sideways or
// 134.4 pixels up from the centre.
constexpr float kHold = 0.14f;  // how far the finger is held from where it went down (viewport)

}  // namespace

Session::Session(SessionSetup setup) : setup_(std::move(setup)) {
  // Whatever the folder held is deleted, so never point data at a record worth keeping. With no
  // folder, prefs_ stays null.
  if (!setup_.data.empty()) {
    std::filesystem::remove_all(setup_.data);
    std::filesystem::create_directories(setup_.data);
    prefs_ = std::make_shared<engine::PreferenceStore>(setup_.data, nullptr,
                                                       engine::PrefsWriteMode::Synchronous);
  }
  InstallGameContext(scene, prefs_);
  // Resources must be in the scene before beforeLoad runs, since a hook may require them, as
  // runshots does to load the master data.
  scene.Emplace<engine::Resources>(engine::Resources(setup_.resources));
  engine::Screen& screen = scene.Emplace<engine::Screen>();
  screen.SetSize(setup_.frame.width, setup_.frame.height);
  screen.SetSafeArea(setup_.frame.safeArea);
  content::InstallGameSystems(scene);
  if (setup_.beforeLoad) setup_.beforeLoad(scene);
  if (setup_.build)
    scene.Load(setup_.sceneName, setup_.build);
  else
    scene.Load(setup_.sceneName, content::BuildGameScene);
  if (setup_.saved) {
    Store::PermanentStore& store = Store::PermanentStore::Instance();
    setup_.saved(store);
    if (store.nextGamePhase == GamePhase::Run) {
      store.Save(false);
      Helper::Reload(scene);
    }
  }
  Frames(setup_.settleFrames);
  player = scene.FindObjectOfType<Player>();
}

Session::~Session() = default;

void Session::Frames(int n) {
  for (int i = 0; i < n; ++i)
    scene.Step(kFrameTime);
}

void Session::Seconds(float s) {
  // The quotient can fall just under a whole number, so half is added before the cut: 1 s becomes
  // about 30.5 and gives 30 frames.
  Frames(static_cast<int>(s / kFrameTime + 0.5f));
}

bool Session::Until(const std::function<bool()>& done, float maxSeconds) {
  for (int i = 0; i < static_cast<int>(maxSeconds / kFrameTime); ++i) {
    // Tested before each step and once more after the last, so a condition that already holds
    // costs no frame and one met by the final step still counts.
    if (done()) return true;
    scene.Step(kFrameTime);
  }
  return done();
}

void Session::Reload() {
  scene.Reload();
  Frames(setup_.settleFrames);
  player = scene.FindObjectOfType<Player>();
}

void Session::Tap(const engine::Vec2& at) {
  engine::Input& input = engine::Input::Of(scene);
  input.PointerDown(at);
  Frames(1);
  input.PointerUp(at);
  Frames(1);
}

void Session::Tap(engine::ui::RectTransform& rect) {
  const engine::Rect r = rect.screenRect();
  Tap(engine::Vec2{r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

void Session::TapStart() {
  Tap(*IdleGameController::Instance()->gameStartPanel->startButton);
}

void Session::StartIdle() {
  TapStart();
  // The outcome is dropped: after about 6 s this returns even if the stick is not free, which
  // StickFree can tell.
  Until([&] { return StickFree(); }, 6.0f);
}

bool Session::StickFree() const {
  return player && player->playerMove->inputEnabled();
}

bool Session::Steer(const std::function<std::optional<engine::Vec2>()>& direction,
                    float maxSeconds) {
  engine::Input& input = engine::Input::Of(scene);
  const engine::Vec2 size(setup_.frame.width, setup_.frame.height);
  const engine::Vec2 centre = size * 0.5f;
  input.PointerDown(centre);
  Frames(1);
  const bool ended = Until(
      [&] {
        const std::optional<engine::Vec2> dir = direction();
        if (!dir) return true;
        // Straight up, (0, 1), holds the finger at (270, 614.4) on a 540 by 960 frame.
        input.PointerMove(centre + *dir * kHold * size);
        return false;
      },
      maxSeconds);
  input.PointerUp(centre);
  // The scene runs a third of a second past the release, so the character's state may differ from
  // when direction() ended.
  Frames(10);
  return ended;
}

bool Session::WalkTo(const engine::Vec3& target, const std::function<bool()>& arrived,
                     float maxSeconds) {
  return Steer(
      [&]() -> std::optional<engine::Vec2> {
        if (arrived()) return std::nullopt;
        // Aimed afresh each frame in a straight line, with height ignored and no way round
        // obstacles.
        const engine::Vec3 d = target - player->transform().position();
        engine::Vec2 dir(d.x, d.z);
        // Normalising a zero vector would divide by zero, so a tiny offset is passed on as it is.
        if (glm::length(dir) > 1e-4f) dir = glm::normalize(dir);
        return dir;
      },
      maxSeconds);
}

bool Session::WalkTo(const engine::Vec3& target, float within, float maxSeconds) {
  return WalkTo(
      target, [&] { return GroundDistanceTo(target) < within; }, maxSeconds);
}

float Session::GroundDistanceTo(const engine::Vec3& p) const {
  const engine::Vec3 d = p - player->transform().position();
  return glm::length(engine::Vec2(d.x, d.z));
}

bool Session::Shoot(const std::filesystem::path& file) {
  const Frame& f = setup_.frame;
  const auto pixels = engine::platform::CaptureFrame(scene, f.width, f.height);
  // Returning here skips onShot, which hears only of pictures that reached the PNG writer.
  if (pixels.empty()) {
    std::fprintf(stderr, "%s: no headless GL (EGL) on this machine\n", setup_.tool);
    return false;
  }
  const bool written = engine::platform::WritePng(file.string(), f.width, f.height, pixels);
  if (setup_.onShot) setup_.onShot(*this, file, written);
  return written;
}

}  // namespace shotkit

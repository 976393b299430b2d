// ShotSession: the pilot the picture tools share. One scene (the game scene unless a tool builds
// another) in its own data folder, on a screen of a given size and safe area, stepped at 30
// frames a second and played through the pointer as a player would; Shoot writes the screen to
// a PNG file.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/math/Math.h"

namespace engine {
class PreferenceStore;
namespace ui {
class RectTransform;
}
}  // namespace engine
namespace Store {
class PermanentStore;
}
class Player;

namespace shotkit {

inline constexpr float kFrameTime = 1.0f / 30.0f;  // one step of the scene, seconds

// The screen a session is drawn on.
struct Frame {
  int width = 540;          // pixels
  int height = 960;         // pixels
  engine::Rect safeArea{};  // empty: the whole screen
};

class Session;

// How a session starts; the defaults give the game scene on a fresh record.
struct SessionSetup {
  const char* tool = "shots";       // names the tool in its messages
  std::filesystem::path data;       // the record's folder, emptied first; empty: none is kept
  std::filesystem::path resources;  // the game's resources folder
  Frame frame;                      // the screen
  // Runs once the game context and systems are installed, before the scene is loaded (a
  // development switch, master data for a scene that does not load it itself).
  std::function<void(engine::Scene&)> beforeLoad;
  std::string sceneName = "game";
  std::function<void(engine::Scene&)> build;  // empty: the game scene
  // Changes the loaded record before the first frame; with the run phase next, the record is
  // saved and the scene loaded again so that it starts there.
  std::function<void(Store::PermanentStore&)> saved;
  int settleFrames = 2;  // stepped after loading, before the tool goes on
  // Called after each picture is written (or failed to be): what the tool prints about it.
  std::function<void(const Session&, const std::filesystem::path&, bool written)> onShot;
};

class Session {
 public:
  explicit Session(SessionSetup setup);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const Frame& frame() const { return setup_.frame; }

  void Frames(int n);
  void Seconds(float s);  // rounded to whole frames
  // Steps until done() holds, at most maxSeconds; whether it held.
  bool Until(const std::function<bool()>& done, float maxSeconds);
  // Loads the scene again from the record, settles it and finds the character again.
  void Reload();

  // A finger down and up a frame later, then one more frame.
  void Tap(const engine::Vec2& at);
  void Tap(engine::ui::RectTransform& rect);  // at its centre
  void TapStart();                            // START on the idle start panel
  // START, then the camera moves that follow it waited out.
  void StartIdle();
  bool StickFree() const;  // whether the character takes the stick

  // Puts the finger down at the centre of the screen and, each frame, holds it a little way along
  // direction() (a unit vector on the ground: up the screen is +z, right is +x) until direction()
  // gives none or maxSeconds pass; then lets go. Whether direction() ended it.
  bool Steer(const std::function<std::optional<engine::Vec2>()>& direction, float maxSeconds);
  // Steers towards target until arrived() holds, at most maxSeconds. Whether it arrived.
  bool WalkTo(const engine::Vec3& target, const std::function<bool()>& arrived,
              float maxSeconds = 20.0f);
  // The same until the character stands within that many metres of target on the ground.
  bool WalkTo(const engine::Vec3& target, float within = 0.6f, float maxSeconds = 20.0f);
  float GroundDistanceTo(const engine::Vec3& p) const;

  // Writes the screen as it is now to file; whether it was written.
  bool Shoot(const std::filesystem::path& file);

  engine::Scene scene;       // the game
  Player* player = nullptr;  // the idle character, if the scene has one

 private:
  SessionSetup setup_;
  std::shared_ptr<engine::PreferenceStore> prefs_;  // the record's folder
};

}  // namespace shotkit

// PanelScene: a bare scene for the screen panels — a fresh game over a temporary preference
// store, tweens, a recording vibrator and the sound manager on a silent output with a short tone
// for every effect, so a test can see which channels play. Sound and vibration start on. Frames
// are stepped by hand with a fixed time step; a builder block defers creation callbacks until
// its fields are set, as the scene builder does.
#pragma once

#include <string>

#include "data/store/ConfigStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TweenManager.h"
#include "sound/Sound.h"
#include "tests/engine/audio/TestTones.h"
#include "tests/src/support/TempPrefs.h"

namespace testing_support {

class PanelScene {
 public:
  PanelScene() {
    prefs.Install(scene);
    scene.Emplace<engine::tween::TweenManager>();
    for (SE key : AllSEs)
      testaudio::WriteTone(sounds.path() / "sounds" / (std::string(ResourceNameOf(key)) + ".wav"),
                           0.3f);
    Sound::Attach(scene, engine::Resources(sounds.path()), engine::AudioDevice::OpenSilent());
    Store::ConfigStore::Instance().LoadFromPlayerPrefs();  // as the game does at start-up
    Store::ConfigStore::Instance().soundEnabled = true;
    Store::ConfigStore::Instance().vibrationEnabled = true;
  }
  ~PanelScene() { Sound::Shutdown(); }
  PanelScene(const PanelScene&) = delete;
  PanelScene& operator=(const PanelScene&) = delete;

  void Step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i)
      scene.Step(dt);
  }
  // Whether the effect channel plays now (Coin: 11, its second channel 16).
  static bool Playing(int channel) {
    const engine::Ref<engine::AudioChannel> c = Sound::SEChannel(channel);
    return c && c->isPlaying();
  }

  TempPrefs prefs;            // declared first: the store outlives the scene
  testaudio::TempDir sounds;  // the tones
  engine::Scene scene;        // the panels' scene
  engine::Haptics& haptics = scene.Emplace<engine::Haptics>(true);  // records vibrations
};

}  // namespace testing_support

// Sound: the one place through which the game plays sound effects and music and asks the device
// to vibrate. The game's one manager is a service of the scene it is attached to (see
// game/GameContext.h): it moves with Attach and goes with its scene. It has a fixed bank of
// channels — one per effect, a second one for each of AddableSEs, and one for music — on a
// holder object named "Sound" that survives scene loads. An effect restarted within
// PitchUpThreshold seconds plays PitchUpIncrement higher. Sound and vibration follow the
// player's settings (Store::ConfigStore).
//
// Start-up: the game calls Sound::Attach(scene, resources) once the scene exists. The manager
// is created there (or on first use) and loads every effect; it owns the audio device given (the
// app's choice), else one on the system's default output. The holder object is
// made in the attached scene whenever a channel is needed and it does not exist. Vibration goes
// to the engine::Haptics service of the attached scene; without one the device has no vibrator.
// Attaching another scene moves the manager and its holder there; attaching other resources or
// another device starts a new manager. Used before any Attach (tests of other parts), every
// effect counts as registered but empty, nothing plays, and the log says so once at
// information level.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "sound/BGM.h"
#include "sound/SE.h"

class Sound {
  struct Private {};  // keeps construction to the class itself

 public:
  static constexpr float PitchUpThreshold = 0.1f;   // seconds within which a restart pitches up
  static constexpr float PitchUpIncrement = 0.05f;  // pitch added per quick restart
  // The effects that own a second channel, so that they can overlap themselves.
  static constexpr std::array<SE, 3> AddableSEs = {SE::GradeUp, SE::BoostFadeIn, SE::Coin};

  // Binds the singleton to the scene its holder object lives in and the resources its clips come
  // from; `device` is the output to use (nullptr: opened from the environment at creation).
  static void Attach(engine::Scene& scene, engine::Resources resources,
                     std::shared_ptr<engine::AudioDevice> device = nullptr);
  // Drops the singleton: its holder object is destroyed, clips and device are released. The next
  // Attach or use creates it anew.
  static void Shutdown();

  // Plays an effect on its channel (or the second channel of an addable effect, whichever was
  // started less recently); returns that channel, or none when sound is off or the key is not
  // registered.
  static engine::Ref<engine::AudioChannel> PlaySE(SE key, bool loop = false, bool fixPitch = false);
  // Stops the effect's channel and, for an addable effect, its second channel.
  static bool StopSE(SE key);
  static void StopAllSEs();
  // Plays registered music looped at volume 0.4; false when sound is off or it is not registered.
  static bool PlayBGM(BGM key);
  static bool StopBGM();
  // Vibrates when the device has a vibrator and vibration is switched on.
  static void PlayVibration(int milliseconds);

  // Registration: loads "Sounds/" + name as the clip of the key; a key registered again logs a
  // warning and keeps only the newer clip; a missing resource registers an empty entry.
  static void LoadSE(SE key, std::string_view name);
  static void LoadBGM(BGM key, std::string_view name);

  // ---- state, for tests and tools ----
  // One channel per effect plus a second one per addable effect: 14 + 3 = 17.
  static constexpr int MaxSEChannelNum() {
    return static_cast<int>(AllSEs.size() + AddableSEs.size());
  }
  static bool IsRegistered(SE key);
  // The registered clip (nullptr for an empty entry or an unregistered key).
  static std::shared_ptr<const engine::AudioClip> ClipOf(SE key);
  // Effect channel 0..16 and the music channel, as they are now (none before they are made).
  static engine::Ref<engine::AudioChannel> SEChannel(int index);
  static engine::Ref<engine::AudioChannel> BGMChannel();
  static engine::Ref<engine::GameObject> Holder();
  static std::shared_ptr<engine::AudioDevice> Device();

  Sound(Private, std::optional<engine::Resources> resources,
        std::shared_ptr<engine::AudioDevice> device);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

 private:
  // Marks a scene Sound is attached to; gone when the scene is.
  struct SceneMark {
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // expires with the scene
  };

  static Sound& Instance();

  void BindScene(engine::Scene& scene);
  // The attached scene while it exists.
  engine::Scene* scene() const;
  // Makes the holder object and its channels when they do not exist; false without a scene.
  bool EnsureChannels();
  // The channel an effect plays on now.
  int ChannelIndexFor(SE key) const;
  std::shared_ptr<const engine::AudioClip> LoadClip(std::string_view name) const;
  void RegisterSE(SE key, std::string_view name);
  void RegisterBGM(BGM key, std::string_view name);
  void StopChannels(SE key);

  engine::Ref<engine::GameObject> _object;                           // holder "Sound"
  engine::Ref<engine::AudioChannel> _sourceBGM;                      // the music channel
  std::vector<engine::Ref<engine::AudioChannel>> _sourceSEChannels;  // 17 effect channels
  std::map<BGM, std::shared_ptr<const engine::AudioClip>> _poolBGM;  // registered music
  std::map<SE, std::shared_ptr<const engine::AudioClip>> _poolSE;    // registered effects
  // Per channel, the engine time of its last start; minus infinity before the first, so that a
  // first start is never taken for a quick restart.
  std::vector<double> _lastSECalledTimes;

  std::optional<engine::Resources> _resources;   // where clips are loaded from
  std::shared_ptr<engine::AudioDevice> _device;  // the output every channel plays on
  engine::Scene* _scene = nullptr;               // valid only while _sceneAlive has not expired
  std::weak_ptr<int> _sceneAlive;                // the attached scene's mark
  bool _warnedNoScene = false;                   // the missing-scene warning was given
};

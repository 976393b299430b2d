/*
 * Keeps one sound manager in a slot of a live scene; the static calls reach it through Instance,
 * which makes a silent one when none is held. Attach moves or replaces the manager, and BindScene
 * ties it to the scene. PlaySE and PlayBGM look up a clip loaded at registration, call
 * EnsureChannels so that the holder and its channels exist, then set up and start a channel.
 * Effect channel numbers index both the bank and the table of last start times, which decides
 * between an effect's two channels and whether the pitch rises.
 */
#include "sound/Sound.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "data/store/ConfigStore.h"
#include "engine/core/Errors.h"
#include "engine/services/Haptics.h"
#include "sound/SoundLog.h"

namespace {

// The scene service that owns the game's one sound manager.
struct SoundSlot {
  std::unique_ptr<Sound> sound;  // the manager, while this scene holds it
};

// The slot of the live scene that holds a manager, or null.
SoundSlot* HeldSlot() {
  // A scene the manager has moved away from keeps an empty slot, so the slot's content is checked
  // too.
  for (engine::Scene* scene : engine::Scene::Live())
    if (auto* slot = scene->Get<SoundSlot>(); slot && slot->sound) return slot;
  return nullptr;
}

constexpr double kNeverStarted = -std::numeric_limits<double>::infinity();
constexpr float kBGMVolume = 0.4f;

// The order in which the effects are registered when the manager is created.
constexpr std::array<SE, SECount> kLoadOrder = {
    SE::FactoryShop, SE::GradeUp, SE::Footfalls, SE::Jump,    SE::Boost,
    SE::BoostFadeIn, SE::Wind,    SE::Landing,   SE::Item1,   SE::Item2,
    SE::Item3,       SE::Item4,   SE::Coin,      SE::Confetti};

// Position of an effect among AddableSEs, or -1.
int AddableIndexOf(SE key) {
  for (size_t i = 0; i < Sound::AddableSEs.size(); ++i)
    if (Sound::AddableSEs[i] == key) return static_cast<int>(i);
  return -1;
}

}  // namespace

// ---- creation ----

Sound::Sound(Private, std::optional<engine::Resources> resources,
             std::shared_ptr<engine::AudioDevice> device)
    : _lastSECalledTimes(static_cast<size_t>(MaxSEChannelNum()), kNeverStarted),
      _resources(std::move(resources)),
      _device(std::move(device)) {
  // Without resources LoadClip returns null, so the loop below still registers every effect, each
  // with an empty clip.
  if (!_resources) SoundLog.Info("used before Sound::Attach; no sound resources are loaded");
  for (SE key : kLoadOrder)
    RegisterSE(key, ResourceNameOf(key));
}

Sound::~Sound() {
  // The holder is left alone when its scene is gone or its destruction has already been requested.
  if (engine::Scene* s = scene(); s && _object && !_object->IsDestroyRequested())
    s->Destroy(*_object);
}

Sound& Sound::Instance() {
  if (SoundSlot* held = HeldSlot()) return *held->sound;
  // Nothing can play before Attach names a scene, so no output is opened until then.
  auto& slot = engine::Scene::RequireActive().GetOrEmplace<SoundSlot>();
  slot.sound = std::make_unique<Sound>(Private{}, std::nullopt, engine::AudioDevice::OpenSilent());
  return *slot.sound;
}

void Sound::Attach(engine::Scene& scene, engine::Resources resources,
                   std::shared_ptr<engine::AudioDevice> device) {
  std::unique_ptr<Sound> sound;
  if (SoundSlot* held = HeldSlot()) {
    // Taken out of the old slot first, so that the manager has a single owner while it is compared
    // and moved.
    sound = std::move(held->sound);
    // A manager made by Instance has no resources and so never matches: the first Attach replaces
    // it, silent output included.
    const bool sameResources = sound->_resources && sound->_resources->root() == resources.root();
    // A null device means no preference and keeps the one in use.
    const bool sameDevice = !device || device == sound->_device;
    if (!sameResources || !sameDevice) sound.reset();
  }
  if (!sound)
    sound = std::make_unique<Sound>(Private{}, std::move(resources),
                                    device ? std::move(device) : engine::AudioDevice::Open());
  // The manager moves to the scene it plays in and goes with it.
  auto& slot = scene.GetOrEmplace<SoundSlot>();
  slot.sound = std::move(sound);
  // Comes after the slot is filled; for a manager that stays in the same scene it changes nothing.
  slot.sound->BindScene(scene);
}

void Sound::Shutdown() {
  if (SoundSlot* held = HeldSlot()) held->sound.reset();
}

void Sound::BindScene(engine::Scene& scene) {
  // Attaching the same scene again keeps the holder, its channels and the start times.
  if (this->scene() == &scene) return;
  // The old scene's holder (if that scene is still there) falls quiet and goes.
  if (engine::Scene* old = this->scene(); old && _object && !_object->IsDestroyRequested())
    old->Destroy(*_object);
  // With the references cleared, EnsureChannels builds a new bank in the new scene when one is
  // next needed.
  _object.Reset();
  _sourceBGM.Reset();
  _sourceSEChannels.clear();
  // Engine time starts again in another scene: earlier starts say nothing about it.
  std::fill(_lastSECalledTimes.begin(), _lastSECalledTimes.end(), kNeverStarted);

  // A scene attached before still has its mark, which is used again.
  SceneMark* mark = scene.Get<SceneMark>();
  if (!mark) mark = &scene.Emplace<SceneMark>();
  _scene = &scene;
  // Only a weak reference is kept, so it expires with the scene that owns the mark, and scene()
  // then returns null instead of a dangling pointer.
  _sceneAlive = mark->alive;
  _warnedNoScene = false;
}

engine::Scene* Sound::scene() const {
  return _sceneAlive.expired() ? nullptr : _scene;
}

// ---- registration ----

std::shared_ptr<const engine::AudioClip> Sound::LoadClip(std::string_view name) const {
  if (!_resources) return nullptr;
  const std::string path = "Sounds/" + std::string(name);
  // A failed load is logged and ends as a null clip, so one bad file does not stop the
  // registration of the others.
  try {
    if (auto file = _resources->FindAudio(path)) {
      // "se/item1" becomes "item1"; a name without a slash is kept whole, because npos + 1 wraps
      // to 0.
      const std::string clipName(name.substr(name.find_last_of('/') + 1));
      return engine::AudioClip::Load(_device, *file, clipName);
    }
    SoundLog.Warning("no audio resource {}", path);
  } catch (const std::exception& e) {
    SoundLog.Warning("cannot load {}: {}", path, e.what());
  }
  return nullptr;
}

void Sound::RegisterSE(SE key, std::string_view name) {
  // ChannelIndexFor relies on this check: PlaySE passes it registered keys only, so the index
  // there cannot be -1.
  if (IndexOf(key) < 0) throw engine::ArgumentOutOfRangeException("key");
  // Erasing first tells from the count whether the key was already present.
  if (_poolSE.erase(key) > 0) SoundLog.Warning("同じキーを持つSEを重複して登録しました");
  _poolSE[key] = LoadClip(name);
}

void Sound::RegisterBGM(BGM key, std::string_view name) {
  if (_poolBGM.erase(key) > 0) SoundLog.Warning("同じキーを持つBGMを重複して登録しました");
  _poolBGM[key] = LoadClip(name);
}

void Sound::LoadSE(SE key, std::string_view name) {
  Instance().RegisterSE(key, name);
}

void Sound::LoadBGM(BGM key, std::string_view name) {
  Instance().RegisterBGM(key, name);
}

// ---- channels ----

bool Sound::EnsureChannels() {
  // The bank counts as complete only if the holder, the music channel and all effect channels
  // still exist.
  const bool complete =
      _object && !_object->IsDestroyRequested() && _sourceBGM &&
      _sourceSEChannels.size() == static_cast<size_t>(MaxSEChannelNum()) &&
      std::all_of(_sourceSEChannels.begin(), _sourceSEChannels.end(),
                  [](const engine::Ref<engine::AudioChannel>& c) { return c.Get() != nullptr; });
  if (complete) return true;
  engine::Scene* s = scene();
  if (!s) {
    if (!_warnedNoScene) SoundLog.Info("no scene to hold the audio channels; call Sound::Attach");
    // Limits the message to one until BindScene resets the flag.
    _warnedNoScene = true;
    return false;
  }
  // One lost channel replaces the whole holder, which keeps channel positions and numbers in step.
  if (_object && !_object->IsDestroyRequested()) s->Destroy(*_object);  // lost a channel
  engine::GameObject& holder = s->CreateGameObject("Sound");
  _sourceBGM = holder.AddComponent<engine::AudioChannel>(_device);
  _sourceSEChannels.clear();
  // Positions 0 to 13 are the effects' own channels; 14 to 16 are the second ones, in AddableSEs
  // order.
  for (int i = 0; i < MaxSEChannelNum(); ++i)
    _sourceSEChannels.emplace_back(holder.AddComponent<engine::AudioChannel>(_device));
  s->DontDestroyOnLoad(holder);
  _object = holder;
  return true;
}

int Sound::ChannelIndexFor(SE key) const {
  const int own = IndexOf(key);  // an effect's own channel is its number
  const int addable = AddableIndexOf(key);
  if (addable < 0) return own;
  // Coin is number 11 and third among the addable effects, so its second channel is 14 + 2 = 16.
  const int second = static_cast<int>(AllSEs.size()) + addable;
  // Starts of Coin at 1.00, 1.05 and 1.08 seconds use channels 11, 16 and 11. A tie, as before the
  // first start, goes to the own channel.
  return _lastSECalledTimes[static_cast<size_t>(own)] >
                 _lastSECalledTimes[static_cast<size_t>(second)]
             ? second
             : own;
}

void Sound::StopChannels(SE key) {
  const int own = IndexOf(key);  // an effect's own channel is its number
  // Unlike playing, stopping accepts any key, so a number outside the enumeration is turned away
  // here.
  if (own < 0) return;
  if (auto* c = _sourceSEChannels[static_cast<size_t>(own)].Get()) c->Stop();
  if (const int addable = AddableIndexOf(key); addable >= 0) {
    const size_t second = AllSEs.size() + static_cast<size_t>(addable);
    if (auto* c = _sourceSEChannels[second].Get()) c->Stop();
  }
}

// ---- operations ----

engine::Ref<engine::AudioChannel> Sound::PlaySE(SE key, bool loop, bool fixPitch) {
  // Tested before Instance, so a muted game does not create a manager just to play nothing.
  if (!Store::ConfigStore::Instance().soundEnabled) return {};
  Sound& self = Instance();
  const auto entry = self._poolSE.find(key);
  if (entry == self._poolSE.end()) {
    SoundLog.Warning("未登録のSE {} を再生しようとしました", ToString(key));
    return {};
  }
  if (!self.EnsureChannels()) return {};

  const int index = self.ChannelIndexFor(key);
  engine::AudioChannel& channel = *self._sourceSEChannels[static_cast<size_t>(index)];
  double& lastCalled = self._lastSECalledTimes[static_cast<size_t>(index)];
  const double now = self.scene()->time().time();
  // The rise builds on the channel's current pitch: starts at 0, 0.05 and 0.10 seconds on one
  // channel play at 1.0, 1.05 and 1.10. A longer gap or fixPitch returns it to 1.0.
  const float pitch =
      !fixPitch && now - lastCalled < PitchUpThreshold ? channel.pitch() + PitchUpIncrement : 1.0f;
  channel.SetPitch(pitch);
  channel.SetLoop(loop);
  // Must follow the pitch choice, which needs the previous start time.
  lastCalled = now;
  channel.SetClip(entry->second);
  channel.Play();
  return channel;
}

bool Sound::StopSE(SE key) {
  Sound& self = Instance();
  // EnsureChannels has to succeed first, because StopChannels indexes the bank without checking
  // its size. The sound setting is not consulted, so an effect can still be stopped after sound is
  // switched off.
  if (self.EnsureChannels()) self.StopChannels(key);
  return true;
}

void Sound::StopAllSEs() {
  // StopSE also covers the second channels; music is not touched.
  for (SE key : AllSEs)
    StopSE(key);
}

bool Sound::PlayBGM(BGM key) {
  if (!Store::ConfigStore::Instance().soundEnabled) return false;
  Sound& self = Instance();
  const auto entry = self._poolBGM.find(key);
  if (entry == self._poolBGM.end()) {
    SoundLog.Warning("未登録のBGM {} を再生しようとしました", ToString(key));
    return false;
  }
  if (!self.EnsureChannels()) return false;
  engine::AudioChannel& channel = *self._sourceBGM;
  // Music has a single channel, so whatever it was playing is stopped before the new clip is set.
  channel.Stop();
  channel.SetLoop(true);
  channel.SetClip(entry->second);
  channel.SetVolume(kBGMVolume);
  channel.Play();
  return true;
}

bool Sound::StopBGM() {
  Sound& self = Instance();
  if (self.EnsureChannels()) self._sourceBGM->Stop();
  return true;
}

void Sound::PlayVibration(int milliseconds) {
  Sound& self = Instance();
  engine::Scene* s = self.scene();
  engine::Haptics* haptics = s ? s->Get<engine::Haptics>() : nullptr;
  // Vibration has its own setting and still works when sound is off.
  if (!haptics || !haptics->supported() || !Store::ConfigStore::Instance().vibrationEnabled) return;
  haptics->Vibrate(static_cast<std::int64_t>(milliseconds));
  // A request of 1000 or more also triggers the default vibration; 999 does not.
  if (milliseconds > 999) haptics->VibrateDefault();
}

// ---- state ----

bool Sound::IsRegistered(SE key) {
  // True also for an entry whose clip could not be loaded.
  return Instance()._poolSE.contains(key);
}

std::shared_ptr<const engine::AudioClip> Sound::ClipOf(SE key) {
  const auto& pool = Instance()._poolSE;
  const auto it = pool.find(key);
  return it == pool.end() ? nullptr : it->second;
}

engine::Ref<engine::AudioChannel> Sound::SEChannel(int index) {
  const auto& channels = Instance()._sourceSEChannels;
  // The bank is empty until EnsureChannels has run, so the size test also covers that case.
  if (index < 0 || static_cast<size_t>(index) >= channels.size()) return {};
  return channels[static_cast<size_t>(index)];
}

engine::Ref<engine::AudioChannel> Sound::BGMChannel() {
  return Instance()._sourceBGM;
}

engine::Ref<engine::GameObject> Sound::Holder() {
  return Instance()._object;
}

std::shared_ptr<engine::AudioDevice> Sound::Device() {
  return Instance()._device;
}

// AudioChannel: a component that plays one clip at a time — pitch, loop, volume, play, stop, and
// whether it is playing. Through OpenAL it owns one source; on a silent device (or when the
// device has no source left) it tracks its own playing time, advanced each frame by unscaled time
// and pitch, so "is it playing" still answers as a real channel would. A channel on an object kept
// across scene loads keeps playing through them. Depends on AudioDevice, AudioClip, engine/core.
#pragma once

#include <AL/al.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioChannel : public Behaviour {
 public:
  explicit AudioChannel(std::shared_ptr<AudioDevice> device);
  ~AudioChannel() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Stops the channel and sets the clip it plays next (nullptr: nothing). A clip loaded into
  // another device cannot be played here: it is refused with a warning.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  // Playback speed and pitch factor; 1 is the clip as recorded. Negative values count as 0.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // Gain from 0 (silent) to 1 (as recorded); values outside are clamped.
  float volume() const { return volume_; }
  void SetVolume(float volume);

  // Plays the clip from its start; a playing channel restarts. Without a clip, or on a disabled
  // channel (with a warning), nothing plays.
  void Play();
  void Stop();
  bool isPlaying() const;
  // Seconds into the clip of the current playback (0 when stopped).
  float time() const;

  const std::shared_ptr<AudioDevice>& device() const { return device_; }

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 protected:
  void Update() override;
  // A disabled or deactivated channel falls quiet.
  void OnDisable() override;

 private:
  std::shared_ptr<AudioDevice> device_;    // the output; outlives the source
  std::shared_ptr<const AudioClip> clip_;  // what Play starts; attached to the source
  ALuint source_ = 0;                      // OpenAL source, 0 when tracking time alone
  float pitch_ = 1.0f;                     // playback speed factor
  float volume_ = 1.0f;                    // gain, 0..1
  bool loop_ = false;                      // restart at the end
  bool playing_ = false;                   // without a source: a clip is playing
  double position_ = 0.0;                  // without a source: seconds into the clip
};

}  // namespace engine

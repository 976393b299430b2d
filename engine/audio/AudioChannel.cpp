/*
 * Plays a clip through an OpenAL source, or imitates playback with a clock of its own when source_
 * is 0. Setters store the value first and then pass it to the source, making the device current
 * before they touch OpenAL. Without a source, Play and Stop set playing_ and position_, and Update
 * moves the position on and ends or wraps it. isPlaying and time answer from whichever of the two
 * is in use.
 */
#include "engine/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

AudioChannel::AudioChannel(std::shared_ptr<AudioDevice> device) : device_(std::move(device)) {
  if (!device_) device_ = AudioDevice::OpenSilent();
  if (!device_->usesOpenAl()) return;
  device_->MakeCurrent();
  // Clears any earlier error, so that the check below reports on alGenSources alone.
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("Audio: no OpenAL source left; this channel plays silently");
    source_ = 0;
  }
}

AudioChannel::~AudioChannel() {
  if (!source_) return;
  device_->MakeCurrent();
  alSourceStop(source_);
  // OpenAL will not delete a buffer still attached to a source, so it is detached before clip_ is
  // released.
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
}

void AudioChannel::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip && &clip->device() != device_.get()) {
    Log::Warning("Audio: the clip {} belongs to another device; not set", clip->name());
    return;
  }
  // Has to come before the buffer changes: OpenAL rejects a new buffer on a playing or paused
  // source.
  Stop();
  clip_ = std::move(clip);
  if (!source_) return;
  device_->MakeCurrent();
  alSourcei(source_, AL_BUFFER, clip_ ? static_cast<ALint>(clip_->buffer()) : 0);
}

void AudioChannel::SetPitch(float pitch) {
  pitch_ = pitch;
  if (!source_) return;
  device_->MakeCurrent();
  // pitch_ keeps the value as given, even a negative one; the floor of 0 is applied where the
  // pitch is used, here and in Update.
  alSourcef(source_, AL_PITCH, std::max(pitch_, 0.0f));
}

void AudioChannel::SetLoop(bool loop) {
  loop_ = loop;
  if (!source_) return;
  device_->MakeCurrent();
  alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

void AudioChannel::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!source_) return;
  device_->MakeCurrent();
  alSourcef(source_, AL_GAIN, volume_);
}

void AudioChannel::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("Audio: cannot play a disabled channel on '{}'", gameObject().name());
    return;
  }
  if (!clip_) return;
  // Counted before the two paths part, so plays without a source count too.
  device_->CountPlay();
  if (source_) {
    device_->MakeCurrent();
    alSourcePlay(source_);  // restarts a playing source from the beginning
    return;
  }
  playing_ = true;
  position_ = 0.0;
}

void AudioChannel::Stop() {
  playing_ = false;
  position_ = 0.0;
  if (!source_) return;
  device_->MakeCurrent();
  alSourceStop(source_);
}

bool AudioChannel::isPlaying() const {
  if (!source_) return playing_;
  device_->MakeCurrent();
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

float AudioChannel::time() const {
  if (!source_) return static_cast<float>(position_);
  device_->MakeCurrent();
  ALfloat seconds = 0.0f;
  alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void AudioChannel::Update() {
  if (source_ || !playing_ || !clip_) return;
  // A frame of 0.02 s at pitch 1.5 advances the position by 0.03 s; at pitch 0 it stands still
  // while the channel still counts as playing.
  position_ += static_cast<double>(scene().time().unscaledDeltaTime()) * std::max(pitch_, 0.0f);
  const double length = clip_->length();
  if (position_ < length) return;
  // The remainder keeps the overshoot: in a 2 s clip, 2.05 wraps to 0.05. A clip of length 0 stops
  // even when looping, as fmod by zero would give NaN.
  if (loop_ && length > 0.0)
    position_ = std::fmod(position_, length);
  else
    Stop();
}

void AudioChannel::OnDisable() {
  Stop();
}

void AudioChannel::InspectFields(FieldSink& fields) {
  fields.Text("clip", clip_ ? std::string_view(clip_->name()) : std::string_view("-"));
  fields.Text("playing", isPlaying() ? "yes" : "no");
  // Edits go to copies and back through the setters, so that clamping and the OpenAL source
  // follow.
  float v = volume_, p = pitch_;
  if (fields.Float("volume", v, 0.0f, 1.0f)) SetVolume(v);
  if (fields.Float("pitch", p, 0.0f, 4.0f)) SetPitch(p);
  bool l = loop_;
  if (fields.Bool("loop", l)) SetLoop(l);
}

}  // namespace engine

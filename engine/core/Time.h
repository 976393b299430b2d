// Time: the clocks of one scene. Game time advances by frame time times the time scale; unscaled
// and real time advance by frame time alone. Hosts feed the frame time, so a headless run with a
// fixed step is fully deterministic and nothing here reads the wall clock.
#pragma once

namespace engine {

class Time {
 public:
  static constexpr float kDefaultFixedDeltaTime = 0.02f;

  // Game time in seconds since the scene started (scaled).
  double time() const { return time_; }
  // The current frame's scaled duration; inside a fixed step, the fixed step.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Unscaled time since the process started, as fed by the host.
  double realtimeSinceStartup() const { return realtime_; }
  double fixedTime() const { return fixedTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
  // The longest frame time counted in one frame; longer frames are cut to this.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  long frameCount() const { return frameCount_; }
  bool inFixedTimeStep() const { return inFixedStep_; }

  // Frames per second the host paces to; -1 means as fast as the display allows.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  // Rendering quality, 0 (lowest) to qualityLevelCount() - 1.
  int qualityLevel() const { return qualityLevel_; }
  void SetQualityLevel(int level);
  int qualityLevelCount() const { return qualityLevelCount_; }
  void SetQualityLevelCount(int count);

  // ---- holds: another activity in front of the game (a full-screen ad) ----
  // While held, a frame advances real and unscaled time only: game time stands still and only
  // the systems' BeforeFrame hooks run (input, the UI's pointer routing), so the game neither
  // moves nor sees the pointer, as on a phone whose game activity is behind another one. The
  // time scale is left alone. Holds nest; a frame is held when it begins held.
  void Hold() { ++holds_; }
  void Release() {
    if (holds_ > 0) --holds_;
  }
  bool held() const { return holds_ > 0; }

 private:
  friend class Scene;
  double time_ = 0.0;
  float deltaTime_ = 0.0f;
  double unscaledTime_ = 0.0;
  float unscaledDeltaTime_ = 0.0f;
  double realtime_ = 0.0;
  double fixedTime_ = 0.0;
  double fixedAccumulator_ = 0.0;  // scaled time not yet consumed by fixed steps
  float fixedDeltaTime_ = kDefaultFixedDeltaTime;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  float timeScale_ = 1.0f;
  long frameCount_ = 0;
  bool inFixedStep_ = false;
  int targetFrameRate_ = -1;
  int qualityLevel_ = 2;
  int qualityLevelCount_ = 3;
  int holds_ = 0;  // Hold calls not yet released
};

inline void Time::SetQualityLevel(int level) {
  qualityLevel_ = level < 0 ? 0 : (level >= qualityLevelCount_ ? qualityLevelCount_ - 1 : level);
}
inline void Time::SetQualityLevelCount(int count) {
  qualityLevelCount_ = count < 1 ? 1 : count;
  SetQualityLevel(qualityLevel_);
}

}  // namespace engine

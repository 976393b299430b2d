// Lumbra::AdTimer: shows an interstitial through the publishing facade at a fixed interval of
// game time (a paused game does not count). Sits on the facade's object; the debug menu's ad
// switch enables and disables the component.
#pragma once

#include "engine/core/Component.h"

namespace Lumbra {

class AdTimer : public engine::Behaviour {
 public:
  // ---- authored ----
  float interval = 90.0f;                 // seconds of game time between interstitials
  bool autoPlay = true;                   // show one when the interval has elapsed
  bool enabledInEditor = false;           // run inside an authoring editor
  bool enabledInDevelopmentBuild = true;  // run in a development build

  bool IsReady() const { return _time >= interval; }
  void ResetTimer() { _time = 0.0f; }
  void ResumeTimer() { _update = true; }
  void PauseTimer() { _update = false; }
  void SetInterval(float value) { interval = value; }
  void SetAutoPlay(bool value) { autoPlay = value; }
  void SetEnabledInEditor(bool value) { enabledInEditor = value; }
  void SetEnabledInDevelopmentBuild(bool value) { enabledInDevelopmentBuild = value; }
  float Time() const { return _time; }

 protected:
  void Update() override;

 private:
  bool _update = true;  // counting
  float _time = 0.0f;   // seconds since the last interstitial or reset
};

}  // namespace Lumbra

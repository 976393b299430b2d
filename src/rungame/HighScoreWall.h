// HighScoreWall: the wall that stands at the stage's old record while a flight comes close to
// it. It fades in where it is put and fades out when the record is passed; its graphics keep
// their objects active once shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine::ui {
class Graphic;
}

namespace RunGame {

class HighScoreWall : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ui::Graphic>> wallGraphics;  // what the wall is drawn with

  bool IsActive() const { return _isActive; }

  // Unless already shown: shows every graphic, fading it in from transparent to its authored
  // opacity over duration, and moves the wall to position.
  void ActivateAt(const engine::Vec3& position, float duration);
  // Unless hidden: fades every graphic out over duration (a fade-in under way stops where it is).
  void Hide(float duration);

 protected:
  // Remembers each graphic's authored opacity, the level a fade-in reaches.
  void Awake() override;
  // Starts hidden: every graphic's object is switched off.
  void OnEnable() override;

 private:
  // The authored opacity of graphic i; its current one when it was added after creation.
  float ShownAlpha(size_t i) const;

  bool _isActive = false;           // shown, or fading in
  std::vector<float> _shownAlphas;  // authored opacity per graphic, by index
};

}  // namespace RunGame

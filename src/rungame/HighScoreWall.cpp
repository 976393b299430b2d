/*
 * Fades a set of graphics in and out around one flag, _isActive, which makes repeated ActivateAt
 * or Hide calls harmless. Awake must read the opacities before any fade changes them, since later
 * fades run up to those remembered values.
 */
#include "rungame/HighScoreWall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace RunGame {

namespace tw = engine::tween;

void HighScoreWall::Awake() {
  _shownAlphas.clear();
  for (const auto& graphic : wallGraphics)
    _shownAlphas.push_back(graphic ? graphic->alpha() : 1.0f);
}

// Each enabling starts over as hidden, so ActivateAt works again even if the wall was disabled
// while shown.
void HighScoreWall::OnEnable() {
  _isActive = false;
  for (const auto& graphic : wallGraphics)
    if (graphic) graphic->gameObject().SetActive(false);
}

float HighScoreWall::ShownAlpha(size_t i) const {
  if (i < _shownAlphas.size()) return _shownAlphas[i];
  return wallGraphics[i] ? wallGraphics[i]->alpha() : 1.0f;
}

void HighScoreWall::ActivateAt(const engine::Vec3& position, float duration) {
  if (_isActive) return;
  _isActive = true;
  auto& tweens = tw::TweenManager::Of(scene());
  for (size_t i = 0; i < wallGraphics.size(); ++i) {
    engine::ui::Graphic* graphic = wallGraphics[i].Get();
    if (!graphic) continue;
    graphic->gameObject().SetActive(true);
    // Ends a fade-out that is still running, which would otherwise go on pulling the opacity to 0
    // against the new fade-in.
    tweens.Complete(*graphic);
    // Up to the authored opacity: after a Hide the current one is 0.
    const float shown = ShownAlpha(i);
    graphic->SetAlpha(0.0f);
    tw::DOFade(*graphic, shown, duration);
  }
  transform().SetPosition(position);
}

void HighScoreWall::Hide(float duration) {
  if (!_isActive) return;
  _isActive = false;
  auto& tweens = tw::TweenManager::Of(scene());
  for (const auto& ref : wallGraphics) {
    engine::ui::Graphic* graphic = ref.Get();
    if (!graphic) continue;
    // Kill leaves the opacity where it is, so a wall at 0.4 fades from 0.4; completing the tween
    // would flash it to full first.
    tweens.Kill(*graphic);
    tw::DOFade(*graphic, 0.0f, duration);
  }
}

}  // namespace RunGame

/*
 * Shows the balance and reacts to its changes: an equal amount is ignored, a loss only rewrites
 * the text, and a gain also punches the scale and may play the coin effects.
 */
#include "ui/PlayerBalancePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sound/Sound.h"

namespace UI {

void PlayerBalancePanel::Awake() {
  ShowAmount();
}

void PlayerBalancePanel::ShowAmount() {
  if (engine::ui::Text* text = amountText.Get()) text->SetText(std::to_string(_amount));
}

void PlayerBalancePanel::UpdateDisplayTexts(std::int64_t amount) {
  if (amount == _amount) return;
  const bool gained = amount > _amount;
  _amount = amount;
  ShowAmount();
  if (!gained) return;
  if (engine::ui::RectTransform* origin = scalingOrigin.Get()) {
    engine::Transform& t = origin->transform();
    // Finishes a running punch first; a new one started midway would take the swollen scale as its
    // rest size.
    engine::tween::TweenManager::Of(scene()).Complete(t);
    engine::tween::DOPunchScale(t, PunchScale, PunchDuration, PunchVibrato, PunchElasticity);
  }
  const double now = scene().time().time();
  // Sound and vibration share this timer: gains that follow too closely still punch the scale but
  // stay silent.
  if (now - _playedSoundLastTime > SoundInterval) {
    _playedSoundLastTime = now;
    Sound::PlaySE(SE::Coin, false, true);
    Sound::PlayVibration(CoinVibrationMilliseconds);
  }
}

}  // namespace UI

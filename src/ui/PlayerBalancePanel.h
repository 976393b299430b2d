// UI::PlayerBalancePanel: the money balance in the screen's corner. A gain bounces the panel and
// clinks a coin (at most once per SoundInterval of game time); a loss only changes the number.
// It starts on a sentinel above any real balance, so the first real update is a quiet decrease.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace UI {

class PlayerBalancePanel : public engine::Behaviour {
 public:
  static constexpr float SoundInterval = 0.05f;  // seconds that must pass between coin sounds
  static constexpr std::int64_t InitialAmount = 2147483647;  // shown until the first update
  static constexpr float PunchDuration = 0.15f;              // seconds of the gain's bounce
  static constexpr int PunchVibrato = 10;                    // swings of the bounce
  static constexpr float PunchElasticity = 1.0f;             // how far the back swings go
  inline static const engine::Vec3 PunchScale{0.1f};         // the bounce's push on the scale
  static constexpr int CoinVibrationMilliseconds = 6;        // the tap that goes with the coin

  engine::Ref<engine::ui::Text> amountText;              // the balance in decimal digits
  engine::Ref<engine::ui::RectTransform> scalingOrigin;  // the rectangle that bounces

  // Shows amount. The same amount changes nothing; a larger one bounces and (not too often)
  // clinks with a 6 ms vibration; a smaller one changes the text only.
  void UpdateDisplayTexts(std::int64_t amount);

  std::int64_t Amount() const { return _amount; }

 protected:
  // Shows the amount held (the sentinel until the first update).
  void Awake() override;

 private:
  void ShowAmount();

  std::int64_t _amount = InitialAmount;  // the amount shown
  // Game time of the last coin sound; minus infinity before the first, so that it always sounds.
  double _playedSoundLastTime = -std::numeric_limits<double>::infinity();
};

}  // namespace UI

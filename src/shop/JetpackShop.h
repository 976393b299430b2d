// JetpackShop: the spot on the idle field where the jetpack is bought up grade by grade with
// money. Stepping into its trigger volume (not after the stage is cleared) swings the camera to
// the shop's view and opens the jetpack shop panel; the panel's upgrade button pays the price of
// the next grade, raises the saved jetpack grade and shows the new model with a burst; stepping
// out or the close button returns to the idle main camera. The idle controller asks it whether a
// purchase is possible, to remind the player.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}
namespace UI {
class JetpackShopPanel;
}
class Jetpack;

class JetpackShop : public engine::Behaviour {
 public:
  // The error of a purchase while none is possible (a call that bypasses the panel).
  static constexpr const char* ChargeRefusedMessage =
      "JetpackShop: 課金できない状態で課金ボタンが押されました";

  engine::Ref<::Jetpack> jetpack;                     // the jetpack on display
  engine::Ref<engine::ParticleSystem> gradeUpEffect;  // template of the purchase burst (hidden)
  engine::Event<> OnBeforeFocus;  // raised as the shop is about to take the view

  // The displayed jetpack (stage clear hands its oil to it and lets the character carry it).
  ::Jetpack* Jetpack() const { return jetpack.Get(); }

  // The saved jetpack grade.
  static int Grade();
  // The highest grade that can be bought in the current stage.
  static int MaxGrade();
  static bool IsMaxGrade() { return Grade() >= MaxGrade(); }
  // The price of the next grade; 0 at the maximum grade.
  static int NextRequiredMoney();
  // The idle phase runs, the shop has started (its saved record is in use), the money covers the
  // next grade and the grade is below the maximum.
  bool CanChargeMoney() const;
  // The shop has the view and its panel is open.
  bool IsActive() const { return _isActive; }

  // The upgrade button's step: pays NextRequiredMoney and raises the grade; refused with an
  // InvalidOperationException carrying ChargeRefusedMessage (nothing changes) when
  // CanChargeMoney is false.
  void ChargeMoney();
  // The close button's step, also taken when the character steps out: back to the main camera.
  void Unfocus();

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // Takes the view and opens the panel.
  void Focus();
  void UpdatePanelDisplay();
  // A copy of the burst template beside it, shown and playing.
  void PlayGradeUpEffect();

  engine::Ref<UI::JetpackShopPanel> _panel;         // the idle controller's panel, taken at start
  bool _started = false;                            // Start ran: the saved record is in use
  bool _isActive = false;                           // the shop has the view and the panel is open
  engine::SubscriptionId _upgradeSubscription = 0;  // on the panel's upgrade button, while open
  engine::SubscriptionId _closeSubscription = 0;    // on the panel's close button, while open
};

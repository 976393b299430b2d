/*
 * Runs the start panel's cycle: Open activates the object, replaces the button's pulse and stores
 * the callback, which OnDisable later calls.
 */
#include "ui/IdleGameStartPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiLog.h"

namespace UI {

void IdleGameStartPanel::Open(std::function<void()> onClose) {
  if (gameObject().activeSelf())
    UiLog.Warning("すでに開かれている IdleGameStartPanel をさらに Open しました");
  gameObject().SetActive(true);
  if (engine::ui::RectTransform* button = startButton.Get()) {
    engine::Transform& t = button->transform();
    engine::tween::TweenManager::Of(scene()).Kill(t);
    engine::tween::DOScale(t, engine::Vec3(PulseScale), PulseDuration)
        .SetRelative()
        .SetEase(engine::tween::Ease::InOutSine)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
  }
  _onClose = std::move(onClose);
}

void IdleGameStartPanel::OnDisable() {
  if (IsDestroyRequested()) return;
  // Clears the object's own active flag even when the disabling came from elsewhere, so activeSelf
  // is already false when the callback runs.
  gameObject().SetActive(false);
  if (_onClose) _onClose();
}

}  // namespace UI

#include "ui/RunGameStartPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "ui/ButtonPulse.h"
#include "ui/UiLog.h"

namespace UI {

void RunGameStartPanel::Open(std::function<void()> onClose) {
  if (gameObject().activeSelf())
    UiLog.Warning("すでに開かれている RunGameStartPanel をさらに Open しました");
  gameObject().SetActive(true);
  if (startButton) ButtonPulse::Start(startButton->transform(), false);
  _onClose = std::move(onClose);
}

void RunGameStartPanel::OnDisable() {
  // Being destroyed with the scene is not a close.
  if (IsDestroyRequested()) return;
  // Disabling the component alone closes the panel too: the object goes inactive first, so the
  // action sees the panel closed.
  gameObject().SetActive(false);
  if (_onClose) _onClose();
}

}  // namespace UI

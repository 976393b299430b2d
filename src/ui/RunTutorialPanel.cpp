/*
 * Runs two independent tap hints, each with its own way of showing and hiding. The first-time hint
 * pairs an overlay with an endless scale tween and a stored callback that its click handler runs.
 * The ordinary hint leaves its motion to ButtonPulse.
 */
#include "ui/RunTutorialPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ButtonPulse.h"

namespace UI {

namespace tw = engine::tween;

void RunTutorialPanel::Awake() {
  if (overlay) overlay->gameObject().SetActive(false);
  if (tapText) tapText->gameObject().SetActive(false);
  if (tapInstruction) tapInstruction->gameObject().SetActive(false);
}

void RunTutorialPanel::ShowTapInstructionForFirstTime(std::function<void()> onClose) {
  _onClickTapInstructionForFirstTime = std::move(onClose);
  if (overlay) overlay->gameObject().SetActive(true);
  if (!tapText) return;
  tapText->gameObject().SetActive(true);
  engine::Transform& text = tapText->transform();
  // An earlier showing's tween is killed and the scale reset before the new one starts, because
  // the tween begins from the current scale: a leftover 1.03 would beat from 1.03 to 1.05.
  tw::TweenManager::Of(scene()).Kill(text);
  text.SetLocalScale(engine::Vec3(1.0f));
  tw::DOScale(text, FirstTimeScale, FirstTimeSeconds)
      .SetEase(tw::Ease::OutQuad)
      .SetLoops(-1, tw::LoopType::Restart)
      .SetUpdate(true);
}

void RunTutorialPanel::OnClickTapInstructionForFirstTime() {
  if (_onClickTapInstructionForFirstTime) _onClickTapInstructionForFirstTime();
  if (overlay) overlay->gameObject().SetActive(false);
  if (tapText) tapText->gameObject().SetActive(false);
}

void RunTutorialPanel::ShowTapInstruction() {
  if (!tapInstruction) return;
  tapInstruction->gameObject().SetActive(true);
  ButtonPulse::Start(tapInstruction->transform(), false);
}

void RunTutorialPanel::HideTapInstruction() {
  if (tapInstruction) tapInstruction->gameObject().SetActive(false);
}

}  // namespace UI

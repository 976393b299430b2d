/*
 * Switches the run phase's hints on and off by activating the objects of their texts, each skipped
 * when its reference is unset. Awake hides them all, so the Show methods must come after it. The
 * pulsing hints restart their tween when shown, while the too-early text is hidden by a timer.
 */
#include "ui/RunTutorialPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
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
  if (tooEarly) tooEarly->gameObject().SetActive(false);
  if (holdPrompt) holdPrompt->gameObject().SetActive(false);
}

void RunTutorialPanel::ShowTapInstructionForFirstTime(std::function<void()> onClose) {
  _onClickTapInstructionForFirstTime = std::move(onClose);
  if (overlay) overlay->gameObject().SetActive(true);
  if (!tapText) return;
  tapText->gameObject().SetActive(true);
  engine::Transform& text = tapText->transform();
  // The old tween goes before the scale is reset; otherwise it could keep writing its own scale
  // over the new beat.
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

void RunTutorialPanel::ShowTooEarly() {
  if (!tooEarly) return;
  engine::GameObject& shown = tooEarly->gameObject();
  // Shown again from scratch, so that its pop-in replays.
  shown.SetActive(false);
  shown.SetActive(true);
  // Each timer remembers its own show number. With shows at 0 s and 0.5 s, the first timer fires
  // at 0.7 s, finds the count at 2 and does nothing; the second hides the text at 1.2 s.
  const int show = ++_tooEarlyShows;
  engine::Ref<RunTutorialPanel> self(this);
  scene().scheduler().Invoke(*this, TooEarlySeconds, [self, show] {
    if (self && self->_tooEarlyShows == show && self->tooEarly)
      self->tooEarly->gameObject().SetActive(false);
  });
}

void RunTutorialPanel::SetHoldPrompt(bool shown) {
  // An unchanged state returns early, so repeated calls with true do not restart the pulse.
  if (!holdPrompt || HoldPromptShown() == shown) return;
  holdPrompt->gameObject().SetActive(shown);
  if (shown) ButtonPulse::Start(holdPrompt->transform(), false);
}

bool RunTutorialPanel::HoldPromptShown() const {
  return holdPrompt && holdPrompt->gameObject().activeSelf();
}

}  // namespace UI

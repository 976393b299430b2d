/*
 * Flips settings in the shared config store and redraws both buttons from it, so the panel keeps
 * no copy of the choices. Enabling and disabling the object drive the pause: OnDisable writes back
 * the time scale that OnEnable saved, so the two have to come in pairs.
 */
#include "ui/ConfigPanel.h"

#include "data/store/ConfigStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sound/Sound.h"

namespace UI {

namespace {

void ShowSprite(const engine::Ref<engine::ui::Button>& button, const engine::ui::Sprite& sprite) {
  if (!button) return;
  if (auto* image = dynamic_cast<engine::ui::Image*>(button->targetGraphic()))
    image->SetSprite(sprite);
}

}  // namespace

void ConfigPanel::OnEnable() {
  UpdateButtonSprites();
  engine::Time& time = scene().time();
  // Read before the zero is written; the other way round, closing would restore 0 and leave the
  // game paused.
  _timeScale = time.timeScale();
  time.SetTimeScale(0.0f);
}

void ConfigPanel::OnDisable() {
  scene().time().SetTimeScale(_timeScale);
}

void ConfigPanel::ToggleSound() {
  // The settings are looked up at each use: they are a service of the scene, not the panel's.
  auto& config = Store::ConfigStore::Instance();
  config.soundEnabled = !config.soundEnabled;
  config.Save();
  // Only switching off acts on playing sound; switching on starts no music from here.
  if (!config.soundEnabled) {
    Sound::StopBGM();
    Sound::StopAllSEs();
  }
  UpdateButtonSprites();
}

void ConfigPanel::ToggleVibration() {
  auto& config = Store::ConfigStore::Instance();
  config.vibrationEnabled = !config.vibrationEnabled;
  config.Save();
  UpdateButtonSprites();
}

void ConfigPanel::UpdateButtonSprites() {
  const auto& config = Store::ConfigStore::Instance();
  ShowSprite(soundButton,
             config.soundEnabled ? soundEnabledButtonSprite : soundDisabledButtonSprite);
  ShowSprite(vibrationButton, config.vibrationEnabled ? vibrationEnabledButtonSprite
                                                      : vibrationDisabledButtonSprite);
}

}  // namespace UI

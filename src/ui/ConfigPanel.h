// UI::ConfigPanel: the settings panel — sound and vibration on or off, each a button whose image
// shows the current choice. Every change is saved at once (Store::ConfigStore); switching sound
// off silences the music and every effect. The game is paused while the panel is open: opening
// it sets the time scale to 0 and closing it restores the scale that was in force at opening.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Button;
}

namespace UI {

class ConfigPanel : public engine::Behaviour {
 public:
  engine::ui::Sprite soundEnabledButtonSprite;       // the sound button while sound is on
  engine::ui::Sprite soundDisabledButtonSprite;      // the sound button while sound is off
  engine::ui::Sprite vibrationEnabledButtonSprite;   // the vibration button while it is on
  engine::ui::Sprite vibrationDisabledButtonSprite;  // the vibration button while it is off
  engine::Ref<engine::ui::Button> soundButton;  // its target graphic (an Image) shows the choice
  engine::Ref<engine::ui::Button> vibrationButton;  // likewise for vibration

  // Flips sound, saves; off also stops the music and every effect.
  void ToggleSound();
  // Flips vibration and saves.
  void ToggleVibration();

  // The time scale remembered at opening, restored at closing.
  float RememberedTimeScale() const { return _timeScale; }

 protected:
  // Opening: shows the settings and pauses the game.
  void OnEnable() override;
  // Closing: the game goes on at the time scale it had.
  void OnDisable() override;

 private:
  // Puts the sprites of the current settings on the two buttons.
  void UpdateButtonSprites();

  float _timeScale = 1.0f;  // the time scale in force when the panel opened
};

}  // namespace UI

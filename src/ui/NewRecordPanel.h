// NewRecordPanel: the "new record" banner. It hides itself when the scene starts and, once shown,
// stays until the scene is reloaded.
#pragma once

#include "engine/core/Component.h"

namespace UI {

class NewRecordPanel : public engine::Behaviour {
 public:
  void Show();

 protected:
  // Hides the banner at creation, unless Show is what first activated it.
  void Awake() override;

 private:
  bool _shown = false;  // Show was called
};

}  // namespace UI

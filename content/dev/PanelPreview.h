// PanelPreview: a development scene that shows the game with its settings panel open, so it can be
// looked at and photographed headless (the start panel needs no preview: the game opens with it).
// `oiljet --development --scene idle-settings-panel`.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace content {

// Opens the settings panel once everything has started.
class PanelPreview : public engine::Behaviour {
 protected:
  void Start() override;
};

void BuildSettingsPanelPreview(engine::Scene& scene);

}  // namespace content

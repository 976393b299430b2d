// PanelPreview: development scenes that show the idle panels a player only sees at certain
// moments, so they can be looked at (and photographed headless): the idle sandbox with its start
// panel open and the jetpack hint shown, or with the settings panel open.
// `oiljet --development --scene idle-start-panel` (or `idle-settings-panel`).
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace content {

// Opens the chosen panel once everything has started.
class PanelPreview : public engine::Behaviour {
 public:
  enum class Panel { Start, Settings };

  Panel panel = Panel::Start;  // what to open

 protected:
  void Start() override;
};

void BuildStartPanelPreview(engine::Scene& scene);
void BuildSettingsPanelPreview(engine::Scene& scene);

}  // namespace content

// AdsTestScene: a scene with a screen, input, the UI and the service stand-ins recording in
// memory, for the services' tests: frames of a fixed length, taps on buttons, the recorded lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/ServiceLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

struct AdsTestScene {
  explicit AdsTestScene(AdMediationService::Settings settings = AdMediationService::Settings(),
                        std::uint64_t seed = 1)
      : scene(seed), ads(scene.Emplace<AdMediationService>(settings)) {}

  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i)
      scene.Step(dt);
  }
  // Presses and releases on the button's centre, a frame each.
  void Tap(ui::Button* button) {
    ASSERT_NE(button, nullptr);
    const Rect r = button->rectTransform().screenRect();
    const Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    input.PointerDown(centre);
    Frames(1);
    input.PointerUp(centre);
    Frames(1);
  }
  // The recorded lines, parsed; only those of kind when given.
  std::vector<nlohmann::json> Lines(const std::string& kind = "") const {
    std::vector<nlohmann::json> out;
    for (const std::string& line : log.lines()) {
      nlohmann::json j = nlohmann::json::parse(line);
      if (kind.empty() || j["kind"] == kind) out.push_back(std::move(j));
    }
    return out;
  }

  Scene scene;
  Screen& screen = scene.Emplace<Screen>();
  Input& input = scene.Emplace<Input>();
  ui::UiSystem& ui = scene.Emplace<ui::UiSystem>(scene);
  ServiceLog& log = scene.Emplace<ServiceLog>(scene.time());
  AdMediationService& ads;
};

}  // namespace engine::testing

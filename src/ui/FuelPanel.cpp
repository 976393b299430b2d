#include "ui/FuelPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace UI {

namespace {

// The game's exponential approach (as Helper::Gradually, which sits above the panels): after
// every baseTime the remaining gap to `to` shrinks by the factor 1 − coefficient.
float Approach(float time, float coefficient, float baseTime, float from, float to) {
  const float c = std::clamp(coefficient, 0.0f, 1.0f);
  const float a = std::clamp(std::pow(1.0f - c, time / baseTime), 0.0f, 1.0f);
  return to + (from - to) * a;
}

}  // namespace

void FuelPanel::UpdateRate(float rate) {
  _rate = std::clamp(rate, 0.0f, 1.0f);
}

void FuelPanel::Update() {
  if (!usageImage) return;
  engine::Transform& usage = usageImage->transform();
  const float shown = 1.0f - usage.localScale().y;
  const float next =
      Approach(scene().time().deltaTime(), ApproachCoefficient, ApproachTime, shown, _rate);
  if (_rate == 0.0f && next < EmptySnap)
    usage.SetLocalScale(engine::Vec3(1.0f));
  else
    usage.SetLocalScale({1.0f, 1.0f - next, 1.0f});
}

}  // namespace UI

#include "ui/UISafeArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "publishing/LumbraPublishing.h"

namespace UI {

namespace {

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Equal up to float noise, relative to the values' size.
bool Approximately(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

}  // namespace

UISafeArea::UISafeArea() : bannerAdHeightSource(&Lumbra::LumbraPublishing::GetBannerAdHeight) {}

void UISafeArea::Awake() {
  _rectTransform = &engine::ui::RectTransform::Of(gameObject());
}

void UISafeArea::Refresh() {
  engine::ui::RectTransform* rect = _rectTransform.Get();
  if (!rect) return;
  const engine::Screen& screen = engine::ui::Canvas::ScreenOf(scene());
  // A minimised window has no size to take fractions of.
  if (screen.width() <= 0 || screen.height() <= 0) return;
  const engine::Rect safe = screen.safeArea();
  const float banner = bannerAdHeightSource ? bannerAdHeightSource() : 0.0f;
  if (SameRect(safe, _safeArea) && Approximately(banner, _bannerAdHeight)) return;
  _safeArea = safe;
  _bannerAdHeight = banner;

  const float width = float(screen.width());
  const float height = float(screen.height());
  const engine::Vec2 max{(safe.x + safe.width) / width, (safe.y + safe.height) / height};
  // A banner taller than the safe area leaves an empty rectangle rather than an upside-down one.
  const engine::Vec2 min{safe.x / width, std::min((safe.y + banner) / height, max.y)};
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchors(min, max);
}

}  // namespace UI

/*
 * Derives the field of view from the screen's current aspect and the angle Awake recorded, so a
 * resize widens or restores the view.
 */
#include "content/common/KeepViewWidth.h"

#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

namespace content {

float KeepViewWidth::FieldOfViewFor(float authored, float aspect, float narrowestAspect) {
  if (aspect <= 0.0f || aspect >= narrowestAspect) return authored;
  // 60 degrees on a 9:20 screen: 0.577 * 0.5625 / 0.45 = 0.722, about 71.6 degrees.
  const float halfTan =
      std::tan(authored * 0.5f * engine::math::Deg2Rad) * narrowestAspect / aspect;
  return 2.0f * std::atan(halfTan) * engine::math::Rad2Deg;
}

void KeepViewWidth::Awake() {
  _camera = GetComponent<engine::VirtualCamera>();
  if (const engine::VirtualCamera* camera = _camera.Get())
    _authoredFieldOfView = camera->fieldOfView();
}

void KeepViewWidth::Apply() {
  engine::VirtualCamera* camera = _camera.Get();
  const engine::Screen* screen = scene().Get<engine::Screen>();
  if (!camera || !screen || screen->height() <= 0) return;
  const float aspect = float(screen->width()) / float(screen->height());
  // Starts from the authored angle, not the current one, or the widening would compound every
  // frame.
  const float wanted = FieldOfViewFor(_authoredFieldOfView, aspect, narrowestAspect);
  if (camera->fieldOfView() != wanted) camera->SetFieldOfView(wanted);
}

}  // namespace content

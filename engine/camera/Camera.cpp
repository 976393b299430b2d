/*
 * Builds the camera's matrices and converts points between world, viewport and screen space. The
 * way out of the world goes through the two matrices, while the way back is computed from the
 * field of view and the pose, so a change to one must be matched in the other. Screen conversions
 * scale the viewport ones by the pixel size, which is read from the scene at each call, so a
 * resize needs no notice. Enabling and disabling keep the scene's registry in step, and main looks
 * the camera up there.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraRegistry.h"
#include "engine/core/FieldSink.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

// The scene's screen, or the default portrait size when no host installed one.
Screen ScreenOf(const Scene& scene) {
  const Screen* s = scene.Get<Screen>();
  return s ? *s : Screen{};
}

}  // namespace

Camera* Camera::main(Scene& scene) {
  const CameraRegistry* registry = scene.Get<CameraRegistry>();
  return registry ? registry->Main() : nullptr;
}

void Camera::OnEnable() {
  CameraRegistry::Of(scene()).Add(*this);
}

void Camera::OnDisable() {
  CameraRegistry::Of(scene()).Remove(*this);
}

int Camera::pixelWidth() const {
  return ScreenOf(scene()).width();
}
int Camera::pixelHeight() const {
  return ScreenOf(scene()).height();
}

float Camera::aspect() const {
  const int h = pixelHeight();
  return h > 0 ? float(pixelWidth()) / float(h) : 1.0f;
}

Vec3 Camera::forward() const {
  return transform().forward();
}

Mat4 Camera::projectionMatrix(float aspect) const {
  // A zero or negative aspect is replaced by 1, as the projection divides by it.
  return glm::perspective(fieldOfView_ * math::Deg2Rad, aspect > 0.0f ? aspect : 1.0f, near_, far_);
}

Mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // The object's scale is left out, so a scaled parent or object does not stretch the view through
  // this matrix. A point 5 units ahead has z = 5 after the inverse pose and -5 after the flip.
  const Mat4 pose = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec4 view = viewMatrix() * Vec4(world, 1.0f);
  const Vec4 clip = projectionMatrix() * view;
  // Keeps the division finite for points level with the camera. Points behind it keep a negative w
  // and come out mirrored, so callers must check that the returned z is positive.
  const float w = std::abs(clip.w) > math::kEpsilon ? clip.w : math::kEpsilon;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  // A point on the view ray through the viewport point, at distance z along forward.
  const float tanHalf = std::tan(fieldOfView_ * 0.5f * math::Deg2Rad);
  // tanHalf is half the view's height at distance 1. At 60 degrees it is about 0.577, so viewport
  // y = 1 at z = 10 lies about 5.77 above the centre; x is widened by the aspect.
  const float x = (viewport.x * 2.0f - 1.0f) * tanHalf * aspect();
  const float y = (viewport.y * 2.0f - 1.0f) * tanHalf;
  const Vec3 local(x * viewport.z, y * viewport.z, viewport.z);
  return transform().position() + transform().rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
  const float w = float(pixelWidth()), h = float(pixelHeight());
  // A screen without width or height gives 0 instead of dividing by zero.
  return {w > 0 ? screen.x / w : 0.0f, h > 0 ? screen.y / h : 0.0f, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
  return {viewport.x * float(pixelWidth()), viewport.y * float(pixelHeight()), viewport.z};
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
  const Vec3 origin = transform().position();
  const Vec3 far = ViewportToWorldPoint(Vec3(viewport, 1.0f));
  Ray ray;
  // The ray starts on the near plane, not at the camera, so distances along it are measured from
  // there. Its direction comes from the camera position through the point at distance 1.
  ray.origin = ViewportToWorldPoint(Vec3(viewport, near_));
  ray.direction = math::SafeNormalize(far - origin);
  return ray;
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  const Vec3 v = ScreenToViewportPoint(Vec3(screen, 0.0f));
  return ViewportPointToRay(Vec2(v.x, v.y));
}

void Camera::InspectFields(FieldSink& fields) {
  float fov = fieldOfView_;
  if (fields.Float("field of view", fov, 1.0f, 179.0f)) SetFieldOfView(fov);
  float nearPlane = near_, farPlane = far_;
  // The setters check nothing, so the limits are given here. An edited nearPlane is already the
  // lower limit passed for far in the same call.
  if (fields.Float("near", nearPlane, 0.001f, farPlane)) SetNearClipPlane(nearPlane);
  if (fields.Float("far", farPlane, nearPlane, 1.0e6f)) SetFarClipPlane(farPlane);
  float d = depth_;
  if (fields.Float("depth", d)) SetDepth(d);
}

}  // namespace engine

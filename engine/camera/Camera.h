// Camera: a perspective view of the scene from its object's transform. Offers the projection and
// view matrices the renderer draws with, conversions between world, screen (pixels, origin at the
// bottom-left) and viewport (0..1) coordinates, rays through screen points, and Camera::main.
// The screen size comes from the scene's Screen service (the default size when none is installed).
// An enabled camera on an active object is listed in the scene's CameraRegistry.
#pragma once

#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Scene;

class Camera : public Component {
 public:
  // What the camera draws behind everything.
  enum class ClearFlags { Skybox, SolidColor };

  // The enabled camera of an active object tagged "MainCamera", else the first enabled camera,
  // both in scene order (see CameraRegistry::Main).
  static Camera* main(Scene& scene);

  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  ClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(ClearFlags flags) { clearFlags_ = flags; }
  const Vec4& backgroundColor() const { return background_; }
  void SetBackgroundColor(const Vec4& rgba) { background_ = rgba; }
  // Cameras draw in ascending depth; the highest one is on top.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }

  // Width over height of the scene's screen.
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  Vec3 forward() const;

  // GL clip-space projection (right-handed view space, depth -1..1).
  Mat4 projectionMatrix(float aspect) const;
  Mat4 projectionMatrix() const { return projectionMatrix(aspect()); }
  // World to view space: the inverse of the camera pose with z flipped, so the camera looks
  // down -z of view space as GL expects while the world keeps +z forward.
  Mat4 viewMatrix() const;
  Mat4 viewProjectionMatrix(float aspect) const { return projectionMatrix(aspect) * viewMatrix(); }

  // Pixels (origin bottom-left); z is the distance in front of the camera along forward.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  // z is the distance in front of the camera along forward.
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
  Ray ScreenPointToRay(const Vec2& screen) const;
  Ray ViewportPointToRay(const Vec2& viewport) const;

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float fieldOfView_ = 60.0f;                   // vertical, degrees
  float near_ = 0.3f;                           // near clip distance
  float far_ = 1000.0f;                         // far clip distance
  ClearFlags clearFlags_ = ClearFlags::Skybox;  // sky gradient or a flat colour
  Vec4 background_{0.19f, 0.30f, 0.47f, 1.0f};  // flat clear colour, rgba 0..1
  float depth_ = 0.0f;                          // draw order among cameras
};

}  // namespace engine

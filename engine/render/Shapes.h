// Shapes: the procedural meshes the game is built from (box, rounded box, cylinder, sphere,
// capsule, cone, torus, plane, quad), centred on the origin with +y up, with normals, tangents,
// UVs and white vertex colours. Segment counts below 3 are raised to 3.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine::Shapes {

Mesh Box(const Vec3& size = Vec3(1.0f));
// A box whose edges and corners are rounded by radius (clamped to half the smallest side).
Mesh RoundedBox(const Vec3& size, float radius, int segments = 4);
// Axis along y, from -height/2 to +height/2, capped.
Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Total height along y including both hemispheres (at least 2 * radius).
Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
// Base disc at -height/2, apex at +height/2.
Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
// Ring around the y axis in the xz plane.
Mesh Torus(float majorRadius = 0.5f, float minorRadius = 0.15f, int segments = 32, int sides = 12);
// In the xz plane, facing +y.
Mesh Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 1);
// In the xy plane, facing -z (towards a camera that looks along +z), corners at +-0.5.
Mesh Quad();

}  // namespace engine::Shapes

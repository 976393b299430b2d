// ShapeKit: small helpers for building props out of procedural meshes — a child object with a
// mesh and a lit colour at a local pose, shared meshes and materials, static blockers and trigger
// volumes. Every prefab and field builder of the game's content assembles its models with these.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
}  // namespace engine

namespace content {

// A local pose: position, Euler angles in degrees and scale.
struct LocalPose {
  engine::Vec3 position{0.0f};  // relative to the parent
  engine::Vec3 euler{0.0f};     // degrees, applied z, x, then y
  engine::Vec3 scale{1.0f};     // per axis
};

// The shared mesh equal to mesh and the shared lit material of a colour (PartLibrary): parts of
// the same shape and look draw together. Change a part's look through its renderer's
// material(), which copies first.
std::shared_ptr<engine::Mesh> Share(engine::Mesh mesh);
std::shared_ptr<engine::Material> Lit(const engine::Vec4& color);

// A child object named name under parent, at pose, drawing mesh with material.
engine::GameObject& AddPart(engine::GameObject& parent, std::string name,
                            std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material, const LocalPose& pose,
                            bool castShadows = true);
// The same with a mesh and a colour, shared with every part of the same shape and colour.
engine::GameObject& AddPart(engine::GameObject& parent, std::string name, engine::Mesh mesh,
                            const engine::Vec4& color, const LocalPose& pose,
                            bool castShadows = true);
// An empty child at a local position, used as an anchor or a container.
engine::GameObject& AddAnchor(engine::GameObject& parent, std::string name,
                              const engine::Vec3& localPosition,
                              const engine::Vec3& localEuler = engine::Vec3(0.0f));
// A static box that the character cannot walk through, centred at a local position of parent.
engine::BoxCollider& AddBlocker(engine::GameObject& parent, std::string name,
                                const engine::Vec3& localCenter, const engine::Vec3& size);
// A trigger box on the object itself.
engine::BoxCollider& AddTriggerBox(engine::GameObject& object, const engine::Vec3& center,
                                   const engine::Vec3& size);

}  // namespace content

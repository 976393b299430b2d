/*
 * Builds the pieces of a prefab as children of a given object, or adds a trigger to the object
 * itself. Geometry and colour pass through Share and Lit into PartLibrary before the renderer gets
 * them, so equal parts end up with the same mesh and material. Poses are local to the parent.
 */
#include "content/common/ShapeKit.h"

#include "content/common/PartLibrary.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

// The mesh is used up by the call; work with the returned pointer, which may be an equal mesh that
// was already in use.
std::shared_ptr<engine::Mesh> Share(engine::Mesh mesh) {
  return PartLibrary::Instance().Mesh(std::move(mesh));
}

std::shared_ptr<engine::Material> Lit(const engine::Vec4& color) {
  return PartLibrary::Instance().Material(color);
}

// Uses the mesh and material exactly as given, with no library lookup, so a caller can also pass
// ones it doesn't want shared.
engine::GameObject& AddPart(engine::GameObject& parent, std::string name,
                            std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material, const LocalPose& pose,
                            bool castShadows) {
  engine::GameObject& go = parent.scene().CreateGameObject(std::move(name), &parent.transform());
  go.transform().SetLocalPosition(pose.position);
  go.transform().SetLocalEulerAngles(pose.euler);
  go.transform().SetLocalScale(pose.scale);
  go.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material))
      .SetCastShadows(castShadows);
  return go;
}

engine::GameObject& AddPart(engine::GameObject& parent, std::string name, engine::Mesh mesh,
                            const engine::Vec4& color, const LocalPose& pose, bool castShadows) {
  // Share and Lit return shared pointers, which selects the overload above rather than this one
  // again.
  return AddPart(parent, std::move(name), Share(std::move(mesh)), Lit(color), pose, castShadows);
}

engine::GameObject& AddAnchor(engine::GameObject& parent, std::string name,
                              const engine::Vec3& localPosition, const engine::Vec3& localEuler) {
  engine::GameObject& go = parent.scene().CreateGameObject(std::move(name), &parent.transform());
  go.transform().SetLocalPosition(localPosition);
  go.transform().SetLocalEulerAngles(localEuler);
  return go;
}

engine::BoxCollider& AddBlocker(engine::GameObject& parent, std::string name,
                                const engine::Vec3& localCenter, const engine::Vec3& size) {
  // The child itself stands at localCenter, so the collider's own centre stays zero; passing
  // localCenter there too would offset the box twice.
  engine::GameObject& go = AddAnchor(parent, std::move(name), localCenter);
  return go.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f), size);
}

engine::BoxCollider& AddTriggerBox(engine::GameObject& object, const engine::Vec3& center,
                                   const engine::Vec3& size) {
  // No child is made here: center is an offset within the object itself, and the trigger belongs
  // to that object.
  auto& box = object.AddComponent<engine::BoxCollider>(center, size);
  box.SetIsTrigger(true);
  return box;
}

}  // namespace content

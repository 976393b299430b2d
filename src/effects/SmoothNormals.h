// SmoothNormals: gives the meshes under its object smoothed normals by a smoothing angle: faces
// that meet at less than `angle` degrees share smoothed normals, sharper edges stay hard. It
// works on copies (CopyMesh), so the authored meshes, which other objects may share, are never
// changed; they are given back when the component is destroyed. Changing `angle` re-smooths on
// the next frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

class SmoothNormals : public engine::Behaviour {
 public:
  float angle = 60.0f;  // smoothing angle, degrees

  std::vector<engine::Ref<engine::MeshRenderer>> mfs;         // the mesh holders under the object
  std::vector<std::shared_ptr<engine::Mesh>> originalMeshes;  // their meshes as authored

  // Copies vertices, every sub-mesh's triangles, both UV sets, normals, tangents and colours
  // from source into destination (cleared first; it takes the source's name). A null argument
  // is an ArgumentNullException naming it.
  static void CopyMesh(const engine::Mesh* source, engine::Mesh* destination);
  // Recalculates mesh's normals: each corner of a triangle averages (weighted by each face's
  // angle at the corner) the faces at vertices of the same position whose normals are within
  // angleDegrees of its own face's.
  static void RecalculateNormals(engine::Mesh& mesh, float angleDegrees);

  // Smooths every copied mesh with the current angle.
  void Smooth();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<std::shared_ptr<engine::Mesh>> _copies;  // the meshes given to mfs, in order
  float _lastAngle = 0.0f;                             // the angle last smoothed with
};

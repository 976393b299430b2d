// StillGeometry: the draw list's handling of still scenery. A renderer that has kept its place,
// mesh and material through kSettleBuilds draw-list builds joins a group of still renderers near
// it, which is culled as one box (and when it is out of view, none of its members is looked at).
// Where the members also draw one opaque, lit or unlit sub-mesh with white vertices, the group is
// merged: their meshes become one world-space mesh, each member's colour in its vertices, drawn
// as one instance, kMergeCellSize squares of the ground apart. When a member moves, changes mesh,
// material or (merged) colour, or stops being drawn, its group falls apart at once and its
// members are drawn one by one again until they settle anew; what draws with the mesh and
// material of a part that broke a merged group is not merged again (a canister that was picked
// up, a pad that flashes), so what comes and goes stays instanced instead of merged over and over.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshRenderer;
}

namespace engine::render {

// What the draw list last saw of one renderer, kept on the renderer.
struct StillTrack {
  unsigned transformVersion = ~0u;                 // its transform's version then
  const Mesh* mesh = nullptr;                      // its mesh then
  std::uint64_t meshRevision = 0;                  // and that mesh's revision
  const Material* material = nullptr;              // its first material then
  int stillBuilds = 0;                             // builds in a row that found all of it unchanged
  int group = -1;                                  // the group it joined, if any
  unsigned generation = 0;                         // that group's generation when it joined
  Vec4 look{1.0f};                                 // the colour it was merged with
  Bounds bounds;                                   // its world bounds when it joined
  std::pair<std::uint64_t, std::uint64_t> kind{};  // creation orders of its mesh and material then
};

class StillGeometry {
 public:
  static constexpr int kSettleBuilds = 30;         // unchanged builds before a renderer joins
  static constexpr float kMergeCellSize = 256.0f;  // metres: the ground square of a merged group
  static constexpr float kCullCellSize = 16.0f;    // metres: the ground square of a culled group

  // One group of still renderers.
  struct Group {
    std::shared_ptr<Mesh> mesh;          // merged: the members' meshes in world space; else none
    std::shared_ptr<Material> material;  // merged: what the merged mesh draws with
    Bounds bounds;                       // world box around every member
    std::vector<const MeshRenderer*> members;  // valid only while the group is live
    unsigned generation = 0;                   // bumped when the group falls apart
    int seen = 0;                              // members met in this build
    bool broken = false;                       // a member changed in this build
    bool live = false;                         // holds its members in this build
    bool visible = false;                      // its box is in view in this build
    bool inside = false;                       // its box is wholly in view in this build
  };

  // First pass of a build, once for every renderer in the registry: notes whether it changed.
  void Note(const MeshRenderer& r);
  // After the first pass: groups with a changed or missing member fall apart.
  void Check();
  // The live group that holds r in this build, or null.
  Group* GroupOf(const MeshRenderer& r);
  // Second pass, for a renderer in no group: remembered if it has settled.
  void Offer(const MeshRenderer& r);
  // After the build: the settled renderers join (or form) their groups for the next build.
  void Merge();

  std::vector<Group>& groups() { return groups_; }

 private:
  // A ground square, and the shader of a merged group or -1 for a culled one.
  using CellKey = std::tuple<int, int, int>;
  void Rebuild(int index);
  // Marks g broken; a merged one also marks the member's mesh and material restless.
  void Break(Group& g, const StillTrack& t);

  std::vector<Group> groups_;                 // by index; a broken one is reused
  std::map<CellKey, int> cells_;              // the live group of each square and kind
  std::vector<const MeshRenderer*> settled_;  // offered in this build
  std::set<std::pair<std::uint64_t, std::uint64_t>>
      restless_;  // meshes and materials (creation orders) of parts that broke a merged group
};

}  // namespace engine::render

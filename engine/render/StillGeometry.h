// StillGeometry: the draw list's handling of still scenery. A renderer that has kept its place,
// mesh, material and shadow switch through kSettleBuilds draw-list builds joins the cell of
// still renderers in its kCellSize square of the ground, culled as one box: out of view, none of
// its members is looked at; wholly in view, none is tested and their shadows come from the
// cell's list. Where a member also draws one opaque, lit or unlit sub-mesh with white vertices,
// it joins a merged group as well (one per shader and kMergeSize square): the members' meshes
// become one world-space mesh, each member's colour in its vertices, drawn as one instance.
// When a member moves, changes mesh, material, shadow switch or (merged) colour, or stops being
// drawn, its cell and group fall apart at once and their members are drawn one by one again
// until they settle anew; what draws with the mesh and material of a part that broke a merged
// group is not merged again (a canister that was picked up, a pad that flashes), so what comes
// and goes stays instanced instead of being merged over and over.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace engine::render {

// A blob shadow as the draw list's instances hold it.
struct StillDisc {
  Mat4 model{1.0f};  // unit disc to world
  Vec4 color{0.0f};  // black, alpha = darkness
};

// What a cell out of view looks at of one member: what it was when the member joined, which
// stays so while the cell lives (any change breaks it).
struct StillWatch {
  const MeshRenderer* renderer = nullptr;  // the member
  const Transform* transform = nullptr;    // its transform
  const Mesh* mesh = nullptr;              // its mesh
  std::uint64_t meshRevision = 0;          // that mesh's revision
  unsigned transformVersion = 0;           // its transform's version
};

// A cell or a merged group of still renderers.
struct StillGroup {
  std::shared_ptr<Mesh> mesh;                // merged: the members' meshes in world space
  std::shared_ptr<Material> material;        // merged: what the merged mesh draws with
  Bounds bounds;                             // world box around every member
  std::vector<const MeshRenderer*> members;  // valid only while the group is live
  unsigned generation = 0;                   // bumped when the group falls apart
  int seen = 0;                              // members met in this build
  bool broken = false;                       // a member changed in this build
  bool live = false;                         // holds its members in this build
  bool visible = false;                      // its box is in view in this build
  bool inside = false;                       // its box is wholly in view in this build
  bool discsCurrent = false;                 // cell: in view, its discs made with these settings
  std::vector<StillDisc> discs;              // cell: its shadow-casting members' shadows
  Vec3 discSettings{-1.0f};                  // cell: plane, radius scale, strength they used
  std::vector<StillWatch> watches;           // cell: its members as they joined
  std::size_t block = 0;                     // cell: its block in StillGeometry::blocks()
};

// Cells of a kBlockCells x kBlockCells square, culled as one box before any of them is.
struct StillBlock {
  Bounds bounds;         // world box around every cell in it
  bool visible = false;  // its box is in view in this build
};

// A group's membership as a renderer holds it.
struct StillLink {
  StillGroup* group = nullptr;  // the group, if any
  unsigned generation = 0;      // that group's generation when it joined
};

// What the draw list last saw of one renderer, kept on the renderer.
struct StillTrack {
  unsigned transformVersion = ~0u;     // its transform's version then
  const Mesh* mesh = nullptr;          // its mesh then
  std::uint64_t meshRevision = 0;      // and that mesh's revision
  const Material* material = nullptr;  // its first material then
  bool castShadows = false;            // its shadow switch then
  int stillBuilds = 0;                 // builds in a row that found all of it unchanged
  StillLink cell;                      // the cell it joined
  StillLink merged;                    // the merged group it joined
  Vec4 look{1.0f};                     // the colour it was merged with
  Bounds bounds;                       // its world bounds when it joined
  int disc = -1;                       // its shadow in its cell's discs, if it casts one
  bool canMerge = false;               // its mesh and material can be merged, as far as known
  std::pair<std::uint64_t, std::uint64_t> kind{};  // creation orders of its mesh and material then
};

class StillGeometry {
 public:
  static constexpr int kSettleBuilds = 30;     // unchanged builds before a renderer joins
  static constexpr float kCellSize = 16.0f;    // metres: the ground square of a cell
  static constexpr float kMergeSize = 256.0f;  // metres: the ground square of a merged group
  static constexpr int kBlockCells = 4;        // cells along a block's side

  using Group = StillGroup;

  // Once a build for every renderer in the registry, with its cell and merged group: notes
  // whether it changed. (Defined at the end of MeshRenderer.h, inline.)
  void Note(const MeshRenderer& r, Group* cell, Group* merged);
  // Instead of noting them one by one, for the members of a live cell out of view: only what
  // could bring one into view (a move, another mesh or a changed one) is looked at; a change of
  // colour, material or shadow switch is noted when the cell comes into view again, as nothing
  // of it is drawn until then. (Defined at the end of MeshRenderer.h, inline.)
  void NoteOutOfView(Group& cell);
  // After the notes: cells and groups with a changed member fall apart, and, when counted, those
  // with a member that was not noted (it left the registry); whether any did.
  bool Check(bool counted);
  // The live cell and merged group that hold r in this build, or null.
  // (Defined at the end of MeshRenderer.h, inline.)
  Group* CellOf(const MeshRenderer& r);
  Group* MergedOf(const MeshRenderer& r);
  // The shadow of r in the list of its cell, which must hold discs made with this build's
  // settings; null if it casts none. (Defined at the end of MeshRenderer.h, inline.)
  static const StillDisc* DiscOf(const MeshRenderer& r, const Group& cell);
  // Second pass, for a renderer in no cell or merged group: remembered if it has settled and
  // can join one.
  void Offer(const MeshRenderer& r);
  // How the draw list makes a blob shadow under a box, if it makes one.
  using ShadowMaker = std::function<std::optional<StillDisc>(const Bounds&)>;
  // After the build: the settled renderers join (or form) cells and groups for the next build;
  // cells whose shadow list was made with other settings than these make it again.
  void Settle(const ShadowMaker& shadowOf, const Vec3& shadowSettings);
  // Before the next build's notes, once the last list was cleared: merged groups that parts
  // joined add them to their meshes. counted: a renderer left the registry since, so such a
  // group is made again from its members instead.
  void Grow(bool counted);

  std::deque<Group>& cells() { return cells_; }
  std::deque<Group>& merged() { return merged_; }
  // The blocks of the live cells, made again first if a cell formed or grew since.
  std::vector<StillBlock>& blocks();

 private:
  // A ground square, and the shader of a merged group.
  using Key = std::tuple<int, int, int>;
  static Group* Live(const StillLink& link) {
    return link.group && link.group->live && link.group->generation == link.generation ? link.group
                                                                                       : nullptr;
  }
  // Note's rare paths: r changed since the last build (now at that transform version), or the
  // colour of a merged member did.
  void Changed(const MeshRenderer& r, unsigned version, Group* cell, Group* merged);
  void LookChanged(Group& merged, const StillTrack& t);
  // Marks g broken; a merged one also marks the member's mesh and material restless.
  void Break(Group& g, bool merged, const StillTrack& t);
  static bool Check(std::deque<Group>& groups, std::map<Key, Group*>& keys);
  // g gives up its members and its key.
  static void Fall(Group& g, std::map<Key, Group*>& keys);
  // Adds renderers to the group at key (made if there is none) and returns it.
  static Group& Join(std::deque<Group>& groups, std::map<Key, Group*>& keys, const Key& key,
                     const std::vector<const MeshRenderer*>& joining);
  // The live merged group of a square and shader, if any.
  Group* MergedAt(const Key& key);
  // Makes g's mesh from its members, the first kept of which are in its mesh already.
  void MergeMeshes(Group& g, std::size_t kept);
  // A merged group that parts joined in the last build, its mesh still without them.
  struct Growing {
    Group* group = nullptr;   // the group
    std::size_t kept = 0;     // members its mesh holds
    unsigned generation = 0;  // its generation then
  };

  std::deque<Group> cells_;                   // stay in place; a broken one is reused
  std::deque<Group> merged_;                  // stay in place; a broken one is reused
  std::map<Key, Group*> cellKeys_;            // the live cell of each square
  std::map<Key, Group*> mergedKeys_;          // the live merged group of each square and shader
  std::vector<const MeshRenderer*> settled_;  // offered in this build
  std::vector<Growing> growing_;              // merged groups to grow at the next build
  std::vector<Group*> brokenCells_;           // cells marked broken in this build
  std::vector<Group*> brokenMerged_;          // merged groups marked broken in this build
  bool discsStale_ = false;                   // a cell was formed or grew since its discs were made
  bool blocksStale_ = false;                  // a cell was formed or grew since blocks_ was made
  std::vector<StillBlock> blocks_;            // around the live cells
  Vec3 discSettings_{-1.0f};                  // the shadow settings the cells' discs were made with
  std::set<std::pair<std::uint64_t, std::uint64_t>>
      restless_;  // meshes and materials (creation orders) of parts that broke a merged group
};

}  // namespace engine::render

// RunGame::BodyFrontEdge: the largest world Z of a body drawn with several parts below one model
// transform, bit for bit what merging the parts' world bounds (MeshRenderer::bounds) gives. It
// works out only the Z row of the world matrices on the way down from the model to the parts
// that are shown, with the same arithmetic the transforms use, instead of each part's whole
// matrix and box; a transform's local matrix is kept while its local pose stays. The way from the
// model down to each part is kept, and checked against the live parents whenever any transform
// of the scene changed parents.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace RunGame {

class BodyFrontEdge {
 public:
  // The merged bounds' largest Z of the active and enabled parts, in the order given; nullopt
  // when none is. Parts that do not hang below the model are merged from their own bounds.
  std::optional<float> MostForwardZ(const engine::Transform& model,
                                    const std::vector<engine::Ref<engine::MeshRenderer>>& parts);

 private:
  // A transform on the way from the model to a part; the model itself is node 0.
  struct Node {
    const engine::Transform* transform = nullptr;  // compared with live parents before it is read
    int parent = -1;                               // the parent's node; -1 for the model
    bool needed = false;                           // on the way to a part that is shown
    engine::Quat rotation{0, 0, 0, 0};             // the local pose `local` was made from
    engine::Vec3 scale{0.0f};                      // (with rotation)
    engine::Vec3 local[3]{};                       // the local matrix's scaled rotation columns
    engine::Vec4 row{0.0f};                        // the world matrix's Z row, this call
  };
  // What is known of one part.
  struct Part {
    const engine::MeshRenderer* renderer = nullptr;  // last seen; read once matched live
    int node = -1;                                   // its node; -1 when not below the model
    bool shown = false;                              // active and enabled at the last call
  };

  // The kept way from the part up to the model still matches the live parents.
  bool WayHolds(const engine::MeshRenderer& renderer, int node,
                const engine::Transform& model) const;
  void FindWays(const engine::Transform& model,
                const std::vector<engine::Ref<engine::MeshRenderer>>& parts);
  // Marks the nodes on the ways to the shown parts.
  void MarkNeeded();
  // The node's world Z row from its parent's (worked out first: parents come first).
  void WorkOutRow(Node& node);

  std::vector<Node> nodes_;          // parents before children
  std::vector<Part> parts_;          // one per part given
  std::uint64_t hierarchy_ = ~0ull;  // Transform::HierarchyVersion() the ways were checked at
};

}  // namespace RunGame

// RunGame::BodyFrontEdge: the largest world Z of a body drawn with several parts below one model
// transform, bit for bit what merging the parts' world bounds (MeshRenderer::bounds) gives. It
// works out only the Z row of the world matrices on the way down from the model to the parts
// that are shown, with the same arithmetic the transforms use, instead of each part's whole
// matrix and box; a transform's local matrix is kept while its local pose stays. The way from the
// model down to each part is kept and checked against the live parents at each call.
#pragma once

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
    engine::Quat rotation{0, 0, 0, 0};             // the local pose `local` was made from
    engine::Vec3 scale{0.0f};                      //
    engine::Vec3 position{0.0f};                   //
    engine::Vec3 local[3]{};                       // the local matrix's scaled rotation columns
    engine::Vec4 row{0.0f};                        // the world matrix's Z row, this call
    unsigned computed = 0;                         // the call `row` belongs to
  };

  // The node's world Z row for this call, its parents' first.
  const engine::Vec4& RowOf(int node);
  // Checks the kept way from the part up to the model against the live parents.
  bool WayHolds(const engine::MeshRenderer& part, int node, const engine::Transform& model) const;
  void FindWays(const engine::Transform& model,
                const std::vector<engine::Ref<engine::MeshRenderer>>& parts);

  std::vector<Node> nodes_;     // parents before children
  std::vector<int> partNodes_;  // each part's node; -1 when not below the model or unset
  unsigned call_ = 0;           // counts the calls, to tell this call's rows
};

}  // namespace RunGame

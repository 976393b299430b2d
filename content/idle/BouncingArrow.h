// BouncingArrow: the up-and-down bob of a pointing arrow. While its object is shown the body
// rises by height and sinks back, eased at both ends, without end; each time it is shown again
// the bob starts over from the body's rest position.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace content {

class BouncingArrow : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> body;  // the part that moves, a child of this object
  float height = 0.6f;                  // how far it rises, metres
  float seconds = 0.45f;                // one way, rising or sinking

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace content

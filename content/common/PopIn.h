// PopIn: each time its object is shown it grows from a smaller size to its full size with a
// little overshoot, so a pop-up or a banner lands with a bounce.
#pragma once

#include "engine/core/Component.h"

namespace content {

class PopIn : public engine::Behaviour {
 public:
  float fromScale = 0.4f;  // the size it starts at, as a share of the full size
  float seconds = 0.35f;   // how long the growth takes

 protected:
  void OnEnable() override;
};

}  // namespace content

// IdleSandboxStart: what the sandbox does once everything has started (it sits after the idle
// controller on the controller's object, so it starts after it) — shows the goal balloon with its
// two lines, fills in the counts, and leaves the stick on, as a closed start panel would.
#pragma once

#include "engine/core/Component.h"

namespace content {

class IdleSandboxStart : public engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace content

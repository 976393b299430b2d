// PadShownWhileOffered: shows a contribution pad's painted slab only while its target takes
// something, so a pad with nothing to sell on this stage (a machine at the stage's top grade, a
// shop with no row for the stage) does not look usable. The trigger stays where it is; only the
// look comes and goes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BaseContributable;

namespace engine {
class GameObject;
}

namespace content {

class PadShownWhileOffered : public engine::Behaviour {
 public:
  engine::Ref<BaseContributable> target;  // what the pad sells
  engine::Ref<engine::GameObject> look;   // the pad's painted parts, a child of this object

 protected:
  void Start() override { Refresh(); }
  void LateUpdate() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace content

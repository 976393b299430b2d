// OilChangerModel: the machine model of one oil changer grade; its animation runs only while the
// machine works and freezes in place otherwise.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class OilChangerModel : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;  // the machine's animation

  void SetIsWorking(bool isWorking);
  bool isWorking() const { return _isWorking; }

 protected:
  void Start() override;

 private:
  bool _isWorking = false;  // the state last passed on
};

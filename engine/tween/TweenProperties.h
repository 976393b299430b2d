// TweenProperties: the accessors PropertyTweener reads and writes — a transform's position (world
// or local, whole or one axis), its local scale, a Fadeable's alpha and a getter/setter pair.
// Each holds a plain pointer that the tween only follows while its target is alive.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/Fadeable.h"

namespace engine::tween::detail {

struct PositionProperty {
  Transform* transform;  // the moved transform
  bool local;            // local position instead of world position
  Vec3 Get() const { return local ? transform->localPosition() : transform->position(); }
  void Set(const Vec3& v) const {
    if (local)
      transform->SetLocalPosition(v);
    else
      transform->SetPosition(v);
  }
};

struct PositionAxisProperty {
  Transform* transform;  // the moved transform
  bool local;            // local position instead of world position
  int axis;              // 0 x, 1 y, 2 z
  float Get() const { return PositionProperty{transform, local}.Get()[axis]; }
  void Set(float v) const {
    const PositionProperty whole{transform, local};
    Vec3 p = whole.Get();
    p[axis] = v;
    whole.Set(p);
  }
};

struct ScaleProperty {
  Transform* transform;  // the scaled transform
  Vec3 Get() const { return transform->localScale(); }
  void Set(const Vec3& v) const { transform->SetLocalScale(v); }
};

struct FadeProperty {
  Fadeable* fadeable;  // the faded graphic
  float Get() const { return fadeable->fadeAlpha(); }
  void Set(float v) const { fadeable->SetFadeAlpha(v); }
};

template <class V>
struct FunctionProperty {
  std::function<V()> getter;      // reads the current value
  std::function<void(V)> setter;  // writes a new value
  V Get() const { return getter ? getter() : V{}; }
  void Set(V v) const {
    if (setter) setter(v);
  }
};

}  // namespace engine::tween::detail

// FruitTree: a tree that holds fruits under its shaking part. Shaken by the player it tilts back
// and forth away from them, and the ripe fruits fall one by one in a short arc to the ground,
// where they can be harvested; a harvested fruit hangs on the tree again when it has grown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Sequence.h"
#include "sales/FruitPartsMade.h"

class FruitOnTree;

class FruitTree : public engine::Behaviour {
 public:
  static constexpr float SHAKING_ANGLE_DEGREES = 5.0f;  // tilt of a shake
  static constexpr float FallGravity = 65.0f;           // a dropped fruit's fall

  FruitTree() { FruitPartsMade::Note(); }

  engine::Ref<engine::Transform> shakingOrigin;  // the part that tilts; fruits hang under it
  std::vector<engine::Ref<FruitOnTree>> fruits;  // the tree's fruits

  // Shakes the tree away from playerPosition; ripe fruits fall 1.5-2 s later. Nothing while a
  // shake is on.
  void StartShaking(const engine::Vec3& playerPosition);
  // Ends the shake; the tree is upright again 0.1 s later.
  void StopShaking();
  // Hangs the fruit back on the tree where it was at start, collider off.
  void SpawnFruit(FruitOnTree& fruit);
  bool IsShaking() const { return _isShaking; }
  // Seconds a fruit hanging height units high takes to fall.
  static float FallSeconds(float height);

 protected:
  void Start() override;

 private:
  void DropFruit(FruitOnTree& fruit);

  engine::Vec3 _shakingAxis{0.0f};                               // axis of the current shake
  bool _isShaking = false;                                       // a shake is on
  engine::tween::Sequence _shakingTween;                         // the running shake
  std::vector<engine::Vec3> _fruitObjectOriginalLocalPositions;  // each fruit on the tree
  std::vector<engine::Quat> _fruitObjectOriginalLocalRotations;  // and their turns
};

/*
 * A shake rocks shakingOrigin with one sequence and gives each fruit its own drop timer. Start
 * records where the fruits hang, DropFruit moves a fruit from the tilting part to the tree's root
 * and throws it outwards, and SpawnFruit undoes that from the recorded pose once the fruit has
 * regrown. _isShaking stays set after the motion has ended, until StopShaking is called, so a new
 * shake needs that call first.
 */
#include "sales/FruitTree.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "sales/FruitOnTree.h"

namespace tw = engine::tween;

float FruitTree::FallSeconds(float height) {
  // Solves height = FallGravity * t² / 2 for t: a height of 1.3 gives sqrt(2.6 / 65) = 0.2 s. The
  // height must not be negative.
  return std::sqrt(2.0f * height / FallGravity);
}

void FruitTree::Start() {
  for (size_t i = 0; i < fruits.size(); ++i) {
    FruitOnTree* fruit = fruits[i].Get();
    // An empty slot still gets a placeholder pose, because FruitIndex indexes both the fruits and
    // the pose lists.
    if (!fruit) {
      _fruitObjectOriginalLocalPositions.emplace_back(0.0f);
      _fruitObjectOriginalLocalRotations.push_back(engine::math::Identity);
      continue;
    }
    auto& t = fruit->transform();
    // Reparented before the pose is read: SpawnFruit applies these local values under the same
    // parent.
    if (shakingOrigin) t.SetParent(shakingOrigin.Get(), true);
    _fruitObjectOriginalLocalPositions.push_back(t.localPosition());
    _fruitObjectOriginalLocalRotations.push_back(t.localRotation());
    fruit->SetBelongsToTree(*this);
    fruit->FruitIndex = static_cast<int>(i);
    SpawnFruit(*fruit);
  }
}

void FruitTree::SpawnFruit(FruitOnTree& fruit) {
  const auto i = static_cast<size_t>(fruit.FruitIndex);
  if (i >= _fruitObjectOriginalLocalPositions.size()) return;
  fruit.DisableCollider();
  auto& t = fruit.transform();
  // A hop or turn still running would pull the fruit off its place again.
  tw::TweenManager::Of(scene()).Kill(t);
  if (shakingOrigin) t.SetParent(shakingOrigin.Get(), true);
  t.SetLocalPosition(_fruitObjectOriginalLocalPositions[i]);
  t.SetLocalRotation(_fruitObjectOriginalLocalRotations[i]);
}

void FruitTree::StartShaking(const engine::Vec3& playerPosition) {
  if (_isShaking) return;
  _isShaking = true;
  engine::Transform* origin = shakingOrigin.Get();
  if (!origin) return;
  const engine::Vec3 towards = playerPosition - origin->position();
  const float distance = glm::length(towards);
  const engine::Vec3 d = distance <= 0.00001f ? engine::Vec3(0.0f) : towards / distance;
  // For a player on the +x side this is the -z axis, about which a positive angle leans the top
  // towards the player. The minus turn, played first, therefore leans away.
  _shakingAxis = glm::cross(engine::math::Up, d);
  // Straight above the player there is no side to tilt to: the tree only waits.
  const bool tilts = glm::dot(_shakingAxis, _shakingAxis) > 1e-12f;
  const engine::Quat plus =
      tilts ? engine::math::AngleAxis(SHAKING_ANGLE_DEGREES, _shakingAxis) : engine::math::Identity;
  const engine::Quat minus = tilts ? engine::math::AngleAxis(-SHAKING_ANGLE_DEGREES, _shakingAxis)
                                   : engine::math::Identity;
  _shakingTween.Kill();
  origin->SetLocalRotation(engine::math::Identity);
  _shakingTween = tw::MakeSequence(scene());
  // The motion lasts 0.42 + 0.3 + 4 * 0.325 + 0.3 = 2.32 s. Four yoyo passes end back at minus,
  // and the last turn brings the tree upright from there.
  _shakingTween.AppendInterval(0.42f)
      .Append(tw::DOLocalRotateQuaternion(*origin, minus, 0.3f).SetEase(tw::Ease::InOutSine))
      .Append(tw::DOLocalRotateQuaternion(*origin, plus, 0.325f)
                  .SetEase(tw::Ease::InOutSine)
                  .SetLoops(4, tw::LoopType::Yoyo))
      .Append(tw::DOLocalRotateQuaternion(*origin, engine::math::Identity, 0.3f)
                  .SetEase(tw::Ease::InOutSine))
      .SetLink(gameObject());
  engine::Ref<FruitTree> self(this);
  for (const auto& ref : fruits) {
    const float delay = 1.5f + 0.5f * static_cast<float>(scene().random().NextDouble());
    engine::Ref<FruitOnTree> fruitRef = ref;
    // The conditions are tested when the timer fires, since the shake may have been stopped or the
    // fruit's state may have changed during the delay.
    scene().scheduler().Invoke(*this, delay, [self, fruitRef] {
      FruitTree* tree = self.Get();
      FruitOnTree* fruit = fruitRef.Get();
      if (tree && fruit && tree->_isShaking && fruit->IsMature && !fruit->IsDropped)
        tree->DropFruit(*fruit);
    });
  }
}

void FruitTree::StopShaking() {
  _isShaking = false;
  _shakingTween.Kill();
  if (auto* origin = shakingOrigin.Get())
    tw::DOLocalRotateQuaternion(*origin, engine::math::Identity, 0.1f).SetEase(tw::Ease::OutSine);
}

void FruitTree::DropFruit(FruitOnTree& fruit) {
  auto& t = fruit.transform();
  // Under the tree's root, local y is the height above the root, and the fruit no longer tilts
  // with the shaking part.
  t.SetParent(&transform(), true);
  const engine::Vec3 p = t.localPosition();
  const float h = p.y;
  const engine::Vec3 flat(p.x, 0.0f, p.z);
  const float flatLength = glm::length(flat);
  const engine::Vec3 dir = flatLength > 1e-5f ? flat / flatLength : engine::Vec3(0.0f);
  auto& random = scene().random();
  // The fruit comes to rest 0.8 to 1.5 units from the root, on the side where it hung. One hanging
  // straight above the root has no side and ends at the root itself.
  const float r = 0.8f + 0.7f * static_cast<float>(random.NextDouble());
  tw::TweenManager::Of(scene()).Kill(t);
  const float fall = FallSeconds(h);
  // The first hop covers 70% of the way and the second the rest: from x = 0.5 with dir.x = 1 and r
  // = 1.2 the fruit lands at 0.99 and rests at 1.2.
  const engine::Vec3 landing(p.x + 0.7f * (dir.x * r - p.x), 0.0f, p.z + 0.7f * (dir.z * r - p.z));
  const engine::Vec3 rest(dir.x * r, 0.0f, dir.z * r);
  const float yaw = 360.0f * static_cast<float>(random.NextDouble());
  engine::Ref<FruitOnTree> fruitRef(fruit);
  tw::MakeSequence(scene())
      .Append(tw::DOLocalJump(t, landing, h * 0.5f, 1, fall).SetEase(tw::Ease::Linear))
      .Join(tw::DOLocalRotateQuaternion(t, engine::math::Euler(0.0f, yaw, 0.0f), fall)
                .SetEase(tw::Ease::Linear))
      .AppendCallback([fruitRef] {
        // The fruit can be harvested from its first touch of the ground, while the second hop
        // still runs.
        if (auto* f = fruitRef.Get()) f->EnableCollider();
      })
      .Append(tw::DOLocalJump(t, rest, h * 0.125f, 1, 0.3f).SetEase(tw::Ease::Linear))
      .SetLink(fruit.gameObject());
  // Set at the start of the fall, so another drop timer cannot throw a fruit that is already in
  // the air.
  fruit.IsDropped = true;
}

/*
 * Throws a harvested ear from a point to the ground nearby and hands it to the player for
 * gathering. Start caches the player; Play picks a random landing point, spawns the ear turned
 * towards it and runs a timed sequence, whose completion calls the player's gathering or, without
 * a player, destroys the ear.
 */
#include "sales/RealMowingEffect.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/IdleGameRegistry.h"
#include "player/Player.h"

namespace tw = engine::tween;

namespace {

// A uniform point of the unit disc.
engine::Vec2 InsideUnitCircle(engine::Random& random) {
  for (;;) {
    const engine::Vec2 p(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    // Corners of the square are redrawn: (0.9, 0.9) gives 1.62 and is rejected.
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace

void RealMowingEffect::Start() {
  if (auto* idle = IdleGameRegistry::Instance()) _player = idle->GetPlayer();
}

void RealMowingEffect::Play(const engine::Vec3& emit) {
  if (!earPrefab) return;
  // Looks again when Start found no player or has not run yet.
  if (!_player)
    if (auto* idle = IdleGameRegistry::Instance()) _player = idle->GetPlayer();
  auto& random = scene().random();
  const engine::Vec2 a = InsideUnitCircle(random);
  const engine::Vec2 b = InsideUnitCircle(random);
  const engine::Vec3 target(emit.x + ThrowRadius * a.x, 0.0f, emit.z + ThrowRadius * b.y);
  engine::Vec3 facing = target - emit;
  facing.y = 0.0f;
  // A drop straight down leaves no horizontal direction to look along, so the ear keeps the
  // identity rotation.
  const engine::Quat rotation = glm::dot(facing, facing) > 1e-10f
                                    ? engine::math::LookRotation(facing)
                                    : engine::math::Identity;
  engine::GameObject& ear = scene().Instantiate(earPrefab, emit, rotation);
  auto& t = ear.transform();
  engine::Ref<engine::GameObject> earRef(ear);
  engine::Ref<Player> player = _player;
  tw::MakeSequence(scene())
      .Append(tw::DOJump(t, emit + 0.7f * (target - emit), 1.5f, 1, 0.6f).SetEase(tw::Ease::Linear))
      .Append(tw::DOJump(t, target, 0.375f, 1, 0.3f).SetEase(tw::Ease::Linear))
      .AppendInterval(0.3f)
      .SetLink(ear)
      .OnComplete([earRef, player] {
        // The sequence lasts 0.6 + 0.3 + 0.3 = 1.2 seconds, so both references are resolved again
        // here.
        engine::GameObject* e = earRef.Get();
        if (!e) return;
        auto destroy = [earRef] {
          if (auto* gone = earRef.Get()) gone->scene().Destroy(*gone);
        };
        if (Player* p = player.Get())
          p->GatherAroundBackpack(*e, true, 0.2f, destroy);
        else
          destroy();
      });
}

// PunchTweener: pushes a transform's local scale or local position by a punch vector and lets it
// spring back to where it started. The offset is punch x w(t) with
//   w(t) = sin(pi h t) x (1 - floor(h t) / h)     (back swings also scaled by the elasticity)
// where h = max(1, round(vibrato x duration)) half swings: the first swing reaches the full punch,
// each later one is smaller, and the offset is 0 again at the end.
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"

namespace engine::tween::detail {

class PunchTweener final : public Tweener {
 public:
  enum class Channel {
    Scale,     // local scale
    Position,  // local position
  };

  PunchTweener(Transform& transform, Channel channel, const Vec3& punch, float seconds, int vibrato,
               float elasticity);

  // The spring curve w(t) described above.
  static float Wave(float t, int halfSwings, float elasticity);

 protected:
  void Startup() override;
  void Apply(double eased, std::int64_t loops) override;

 private:
  Transform* transform_;  // the punched transform
  Channel channel_;       // which value is punched
  Vec3 punch_;            // offset at the top of the first swing
  int halfSwings_;        // number of swings out and back
  float elasticity_;      // 0..1, how far the back swings go
  Vec3 start_{0.0f};      // captured at the start
};

}  // namespace engine::tween::detail

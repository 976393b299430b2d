// JetpackShopBuilder: the jetpack shop as it stands on the field — the jetpack on display on its
// pedestal (with a blocker), a bright pad on the ground in front of it whose trigger volume is
// the shop, the hidden grade-up burst the shop copies at each purchase, and the point the shop
// camera frames.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class Jetpack;
class JetpackShop;

namespace content {

// Authored values of the shop, in the display's local space (+z away from the camera).
struct JetpackShopTuning {
  float displayScale = 5.0f;                   // the jetpack on display: the worn size times this
  engine::Vec3 padCenter{0.0f, 0.0f, -3.5f};   // in front of the pedestal, towards the camera
  engine::Vec3 padSize{3.0f, 0.06f, 3.0f};     // the bright rim; the inner panel is inset
  float padInset = 0.3f;                       // rim width
  float triggerHeight = 3.0f;                  // the volume over the pad
  engine::Vec3 burstOffset{0.0f, 3.0f, 0.0f};  // where the grade-up burst plays
  engine::Vec3 viewPoint{0.0f, 1.6f, -1.6f};   // what the shop camera frames
};

// What was built.
struct JetpackShopParts {
  JetpackShop* shop = nullptr;             // on the pad
  Jetpack* jetpack = nullptr;              // on display
  engine::Transform* viewPoint = nullptr;  // for the shop camera
};

JetpackShopParts BuildJetpackShop(engine::GameObject& parent, const engine::Vec3& displayPosition,
                                  const JetpackShopTuning& tuning = {});

}  // namespace content

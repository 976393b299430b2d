/*
 * Assembles the shop under one display anchor, so the pedestal, jetpack, pad, burst and view point
 * all move together. The jetpack is built first because the shop component on the pad is then
 * pointed at it. The caller gets back the shop, the jetpack and the view point for further wiring.
 */
#include "content/idle/JetpackShopBuilder.h"

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/idle/EffectPrefabs.h"
#include "content/idle/JetpackBuilder.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "production/Jetpack.h"
#include "shop/JetpackShop.h"

namespace content {

namespace {

using engine::Vec3;
namespace Shapes = engine::Shapes;

// A flat pad with a bright rim and an arrow pointing at the jetpack: "stand here".
void AddPad(engine::GameObject& pad, const JetpackShopTuning& t) {
  // Subtracting a negative y makes the inner panel 0.02 taller than the rim, so it shows above it:
  // a 3.0 by 0.06 pad gives a 2.4 by 0.08 panel.
  const Vec3 inner = t.padSize - Vec3(2.0f * t.padInset, -0.02f, 2.0f * t.padInset);
  AddPart(pad, "PadRim", Shapes::RoundedBox(t.padSize, 0.3f), palette::Gold,
          {Vec3(0, t.padSize.y * 0.5f, 0)}, false);
  AddPart(pad, "PadInner", Shapes::RoundedBox(inner, 0.2f), palette::SteelDark,
          {Vec3(0, inner.y * 0.5f, 0)}, false);
  // The arrow's centre is 0.01 above the panel; with a shaft 0.02 thick, its upper face clears the
  // panel by 0.02.
  const float top = inner.y + 0.01f;
  const float shaft = inner.z * 0.36f;
  AddPart(pad, "ArrowShaft", Shapes::Box(Vec3(inner.x * 0.16f, 0.02f, shaft)), palette::White,
          {Vec3(0, top, -shaft * 0.35f)}, false);
  // A flat cone laid along +z is the arrow's head.
  AddPart(pad, "ArrowHead", Shapes::Cone(inner.x * 0.24f, inner.z * 0.3f, 3), palette::White,
          {Vec3(0, top, shaft * 0.4f), Vec3(90, 0, 0), Vec3(1, 1, 0.05f)}, false);
}

}  // namespace

JetpackShopParts BuildJetpackShop(engine::GameObject& parent, const Vec3& displayPosition,
                                  const JetpackShopTuning& t) {
  JetpackShopParts parts;
  engine::GameObject& display = AddAnchor(parent, "JetpackDisplay", displayPosition);
  AddPart(display, "Pedestal", Shapes::Cylinder(1.6f, 0.8f, 24), palette::Concrete,
          {Vec3(0, 0.4f, 0)});
  AddPart(display, "PedestalTop", Shapes::Cylinder(1.4f, 0.1f, 24), palette::Gold,
          {Vec3(0, 0.85f, 0)}, false);
  // With the default sizes the blocker ends at z -1.6 and the pad begins at z -2.0, so the
  // character can stand on the whole pad without being pushed off.
  AddBlocker(display, "Blocker", Vec3(0, 1.0f, 0), Vec3(3.2f, 2.0f, 3.2f));
  parts.jetpack =
      &BuildJetpack(display, "Jetpack", {Vec3(0, 1.6f, 0), Vec3(0, 180, 0), Vec3(t.displayScale)});

  engine::GameObject& pad = AddAnchor(display, "JetpackShop", t.padCenter);
  AddPad(pad, t);
  // The box is raised by half its height so that it stands on the ground, from 0 to 3.0 by
  // default.
  AddTriggerBox(pad, Vec3(0, t.triggerHeight * 0.5f, 0),
                Vec3(t.padSize.x, t.triggerHeight, t.padSize.z));
  parts.shop = &pad.AddComponent<JetpackShop>();
  parts.shop->jetpack = parts.jetpack;

  // The burst template waits hidden beside the jetpack; each purchase plays a copy of it.
  engine::GameObject& burst =
      display.scene().Instantiate(GradeUpParticlePrefab(), &display.transform());
  // The offset is measured from the display's origin on the ground, not from the jetpack or the
  // pad.
  burst.transform().SetLocalPosition(t.burstOffset);
  burst.SetActive(false);
  parts.shop->gradeUpEffect = burst.GetComponent<engine::ParticleSystem>();

  // By default this lies between the jetpack at z 0 and the pad's centre at z -3.5.
  parts.viewPoint = &AddAnchor(display, "JetpackShopView", t.viewPoint).transform();
  return parts;
}

}  // namespace content

/*
 * Puts the player shop together from primitive parts and returns pointers to the components that
 * others wire up. The PlayerShop component is added first, because the display model is assigned
 * to it and the contribution pad is bound to it; the balloon is made before the pad, which takes
 * it as an argument. Both upgrade templates put their lowest point at y = 0, and the display code
 * relies on this when it stands them on the plinth at any scale.
 */
#include "content/idle/PlayerShopBuilder.h"

#include "content/common/Balloons.h"
#include "content/common/Palette.h"
#include "content/common/SeeThroughCover.h"
#include "content/common/ShapeKit.h"
#include "content/common/ContributionAreaBuilder.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "shop/PlayerShop.h"
#include "shop/PlayerShopModel.h"

namespace content {

namespace {

using engine::Vec3;
namespace Shapes = engine::Shapes;

// One running shoe, its toe towards +z.
void AddShoe(engine::GameObject& root, float x) {
  // The yaw takes its sign from the side: x = -0.26 gives +8 degrees and x = 0.26 gives -8, so the
  // pair mirrors about x = 0.
  engine::GameObject& shoe =
      AddAnchor(root, "Shoe", Vec3(x, 0, 0), Vec3(0, x > 0 ? -8.0f : 8.0f, 0));
  // Half of the 0.14 height is the centre's y, so the shoe rests on y = 0.
  AddPart(shoe, "Sole", Shapes::RoundedBox(Vec3(0.42f, 0.14f, 1.0f), 0.06f), palette::White,
          {Vec3(0, 0.07f, 0)});
  AddPart(shoe, "Upper", Shapes::RoundedBox(Vec3(0.4f, 0.36f, 0.62f), 0.14f), palette::Royal,
          {Vec3(0, 0.3f, -0.16f)});
  AddPart(shoe, "Toe", Shapes::RoundedBox(Vec3(0.38f, 0.22f, 0.44f), 0.1f), palette::Royal,
          {Vec3(0, 0.22f, 0.24f)});
  // At 0.42 wide against the upper's 0.4, the stripe stands 0.01 out on each side; at equal width
  // its ends would lie in the upper's side faces.
  AddPart(shoe, "Stripe", Shapes::Box(Vec3(0.42f, 0.07f, 0.5f)), palette::Flame,
          {Vec3(0, 0.28f, -0.1f), Vec3(-18, 0, 0)});
  // The upper ends at 0.3 + 0.18 = 0.48 and the collar spans 0.46 to 0.54, so they overlap and
  // leave no gap.
  AddPart(shoe, "Collar", Shapes::Cylinder(0.15f, 0.08f, 14), palette::White,
          {Vec3(0, 0.5f, -0.26f)});
}

}  // namespace

engine::PrefabRef RunningShoesPrefab() {
  return engine::Prefab::Make("RunningShoes", [](engine::GameObject& root) {
    AddShoe(root, -0.26f);
    AddShoe(root, 0.26f);
  });
}

engine::PrefabRef BigBackpackPrefab() {
  return engine::Prefab::Make("BigBackpack", [](engine::GameObject& root) {
    AddPart(root, "Body", Shapes::RoundedBox(Vec3(1.0f, 1.2f, 0.6f), 0.22f), palette::ShirtGrade3,
            {Vec3(0, 0.6f, 0)});
    AddPart(root, "Flap", Shapes::RoundedBox(Vec3(1.04f, 0.34f, 0.66f), 0.14f),
            palette::ShirtGrade2, {Vec3(0, 1.12f, 0.02f)});
    AddPart(root, "Pocket", Shapes::RoundedBox(Vec3(0.7f, 0.46f, 0.2f), 0.1f), palette::ShirtGrade2,
            {Vec3(0, 0.38f, -0.33f)});
    // The flap's -z face is at 0.02 - 0.33 = -0.31 and the buckles start at -0.34 + 0.025 =
    // -0.315, just in front of it, so they are not buried in the flap.
    for (float x : {-0.2f, 0.2f})
      AddPart(root, "Buckle", Shapes::Box(Vec3(0.1f, 0.12f, 0.05f)), palette::Gold,
              {Vec3(x, 0.98f, -0.34f)});
    AddPart(root, "Handle", Shapes::Torus(0.16f, 0.04f, 16, 8), palette::SteelDark,
            {Vec3(0, 1.32f, 0), Vec3(0, 0, 90)});
  });
}

PlayerShopParts BuildPlayerShop(engine::GameObject& parent, const Vec3& position,
                                const PlayerShopTuning& t) {
  engine::GameObject& root = AddAnchor(parent, "PlayerShop", position);
  auto& shop = root.AddComponent<PlayerShop>();

  // The booth: a counter with a white band, two posts and a red and white striped awning.
  const Vec3 counter = t.counterSize;
  AddPart(root, "Counter", Shapes::RoundedBox(counter, 0.12f), palette::White,
          {Vec3(0, counter.y * 0.5f, 0)});
  // The extra 0.02 in x and z lifts the band 0.01 off each side of the counter, so the two
  // surfaces never coincide.
  AddPart(root, "Band", Shapes::Box(Vec3(counter.x + 0.02f, 0.22f, counter.z + 0.02f)),
          palette::RedOil, {Vec3(0, counter.y * 0.72f, 0)}, false);
  // Posts and awning stand behind the counter, so that from the camera the awning rises above
  // the display instead of covering it.
  const float back = counter.z * 0.5f + t.awningDepth * 0.5f;
  // With the default sizes the posts stand at x = ±(2.3 - 0.15) = ±2.15 and z = 0.9 + 0.7 = 1.6,
  // under the awning's middle.
  for (float side : {-1.0f, 1.0f})
    AddPart(root, "Post", Shapes::Cylinder(0.09f, t.awningHeight, 10), palette::White,
            {Vec3(side * (counter.x * 0.5f - 0.15f), t.awningHeight * 0.5f, back)});
  // An odd count makes both outer stripes red, since even indices take red.
  const int stripes = 7;
  // The added 0.6 is an overhang of 0.3 at each end: 5.2 / 7 is about 0.743 per stripe, with
  // centres running from about -2.23 to 2.23.
  const float stripe = (counter.x + 0.6f) / float(stripes);
  auto red = Lit(palette::RedOil);
  auto white = Lit(palette::White);
  auto stripeMesh = Share(Shapes::Box(Vec3(stripe, 0.14f, t.awningDepth)));
  // The awning fades while the character stands under it.
  auto& cover = root.AddComponent<SeeThroughCover>();
  for (int i = 0; i < stripes; ++i)
    cover.parts.emplace_back(
        AddPart(root, "Awning", stripeMesh, i % 2 ? white : red,
                {Vec3(-counter.x * 0.5f - 0.3f + stripe * (float(i) + 0.5f), t.awningHeight, back),
                 Vec3(-20, 0, 0)})
            .GetComponent<engine::MeshRenderer>());
  // Covers the counter's footprint only, from the ground up to 3; the posts and awning behind it
  // lie outside this box.
  AddBlocker(root, "Blocker", Vec3(0, 1.5f, 0), Vec3(counter.x, 3.0f, counter.z));

  // The plinth and the models on it; the shop shows the one on sale.
  engine::GameObject& display = AddAnchor(root, "Display", t.plinth);
  // The height of the display comes from t.plinth, not from counterSize, so a change to the
  // counter's height needs the same change there (both are 1.3 by default).
  AddPart(display, "Plinth", Shapes::Cylinder(t.plinthRadius, t.plinthHeight, 24), palette::Gold,
          {Vec3(0, t.plinthHeight * 0.5f, 0)});
  auto& model = display.AddComponent<PlayerShopModel>();
  engine::Scene& scene = root.scene();
  // Stands a copy of a template on the plinth's top face. The yaw of 200 degrees turns the
  // template's +z side, where the shoes have their toes, to the camera, 20 degrees off straight
  // on.
  auto place = [&](const engine::PrefabRef& prefab) {
    engine::GameObject& m = scene.Instantiate(prefab, &display.transform());
    m.transform().SetLocalPosition(Vec3(0, t.plinthHeight, 0));
    m.transform().SetLocalEulerAngles(Vec3(0, 200.0f, 0));
    m.transform().SetLocalScale(Vec3(t.modelScale));
    return &m;
  };
  // Both models occupy the same spot and would overlap if they were shown together.
  model.playerSpeedGrade2Model = place(RunningShoesPrefab());
  model.playerSpeedGrade3Model = place(BigBackpackPrefab());
  shop.model = &model;

  ContributionBalloon& balloon = BuildContributionBalloon(root, &root.transform(), t.balloonOffset);
  ContributionArea& area =
      BuildContributionArea(root, "ContributionArea", t.areaOffset, shop, &balloon);
  return {&shop, &area, &balloon};
}

}  // namespace content

/*
 * Builds the direct-sales yard as a tree of objects under one anchor and wires the sales
 * components to it. BuildDirectSalesYard lays the paving, fence and gate, then makes the route
 * points and customer prefabs, and last calls BuildTable for each stack position. BuildTable makes
 * both faces of a table, the finished one and the build site, links them to each other and leaves
 * them switched off. The result holds raw pointers to components that belong to the built objects.
 */
#include "content/donuts/DirectSalesBuilder.h"

#include <array>
#include <cmath>
#include <string>

#include "content/common/Balloons.h"
#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/donuts/DonutChainEffects.h"
#include "content/donuts/DonutChainFigures.h"
#include "content/donuts/DonutPalette.h"
#include "content/donuts/DonutPrefabs.h"
#include "content/common/ContributionAreaBuilder.h"
#include "engine/render/Shapes.h"
#include "sales/DirectSalesArea.h"
#include "sales/DirectSalesTable.h"
#include "sales/DirectSalesTableActivator.h"
#include "sales/StateSignboard.h"
#include "ui/ContributionBalloon.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
namespace Shapes = engine::Shapes;
namespace dp = donut_palette;

// A straight run of fence from a to b (on the ground) with posts and two rails, and a blocker.
void AddFence(engine::GameObject& yard, const Vec3& a, const Vec3& b) {
  // Both ends are in yard space. The length has no sign, so swapping a and b gives the same fence.
  const Vec3 d = b - a;
  const float length = glm::length(d);
  // A gate flush with a corner leaves a run of no length, which is dropped here instead of leaving
  // stray posts and a blocker.
  if (length < 0.1f) return;
  // The rail box is long along z, so yaw is measured from +z towards +x: a run along +x gives
  // atan2(14, 0), or 90 degrees.
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  const Vec3 mid = (a + b) * 0.5f;
  for (float y : {0.45f, 0.95f})
    AddPart(yard, "Rail", Shapes::Box(Vec3(0.08f, 0.1f, length)), dp::Fence,
            {mid + Vec3(0, y, 0), Vec3(0, yaw, 0)}, false);
  // This counts gaps, not posts, and the loop below includes both ends. A 14 unit run gives 11 + 1
  // = 12 gaps of about 1.17 and 13 posts. The + 1 keeps gaps within 1.2 and the divisor above zero
  // on short runs.
  const int posts = static_cast<int>(length / 1.2f) + 1;
  // One mesh and one material serve all posts of the run.
  auto post = Share(Shapes::Box(Vec3(0.14f, 1.2f, 0.14f)));
  auto white = Lit(dp::Fence);
  for (int i = 0; i <= posts; ++i)
    AddPart(yard, "Post", post, white, {a + d * (static_cast<float>(i) / posts) + Vec3(0, 0.6f, 0)},
            false);
  // The blocker gets no yaw; its long side is picked from the dominant axis instead. That fits
  // runs parallel to x or z, as the yard's are, but not a diagonal one. It reaches 3 units up,
  // well above the 1.2 posts.
  AddBlocker(yard, "FenceBlocker", mid + Vec3(0, 1.5f, 0),
             std::abs(d.x) > std::abs(d.z) ? Vec3(length, 3.0f, 0.3f) : Vec3(0.3f, 3.0f, length));
}

// The three customer looks: shirts of the glazes, one in a cap.
std::vector<engine::PrefabRef> CustomerPrefabs(const DirectSalesTuning& t,
                                               const std::array<Vec4, 3>& shirts) {
  // The prefab builders below share ownership of this mesh set, which keeps it alive after this
  // function returns.
  auto people = std::make_shared<FigureMeshes>();
  std::vector<engine::PrefabRef> prefabs;
  for (size_t i = 0; i < shirts.size(); ++i) {
    const FigureOutfit outfit{
        shirts[i], i == 1 ? palette::Royal : palette::Trousers, dp::Yellow, false, false, i == 2};
    // The second look is slightly smaller: with the default 2.0 it gets 1.88.
    const float scale = t.customerScale * (i == 1 ? 0.94f : 1.0f);
    // Outfit and scale are captured by value, since the builder outlives this loop pass.
    prefabs.push_back(engine::Prefab::Make("Customer" + std::to_string(i + 1),
                                           [outfit, scale, people](engine::GameObject& root) {
                                             BuildCustomer(root, outfit, scale, *people);
                                           }));
  }
  return prefabs;
}

// Builds one table in both its states. The stack position is in yard space and its height sets the
// height of the table top.
DirectSalesTable& BuildTable(engine::GameObject& yard, int i, const Vec3& stack,
                             const DirectSalesTuning& t) {
  // The table's root stays at the yard's origin, so positions given directly under it are still
  // yard coordinates.
  engine::GameObject& root = AddAnchor(yard, "DirectSalesTable" + std::to_string(i), Vec3(0.0f));
  auto& table = root.AddComponent<DirectSalesTable>();
  table.customerWalkSpeed = t.customerWalkSpeed;
  table.customerGenerationInterval = t.customerGenerationInterval;
  table.happyEffectPrefab = HappyEffectPrefab();
  table.moneyEffectPrefab = MoneyEffectPrefab();
  table.confettiEffectPrefab = OrderConfettiPrefab();
  table.itemStackOriginPlaceholder = &AddAnchor(root, "ItemStackOrigin", stack).transform();
  // The table centre lies 0.5 nearer than the stack, which puts the stack 0.12 inside the rim of
  // the 0.62 radius top.
  const Vec3 ground(stack.x, 0.0f, stack.z);
  const Vec3 tableCenter = ground + Vec3(0, 0, -0.5f);

  // The built table: a round top whose far edge holds the stack, stools at the near side.
  engine::GameObject& active = AddAnchor(root, "ActiveTable", tableCenter);
  // The top is 0.1 thick and centred 0.05 below the stack point, so its surface meets the stack's
  // base: at 0.95 it spans 0.85 to 0.95. The leg is 0.85 tall then and ends at the underside.
  AddPart(active, "Top", Shapes::Cylinder(0.62f, 0.1f, 24), dp::Tabletop,
          {Vec3(0, stack.y - 0.05f, 0)});
  AddPart(active, "Leg", Shapes::Cylinder(0.1f, stack.y - 0.1f, 10), dp::TableLeg,
          {Vec3(0, (stack.y - 0.1f) * 0.5f, 0)}, false);
  AddPart(active, "Base", Shapes::Cylinder(0.35f, 0.06f, 16), dp::TableLeg, {Vec3(0, 0.03f, 0)},
          false);
  AddPart(active, "Trim", Shapes::Torus(0.62f, 0.05f, 24, 6), i % 2 ? dp::Awning : dp::Yellow,
          {Vec3(0, stack.y - 0.05f, 0)}, false);
  for (float x : {-0.55f, 0.55f})
    AddPart(active, "Stool", Shapes::Cylinder(0.25f, 0.5f, 12), dp::TableLeg,
            {Vec3(x, 0.25f, -0.75f)});
  table.activeTableContainer = &active;
  // Adding 0.5 in z undoes the shift of tableCenter, so the tuning offsets count from the stack.
  // The balloon comes before the pad, which takes a pointer to it.
  ContributionBalloon& order =
      BuildContributionBalloon(active, &active.transform(), t.balloonOffset + Vec3(0, 0, 0.5f));
  BuildContributionArea(active, "DeliveryArea", t.padOffset + Vec3(0, 0, 0.5f), table, &order,
                        {.size = t.padSize});

  // Until it is built: a painted site with a stack of planks and its price.
  engine::GameObject& siteObject = AddAnchor(root, "TableActivator", tableCenter);
  // Table and activator point at each other, so both must exist before either link is set.
  auto& activator = siteObject.AddComponent<DirectSalesTableActivator>();
  activator.table = &table;
  table.tableActivator = &activator;
  AddPart(siteObject, "Site", Shapes::Cylinder(0.9f, 0.04f, 24), dp::SiteMarker,
          {Vec3(0, 0.02f, 0)}, false);
  AddPart(siteObject, "Planks", Shapes::Box(Vec3(1.0f, 0.3f, 0.4f)), dp::TableLeg,
          {Vec3(0, 0.15f, 0), Vec3(0, 20.0f, 0)});
  // The price hangs one unit lower than the order balloon, at 3.2 with the default offset. The pad
  // below uses the same place as the delivery pad but reports to the activator, not the table.
  ContributionBalloon& price = BuildContributionBalloon(siteObject, &siteObject.transform(),
                                                        t.balloonOffset + Vec3(0, -1.0f, 0.5f));
  BuildContributionArea(siteObject, "ContributionArea", t.padOffset + Vec3(0, 0, 0.5f), activator,
                        &price, {.size = t.padSize});
  // Site and finished table stand on the same spot and would overlap if shown together, so both
  // start off, as does their root.
  siteObject.SetActive(false);
  active.SetActive(false);
  root.SetActive(false);
  return table;
}

}  // namespace

// The position is local to the parent. The customers' points are converted on the assumption that
// the parent sits unrotated and unscaled at the world origin.
DirectSalesParts BuildDirectSalesYard(engine::GameObject& parent, const Vec3& position,
                                      const DirectSalesTuning& t) {
  DirectSalesParts built;
  engine::GameObject& yard = AddAnchor(parent, "DirectSalesArea", position);
  auto& area = yard.AddComponent<DirectSalesArea>();
  built.area = &area;
  const Vec2 half = t.size * 0.5f;
  // The paving's top is at 0.03 and the walkway's at 0.04, so the two don't share a surface where
  // they overlap inside the gate.
  AddPart(yard, "Paving", Shapes::Box(Vec3(t.size.x, 0.03f, t.size.y)), dp::Walkway,
          {Vec3(0, 0.015f, 0)}, false);

  // The fence, open at the gate in the west side.
  const float g0 = t.gateZ - t.gateWidth * 0.5f;
  // The opening must fit within the west side, as AddFence can't tell a run that points backwards.
  // The defaults give -0.1 to 3.1 on a side from -5 to 5.
  const float g1 = t.gateZ + t.gateWidth * 0.5f;
  AddFence(yard, {-half.x, 0, -half.y}, {half.x, 0, -half.y});
  AddFence(yard, {-half.x, 0, half.y}, {half.x, 0, half.y});
  AddFence(yard, {half.x, 0, -half.y}, {half.x, 0, half.y});
  AddFence(yard, {-half.x, 0, -half.y}, {-half.x, 0, g0});
  AddFence(yard, {-half.x, 0, g1}, {-half.x, 0, half.y});
  // The gate: two posts under an awning, a big donut on top.
  engine::GameObject& gate = AddAnchor(yard, "Gate", {-half.x, 0, t.gateZ});
  for (float z : {-t.gateWidth * 0.5f, t.gateWidth * 0.5f})
    AddPart(gate, "GatePost", Shapes::Cylinder(0.16f, 3.2f, 12), dp::Awning, {Vec3(0, 1.6f, z)});
  engine::GameObject& awning =
      AddPart(gate, "Awning", Shapes::RoundedBox(Vec3(1.2f, 0.35f, t.gateWidth + 0.6f), 0.12f),
              dp::Awning, {Vec3(0, 3.3f, 0)});
  // The signboard over the gate: the awning is its one state sign, the donuts sold its signs.
  auto& signboard = gate.AddComponent<StateSignboard>();
  signboard.states.emplace_back(awning);
  // These are the donut indices BuildDonutChain gives its two factories; the signs are stored in
  // this order.
  for (int donut : {1, 2}) {
    engine::GameObject& sign =
        AddShape(gate, *DonutShape(donut), 3.0f, "GateDonut" + std::to_string(donut));
    sign.transform().SetLocalPosition(Vec3(0, 3.5f, donut == 1 ? -0.8f : 0.8f));
    sign.transform().SetLocalEulerAngles(Vec3(-75.0f, -90.0f, 0));
    signboard.donutSigns.emplace_back(sign);
  }
  // The walkway from the gate in.
  AddPart(yard, "Walkway", Shapes::Box(Vec3(6.0f, 0.04f, 2.2f)), palette::GroundPath,
          {Vec3(-half.x - 1.0f, 0.02f, t.gateZ)}, false);

  // The visible markers hang under this container while the points hang under the yard, so hiding
  // the container leaves the points in place.
  engine::GameObject& markers = AddAnchor(yard, "Placeholders", Vec3(0.0f));
  area.placeholdersContainer = &markers;
  auto point = [&](const char* name, const Vec3& local) -> engine::Transform& {
    engine::GameObject& p = AddAnchor(yard, name, local);
    AddPart(markers, std::string(name) + "Marker", Shapes::Sphere(0.2f, 8, 6), palette::Alert,
            {local + Vec3(0, 0.2f, 0)}, false);
    return p.transform();
  };
  // The two gateway points lie 1.5 units either side of the fence line, at x -8.5 and -5.5 by
  // default, level with the gate's middle.
  area.gatewayOutsidePoint = &point("GatewayOutsidePoint", {-half.x - 1.5f, 0, t.gateZ});
  area.gatewayInsidePoint = &point("GatewayInsidePoint", {-half.x + 1.5f, 0, t.gateZ});
  // These two are tuned in world units, so the yard's position is taken off: with the yard at x
  // -24, -41 becomes -17, ten units west of the fence.
  area.customerGenerationPoint = &point("CustomerGenerationPoint", t.customersAppear - position);
  area.customerDestructionPoint = &point("CustomerDestructionPoint", t.customersVanish - position);

  const std::array<Vec4, 3> shirts = {dp::Orange, dp::Green, dp::Purple};
  area.customerPrefabs = CustomerPrefabs(t, shirts);
  area.customerVariant1Prefabs = CustomerPrefabs(t, {dp::Red, dp::Blue, dp::Yellow});
  area.customerVariant2Prefabs = CustomerPrefabs(t, {dp::Chocolate, dp::Pink, dp::Green});
  area.customerVariant3Prefabs = CustomerPrefabs(t, {dp::Blue, dp::Orange, dp::Pink});
  // The index names the table and alternates its trim colour. Both lists are filled in the same
  // order, so an index means the same table in each.
  for (size_t i = 0; i < t.tableStacks.size(); ++i) {
    DirectSalesTable& table = BuildTable(yard, static_cast<int>(i), t.tableStacks[i], t);
    area.tables.emplace_back(table);
    built.tables.push_back(&table);
  }
  return built;
}

}  // namespace content

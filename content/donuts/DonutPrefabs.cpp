/*
 * Builds donut and topping models as lists of parts and wraps them in prefabs for pick-up items.
 * Each prefab function computes its shape once, outside the builder function, which captures it by
 * shared pointer, so instances refer to the same meshes and materials. DonutShape and FruitShape
 * produce the parts, AddShape hangs them under a scaled model object, and the prefab builders add
 * tag, item kind and trigger on the root above it. InstallDonutPrefabs hands the two finished
 * lists to the idle registry.
 */
#include "content/donuts/DonutPrefabs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/donuts/DonutPalette.h"
#include "data/ItemTypeExtension.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Shapes.h"
#include "game/Collectable.h"
#include "game/IdleGameRegistry.h"

namespace content {

namespace {

using engine::Vec3;
using engine::Vec4;
namespace Shapes = engine::Shapes;
namespace dp = donut_palette;

// Sprinkle colours, cycled around a glazed ring.
const std::array<Vec4, 4> SprinkleColors = {dp::White, dp::Yellow, dp::Blue, dp::Pink};

void Add(ShapeParts& shape, std::string name, engine::Mesh mesh, const Vec4& color,
         const LocalPose& pose, bool castShadows = true) {
  shape.parts.push_back({std::move(name), Share(std::move(mesh)), Lit(color), pose, castShadows});
}

}  // namespace

// The default covers index 0 and also any index outside 0 ... 9, so a caller gets a colour
// whatever it passes.
Vec4 GlazeOf(int donutIndex) {
  switch (donutIndex) {
    case 1:
      return dp::Chocolate;
    case 2:
      return dp::Pink;
    case 3:
      return dp::White;
    case 4:
      return dp::Yellow;
    case 5:
      return dp::Red;
    case 6:
      return dp::Purple;
    case 7:
      return dp::Orange;
    case 8:
      return dp::Green;
    case 9:
      return dp::Blue;
    default:
      return dp::Sugar;
  }
}

// Heights build up from the dough ring, which is raised by its own thickness radius: with the
// default look it spans y = 0 to 0.18.
std::shared_ptr<const ShapeParts> DonutShape(int donutIndex, const DonutLook& l) {
  auto shape = std::make_shared<ShapeParts>();
  const float lift = l.minorRadius;  // the ring rests on its underside
  Add(*shape, "Dough", Shapes::Torus(l.majorRadius, l.minorRadius, 20, 10), dp::Dough,
      {Vec3(0, lift, 0)});
  // The plain donut returns early, so neither the glaze nor the sprinkles below are added to it.
  if (donutIndex == 0) {
    Add(*shape, "Sugar", Shapes::Torus(l.majorRadius, l.minorRadius * 0.7f, 20, 8), dp::Sugar,
        {Vec3(0, lift + l.minorRadius * 0.45f, 0), Vec3(0), Vec3(1.0f, 0.4f, 1.0f)}, false);
    return shape;
  }
  // The glaze is a second ring, 5 percent thicker, flattened to 0.6 of its height and raised. With
  // the default look its tube reaches 0.0945 to each side against the dough's 0.09, so it shows at
  // the flanks.
  Add(*shape, "Glaze", Shapes::Torus(l.majorRadius, l.minorRadius * 1.05f, 20, 10),
      GlazeOf(donutIndex),
      {Vec3(0, lift + l.minorRadius * 0.35f, 0), Vec3(0), Vec3(1.0f, 0.6f, 1.0f)}, false);
  // One box mesh serves all eight sprinkles; only the material and the pose differ.
  auto sprinkle = Share(Shapes::Box(Vec3(0.05f, 0.02f, 0.018f)));
  for (int i = 0; i < 8; ++i) {
    // Sprinkles sit an eighth of a turn apart: i = 2 gives a quarter turn, so x is about 0 and z
    // is majorRadius.
    const float a = engine::math::kPi * 2.0f * static_cast<float>(i) / 8.0f;
    const Vec3 at(std::cos(a) * l.majorRadius, lift + l.minorRadius, std::sin(a) * l.majorRadius);
    // Four colours over eight places repeat after half the ring, so sprinkles 0 and 4 are both
    // white and lie opposite each other. The 47 degree yaw step differs from the 45 degree
    // spacing, which keeps them from lining up with the ring.
    shape->parts.push_back({"Sprinkle",
                            sprinkle,
                            Lit(SprinkleColors[static_cast<size_t>(i) % 4]),
                            {at, Vec3(0, 47.0f * static_cast<float>(i), 0)},
                            false});
  }
  return shape;
}

std::shared_ptr<const ShapeParts> FruitShape(ItemType topping) {
  auto shape = std::make_shared<ShapeParts>();
  ShapeParts& s = *shape;
  // A leaf is a sphere flattened to a quarter of its height and about half its depth: 0.24 long,
  // 0.06 high and 0.132 deep before it is turned.
  auto leaf = [&s](const Vec3& at, const Vec3& euler) {
    Add(s, "Leaf", Shapes::Sphere(0.12f, 8, 6), dp::Leaf, {at, euler, Vec3(1.0f, 0.25f, 0.55f)},
        false);
  };
  switch (topping) {
    case ItemType::Topping01Cacao:
      Add(s, "Pod", Shapes::Sphere(0.22f, 14, 10), dp::Bark,
          {Vec3(0, 0.5f, 0), Vec3(0), Vec3(0.8f, 1.35f, 0.8f)});
      break;
    case ItemType::Topping02Strawberry:
      Add(s, "Berry", Shapes::Cone(0.3f, 0.55f, 14), dp::Red, {Vec3(0, 0.4f, 0), Vec3(180, 0, 0)});
      // The leaves point at 45, 135, 225 and 315 degrees, each tilted by 20.
      for (int i = 0; i < 4; ++i)
        leaf(Vec3(0, 0.7f, 0), Vec3(0, 45.0f + 90.0f * static_cast<float>(i), 20));
      break;
    case ItemType::Topping03Coconut:
      Add(s, "Shell", Shapes::Sphere(0.3f, 14, 10), dp::Coconut, {Vec3(0, 0.5f, 0)});
      break;
    case ItemType::Topping04Pineapple:
      Add(s, "Body", Shapes::Sphere(0.26f, 14, 10), dp::Yellow,
          {Vec3(0, 0.38f, 0), Vec3(0), Vec3(1.0f, 1.4f, 1.0f)});
      for (int i = 0; i < 3; ++i)
        Add(s, "Crown", Shapes::Cone(0.08f, 0.35f, 8), dp::Leaf,
            {Vec3(0, 0.9f, 0), Vec3(18, 120.0f * static_cast<float>(i), 0)}, false);
      break;
    case ItemType::Topping05Apple:
      Add(s, "Apple", Shapes::Sphere(0.28f, 16, 12), dp::Red,
          {Vec3(0, 0.45f, 0), Vec3(0), Vec3(1.0f, 0.92f, 1.0f)});
      Add(s, "Stalk", Shapes::Cylinder(0.025f, 0.16f, 6), dp::Bark, {Vec3(0, 0.76f, 0)}, false);
      leaf(Vec3(0.08f, 0.78f, 0), Vec3(0, 0, 25));
      break;
    case ItemType::Topping06Blueberry:
      // The centres are closer than two radii (0.28), so the three berries overlap into one
      // cluster.
      for (const Vec3& at :
           {Vec3(-0.12f, 0.15f, 0), Vec3(0.12f, 0.15f, 0.04f), Vec3(0, 0.33f, -0.02f)})
        Add(s, "Berry", Shapes::Sphere(0.14f, 10, 8), dp::Blueberry, {at});
      leaf(Vec3(0, 0.48f, 0), Vec3(0, 30, 15));
      break;
    case ItemType::Topping07Orange:
      Add(s, "Orange", Shapes::Sphere(0.28f, 16, 12), dp::Orange, {Vec3(0, 0.45f, 0)});
      leaf(Vec3(0.06f, 0.75f, 0), Vec3(0, 0, 20));
      break;
    case ItemType::Topping08Watermelon:
      Add(s, "Rind", Shapes::Sphere(0.32f, 16, 12), dp::Melon,
          {Vec3(0, 0.4f, 0), Vec3(0), Vec3(1.2f, 1.0f, 1.0f)});
      // Each ring stands upright and passes both sides of the rind, so three rings 60 degrees
      // apart read as six stripes.
      for (int i = 0; i < 3; ++i)
        Add(s, "Stripe", Shapes::Torus(0.3f, 0.025f, 20, 6), dp::MelonStripe,
            {Vec3(0, 0.4f, 0), Vec3(90, 60.0f * static_cast<float>(i), 0), Vec3(1.2f, 1.0f, 1.02f)},
            false);
      break;
    default: {
      // A sweet: a round candy in one of the glaze colours.
      const int i = std::max(0, ItemTypeExtension::GetToppingIndex(topping));
      // 1 + i % 9 stays within the glazes 1 ... 9: i = 8 gives blue and i = 9 starts again at
      // chocolate. The clamp matters because a negative i would leave a negative remainder.
      Add(s, "Candy", Shapes::Sphere(0.2f, 12, 8), GlazeOf(1 + i % 9), {Vec3(0, 0.3f, 0)});
      break;
    }
  }
  return shape;
}

// The scale goes on the new model object, not on parent, so a collider placed on parent keeps its
// authored size.
engine::GameObject& AddShape(engine::GameObject& parent, const ShapeParts& shape, float scale,
                             const std::string& name) {
  engine::GameObject& model = AddAnchor(parent, name, Vec3(0.0f));
  model.transform().SetLocalScale(Vec3(scale));
  for (const auto& part : shape.parts)
    AddPart(model, part.name, part.mesh, part.material, part.pose, part.castShadows);
  return model;
}

engine::PrefabRef DonutPrefab(int donutIndex, const DonutLook& look) {
  // The index must lie in the donut list; at() checks it here, when the template is made, rather
  // than when a copy is spawned. A negative index becomes a huge size_t and fails the same check.
  const ItemType kind = ItemTypeExtension::DonutItemTypes().at(static_cast<size_t>(donutIndex));
  auto shape = DonutShape(donutIndex, look);
  // Names count from 1, so index 0 is "Donut1".
  return engine::Prefab::Make(
      "Donut" + std::to_string(donutIndex + 1), [kind, shape, look](engine::GameObject& root) {
        root.SetTag(Collectable::Tag);
        root.AddComponent<Collectable>().itemType = kind;
        AddShape(root, *shape, 1.0f);
        root.AddComponent<engine::SphereCollider>(Vec3(0, look.minorRadius, 0), look.pickUpRadius)
            .SetIsTrigger(true);
      });
}

std::vector<engine::PrefabRef> DonutPrefabs(const DonutLook& look) {
  std::vector<engine::PrefabRef> prefabs;
  for (size_t i = 0; i < ItemTypeExtension::DonutItemTypes().size(); ++i)
    prefabs.push_back(DonutPrefab(static_cast<int>(i), look));
  return prefabs;
}

std::vector<engine::PrefabRef> ToppingPrefabs() {
  std::vector<engine::PrefabRef> prefabs;
  for (ItemType kind : ItemTypeExtension::ToppingItemTypes()) {
    auto shape = FruitShape(kind);
    prefabs.push_back(engine::Prefab::Make(
        "Topping" + std::to_string(ItemTypeExtension::GetToppingIndex(kind) + 1),
        [kind, shape](engine::GameObject& root) {
          root.SetTag(Collectable::Tag);
          root.AddComponent<Collectable>().itemType = kind;
          // Only the model shrinks to 0.8; the trigger's centre height 0.35 and radius 0.5 are in
          // the root's own units.
          AddShape(root, *shape, 0.8f);
          root.AddComponent<engine::SphereCollider>(Vec3(0, 0.35f, 0), 0.5f).SetIsTrigger(true);
        }));
  }
  return prefabs;
}

// Without tag, Collectable or trigger, an ear is only something to look at and cannot be picked up
// like a topping.
engine::PrefabRef EarPrefab(ItemType fruit) {
  auto shape = FruitShape(fruit);
  return engine::Prefab::Make("Ear",
                              [shape](engine::GameObject& root) { AddShape(root, *shape, 0.7f); });
}

void InstallDonutPrefabs(IdleGameRegistry& idle) {
  idle.donutPrefabs = DonutPrefabs();
  idle.toppingPrefabs = ToppingPrefabs();
}

}  // namespace content

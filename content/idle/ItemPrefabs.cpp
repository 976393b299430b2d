/*
 * Makes the item templates by capturing ready-made meshes, materials and sizes in a builder
 * function that fills an empty root object. Both templates give the root its tag, its kind and a
 * trigger sphere, with the model standing on the root's origin.
 */
#include "content/idle/ItemPrefabs.h"

#include <memory>

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Shapes.h"
#include "game/Collectable.h"

namespace content {

namespace {
using engine::Vec3;
}  // namespace

engine::PrefabRef CanisterPrefab(ItemType kind, const CanisterTuning& t) {
  // Meshes and materials are made once per template and shared by every copy.
  auto body = Share(engine::Shapes::Cylinder(t.radius, t.height, 20));
  auto rim = Share(engine::Shapes::Torus(t.radius * 0.92f, 0.07f, 20, 8));
  auto cap = Share(engine::Shapes::Cylinder(t.capRadius, t.capHeight, 12));
  auto handle = Share(engine::Shapes::Box(Vec3(0.14f, 0.34f, 0.5f)));
  auto bodyColor = Lit(kind == ItemType::Flour ? palette::YellowOil : palette::RedOil);
  auto dark = Lit(palette::CanisterCap);
  const char* name = kind == ItemType::Flour ? "Flour" : "Wheat";
  // The capture copies t itself, not the reference, so the builder still has its sizes after a
  // default tuning object is gone.
  return engine::Prefab::Make(name, [=](engine::GameObject& root) {
    root.SetTag(Collectable::Tag);
    root.AddComponent<Collectable>().itemType = kind;
    // The origin is at the foot, so the body centre is half the height up: 1.5 gives 0.75, and the
    // 0.9 trigger reaches from -0.15 to 1.65.
    const float half = t.height * 0.5f;
    AddPart(root, "Body", body, bodyColor, {Vec3(0, half, 0)});
    AddPart(root, "Rim", rim, dark, {Vec3(0, t.height, 0)}, false);
    // Half the cap's height is added so that it rests on the body: its centre at 1.61 puts its
    // underside at 1.5.
    AddPart(root, "Cap", cap, dark, {Vec3(t.radius * 0.4f, t.height + t.capHeight * 0.5f, 0)},
            false);
    AddPart(root, "Handle", handle, dark, {Vec3(-t.radius * 0.3f, t.height + 0.12f, 0)}, false);
    root.AddComponent<engine::SphereCollider>(Vec3(0, half, 0), t.pickUpRadius).SetIsTrigger(true);
  });
}

engine::PrefabRef WastePrefab() {
  auto lump = Share(engine::Shapes::Sphere(0.5f, 14, 10));
  auto brown = Lit(palette::Waste);
  return engine::Prefab::Make("Unchi", [=](engine::GameObject& root) {
    root.SetTag(Collectable::Tag);
    root.AddComponent<Collectable>().itemType = ItemType::Unchi;
    // The scaled spheres overlap to read as one lump: the bottom one spans 0 to 0.7 and the middle
    // one starts at 0.525.
    AddPart(root, "Bottom", lump, brown, {Vec3(0, 0.35f, 0), Vec3(0), Vec3(1.3f, 0.7f, 1.3f)});
    AddPart(root, "Middle", lump, brown, {Vec3(0, 0.8f, 0), Vec3(0), Vec3(0.95f, 0.55f, 0.95f)});
    AddPart(root, "Top", lump, brown, {Vec3(0, 1.15f, 0), Vec3(0), Vec3(0.55f, 0.45f, 0.55f)});
    root.AddComponent<engine::SphereCollider>(Vec3(0, 0.6f, 0), 0.9f).SetIsTrigger(true);
  });
}

}  // namespace content

// DonutPrefabs: the donut chain's item templates — ten donuts (a ring of dough, plain with sugar
// or under one of nine coloured glazes, with sprinkles), twenty toppings (the eight fruits in
// their own shapes, the rest as sweets) and the ear a harvested fruit throws. Donuts and toppings
// are tagged "Collectable", carry their Collectable kind and a trigger sphere as pick-up volume.
// Every copy of a template shares its meshes and materials.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/common/ShapeKit.h"
#include "data/ItemType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Math.h"

class IdleGameRegistry;

namespace content {

// The size of a donut at scale 1 (an output grid row is 0.64 apart; the factories show their
// grid at 1.5 times that).
struct DonutLook {
  float majorRadius = 0.2f;   // ring radius
  float minorRadius = 0.09f;  // dough thickness, so a stack of 0.2 layers sits flat
  float pickUpRadius = 0.5f;  // trigger sphere around the ring
};

// A model made of parts: what a donut or a fruit is drawn with, built once and shared.
struct ShapeParts {
  // One part: its mesh, colour and pose in the model.
  struct Part {
    std::string name;                            // the child's name
    std::shared_ptr<engine::Mesh> mesh;          // shared geometry
    std::shared_ptr<engine::Material> material;  // shared colour
    LocalPose pose;                              // in the model
    bool castShadows = true;                     // draws a blob shadow
  };
  std::vector<Part> parts;  // in drawing order
};

// The glaze of a donut index: chocolate, pink, white, yellow, red, purple, orange, green, blue
// for 1 ... 9; index 0 (plain) has none and returns the sugar colour.
engine::Vec4 GlazeOf(int donutIndex);
// The parts of a donut (its lowest point at the origin) and of a topping (about 1 tall).
std::shared_ptr<const ShapeParts> DonutShape(int donutIndex, const DonutLook& look = {});
std::shared_ptr<const ShapeParts> FruitShape(ItemType topping);
// The model of shape under parent at scale, with no collider.
engine::GameObject& AddShape(engine::GameObject& parent, const ShapeParts& shape, float scale,
                             const std::string& name = "Model");
engine::PrefabRef DonutPrefab(int donutIndex, const DonutLook& look = {});
// One template per donut index, for IdleGameRegistry::donutPrefabs.
std::vector<engine::PrefabRef> DonutPrefabs(const DonutLook& look = {});
// One template per topping index, for IdleGameRegistry::toppingPrefabs.
std::vector<engine::PrefabRef> ToppingPrefabs();
// Gives the idle controller both sets of templates. Every game has them, chain or not: a saved
// backpack may hold donuts and toppings.
void InstallDonutPrefabs(IdleGameRegistry& idle);
// The ear a harvested fruit of this kind throws: a small fruit, no collider.
engine::PrefabRef EarPrefab(ItemType fruit);

}  // namespace content

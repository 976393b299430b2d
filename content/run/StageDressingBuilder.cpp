/*
 * Builds every ground and scenery variant of a stage up front, all in the same place, and hands
 * each variant's root object to a switcher that picks among them. BuildStageDressing adds each
 * switcher to an anchor, then has one builder per variant hang a subtree beneath it and stores the
 * pointers. All sizes come from one StageDressingArea, so grounds and sceneries line up whichever
 * pair is shown. Placement is pure arithmetic on a step index, with no random numbers, so the same
 * area gives the same layout each time.
 */
#include "content/run/StageDressingBuilder.h"

#include <memory>

#include "content/common/ShapeKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/Shapes.h"
#include "stage/DecorationSwitcher.h"
#include "stage/GroundSwitcher.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using engine::render::Rgb;
namespace Shapes = engine::Shapes;
using MeshPtr = std::shared_ptr<engine::Mesh>;
using MaterialPtr = std::shared_ptr<engine::Material>;

Vec4 Lighter(const Vec4& c, float towardsWhite) {
  return {glm::mix(Vec3(c), Vec3(1.0f), towardsWhite), c.a};
}

// One ground colouring: the wide ground, the lighter lane and the distance marks.
GameObject& BuildGround(GameObject& parent, const char* name, const Vec4& color,
                        const StageDressingArea& a) {
  GameObject& ground = AddAnchor(parent, name, Vec3(0));
  const float length = a.endZ - a.startZ;
  const float midZ = (a.startZ + a.endZ) * 0.5f;
  // The plane reaches under the scenery as well as the lane: by default 2 * (14 + 40) = 108 units
  // across.
  const float width = 2.0f * (a.halfWidth + a.sceneryBand);
  AddPart(ground, "Ground", Shapes::Plane(width, length), color, {Vec3(0, 0, midZ)}, false);
  // The layers have stepped tops so that they don't flicker against each other: plane 0, lane
  // 0.02, edges 0.03, marks 0.035. Keep that order when changing a thickness or a height.
  AddPart(ground, "Lane", Shapes::Box(Vec3(2.0f * a.laneHalfWidth, 0.02f, length)),
          Lighter(color, 0.35f), {Vec3(0, 0.01f, midZ)}, false);
  for (float side : {-1.0f, 1.0f})
    AddPart(ground, "Edge", Shapes::Box(Vec3(0.5f, 0.03f, length)), Lighter(color, 0.6f),
            {Vec3(side * a.halfWidth, 0.015f, midZ)}, false);
  // One mesh and one material serve all the marks, so they are made before the loop.
  auto mark = Share(Shapes::Box(Vec3(2.0f * a.laneHalfWidth, 0.03f, 0.5f)));
  auto white = Lit(Vec4(1.0f));
  // Counts from z = 0, not startZ, so a mark's z is the distance it stands for. There is none at 0
  // or at endZ: the defaults give 50, 100 … 850. markSpacing must be above zero or the loop never
  // ends.
  for (float z = a.markSpacing; z < a.endZ; z += a.markSpacing)
    AddPart(ground, "DistanceMark", mark, white, {Vec3(0, 0.02f, z)}, false);
  return ground;
}

// Shared meshes and materials of the scenery, made once per set.
struct Kit {
  // Sphere, cylinder and cone have unit radius or height, so a part's scale reads directly as its
  // radii and height in world units.
  MeshPtr sphere = Share(Shapes::Sphere(1.0f, 14, 10));
  MeshPtr cylinder = Share(Shapes::Cylinder(1.0f, 1.0f, 12));
  MeshPtr cone = Share(Shapes::Cone(1.0f, 1.0f, 14));
  MeshPtr box = Share(Shapes::Box());
  MeshPtr capsule = Share(Shapes::Capsule(0.5f, 2.0f, 10, 4));
};

// Takes scale before rotation, because most parts aren't rotated, while the transform it fills
// wants rotation first.
void Part(GameObject& parent, const MeshPtr& mesh, const MaterialPtr& material, Vec3 at, Vec3 scale,
          Vec3 euler = Vec3(0)) {
  AddPart(parent, "Part", mesh, material, {at, euler, scale});
}

// Spots along both sides of the ground, alternating a little in depth and distance.
template <class Place>
void AlongTheSides(const StageDressingArea& a, Place place) {
  int i = 0;
  for (float z = a.startZ; z <= a.endZ; z += a.scenerySpacing, ++i)
    for (float side : {-1.0f, 1.0f}) {
      // Gives 6, 15, 24 or 33 units beyond the ground's edge. The left side runs 6, 33, 24, 15 and
      // the right 33, 24, 15, 6, so facing props differ in depth. The largest, 33, fits the
      // default sceneryBand of 40; a narrower band would leave props off the ground.
      const float out = 6.0f + 9.0f * float((i * 7 + (side > 0 ? 3 : 0)) % 4);
      // The right side is shifted half a spacing along z, so its last prop can stand slightly past
      // endZ.
      place(Vec3(side * (a.halfWidth + out), 0, z + (side > 0 ? a.scenerySpacing * 0.5f : 0)), i,
            side);
    }
}

GameObject& BuildDesert(GameObject& parent, const StageDressingArea& a) {
  GameObject& set = AddAnchor(parent, "Desert", Vec3(0));
  Kit kit;
  auto sand = Lit(Rgb(0xe9c46a));
  auto cactus = Lit(Rgb(0x2a9d8f));
  auto rock = Lit(Rgb(0xc8553d));
  AlongTheSides(a, [&](Vec3 at, int i, float) {
    // Three kinds against four depths: the arrangement repeats only after 12 steps.
    switch (i % 3) {
      case 0:  // a dune
        // Centred at ground level, so just the upper half shows, as a mound 2.2 high.
        Part(set, kit.sphere, sand, at, Vec3(7.0f, 2.2f, 5.0f));
        break;
      case 1: {  // a cactus with two arms
        Part(set, kit.capsule, cactus, at + Vec3(0, 3.0f, 0), Vec3(1.4f, 1.5f, 1.4f));
        Part(set, kit.capsule, cactus, at + Vec3(-1.1f, 3.6f, 0), Vec3(0.7f, 0.6f, 0.7f));
        Part(set, kit.capsule, cactus, at + Vec3(1.1f, 4.4f, 0), Vec3(0.7f, 0.6f, 0.7f));
        break;
      }
      default:  // red rocks
        Part(set, kit.sphere, rock, at + Vec3(0, 1.0f, 0), Vec3(2.6f, 1.8f, 2.2f), Vec3(0, 30, 0));
        Part(set, kit.sphere, rock, at + Vec3(2.4f, 0.6f, 1.0f), Vec3(1.4f, 1.0f, 1.2f));
        break;
    }
  });
  return set;
}

// Every offset and scale is multiplied by size, which keeps the trunk's foot on the ground. The
// cap applies to pines only; a round tree returns before it.
void Tree(GameObject& set, const Kit& kit, const MaterialPtr& trunk, const MaterialPtr& crown,
          Vec3 at, float size, bool pine, const MaterialPtr& cap = nullptr) {
  Part(set, kit.cylinder, trunk, at + Vec3(0, 1.0f * size, 0),
       Vec3(0.45f * size, 2.0f * size, 0.45f * size));
  if (!pine) {
    Part(set, kit.sphere, crown, at + Vec3(0, 3.4f * size, 0),
         Vec3(2.1f * size, 1.9f * size, 2.1f * size));
    return;
  }
  Part(set, kit.cone, crown, at + Vec3(0, 4.0f * size, 0),
       Vec3(2.0f * size, 5.0f * size, 2.0f * size));
  if (cap)
    Part(set, kit.cone, cap, at + Vec3(0, 5.6f * size, 0),
         Vec3(1.0f * size, 2.0f * size, 1.0f * size));
}

GameObject& BuildForest(GameObject& parent, const StageDressingArea& a) {
  GameObject& set = AddAnchor(parent, "Forest", Vec3(0));
  Kit kit;
  auto trunk = Lit(Rgb(0x8a5a34));
  auto leaves = Lit(Rgb(0x4caf50));
  auto leavesDark = Lit(Rgb(0x2e7d32));
  auto bush = Lit(Rgb(0x66bb6a));
  AlongTheSides(a, [&](Vec3 at, int i, float side) {
    const float size = 1.0f + 0.2f * float(i % 3);
    // Size and shape both follow i % 3, so pines are always the 1.4 size; the leaf colour
    // alternates separately.
    Tree(set, kit, trunk, i % 2 ? leaves : leavesDark, at, size, i % 3 == 2);
    // -side points towards the lane, putting the bush in front of its tree.
    Part(set, kit.sphere, bush, at + Vec3(-side * 3.5f, 0.6f, 2.0f), Vec3(1.6f, 1.1f, 1.6f));
  });
  return set;
}

GameObject& BuildOcean(GameObject& parent, const StageDressingArea& a) {
  GameObject& set = AddAnchor(parent, "Ocean", Vec3(0));
  Kit kit;
  const float length = a.endZ - a.startZ;
  const float midZ = (a.startZ + a.endZ) * 0.5f;
  auto water = Lit(Rgb(0x3fa7d6));
  auto beach = Lit(Rgb(0xf4e1a1));
  for (float side : {-1.0f, 1.0f}) {
    // The beach is 6 wide and starts at the ground's edge; the water begins where it ends, at
    // halfWidth + 6. Change these numbers together.
    const float beachX = side * (a.halfWidth + 3.0f);
    AddPart(set, "Beach", Share(Shapes::Box(Vec3(6.0f, 0.04f, length))), beach,
            {Vec3(beachX, 0.02f, midZ)}, false);
    AddPart(set, "Water", Share(Shapes::Box(Vec3(a.sceneryBand, 0.06f, length))), water,
            {Vec3(side * (a.halfWidth + 6.0f + a.sceneryBand * 0.5f), 0.03f, midZ)}, false);
  }
  auto trunk = Lit(Rgb(0xa0703c));
  auto frond = Lit(Rgb(0x3cb371));
  auto buoyRed = Lit(Rgb(0xe63946));
  auto buoyWhite = Lit(Rgb(0xffffff));
  AlongTheSides(a, [&](Vec3 at, int i, float side) {
    if (i % 2 == 0) {  // a palm on the beach, leaning out to sea
      // Keeps only z from the given spot: its x could lie out in the water, so the palm takes the
      // beach's middle.
      const Vec3 foot(side * (a.halfWidth + 3.0f), 0, at.z);
      // Leaning 10 degrees moves the top about 0.45 outwards and the foot as much inwards; the 0.5
      // shift puts the foot back on its spot and the top near the fronds.
      Part(set, kit.cylinder, trunk, foot + Vec3(side * 0.5f, 2.6f, 0), Vec3(0.35f, 5.2f, 0.35f),
           Vec3(0, 0, -side * 10.0f));
      // Each frond is a long ellipsoid through the trunk's top, so four at 45 degree steps look
      // like eight leaves.
      for (int leaf = 0; leaf < 4; ++leaf)
        Part(set, kit.sphere, frond, foot + Vec3(side * 1.0f, 5.4f, 0), Vec3(2.6f, 0.35f, 0.9f),
             Vec3(0, 45.0f * float(leaf), 12.0f));
    } else {  // a buoy out in the water
      Part(set, kit.cylinder, buoyRed, at + Vec3(0, 0.6f, 0), Vec3(0.8f, 1.2f, 0.8f));
      Part(set, kit.cone, buoyWhite, at + Vec3(0, 1.8f, 0), Vec3(0.6f, 1.2f, 0.6f));
    }
  });
  return set;
}

GameObject& BuildSnow(GameObject& parent, const StageDressingArea& a) {
  GameObject& set = AddAnchor(parent, "Snow", Vec3(0));
  Kit kit;
  auto snow = Lit(Rgb(0xf1f5f9));
  auto trunk = Lit(Rgb(0x6d4c33));
  auto pine = Lit(Rgb(0x1f6f50));
  auto coal = Lit(Rgb(0x263238));
  auto carrot = Lit(Rgb(0xff8a1f));
  AlongTheSides(a, [&](Vec3 at, int i, float side) {
    switch (i % 3) {
      case 0:
        Part(set, kit.sphere, snow, at, Vec3(6.0f, 2.0f, 4.5f));
        break;
      case 1:
        Tree(set, kit, trunk, pine, at, 1.1f, true, snow);
        break;
      default: {  // a snowman looking at the lane
        Part(set, kit.sphere, snow, at + Vec3(0, 1.3f, 0), Vec3(1.5f));
        Part(set, kit.sphere, snow, at + Vec3(0, 3.3f, 0), Vec3(1.05f));
        Part(set, kit.sphere, snow, at + Vec3(0, 4.8f, 0), Vec3(0.75f));
        // The quarter turn lays the cone on its side with the tip towards the lane, on either side
        // of the field.
        Part(set, kit.cone, carrot, at + Vec3(-side * 0.9f, 4.8f, 0), Vec3(0.18f, 0.8f, 0.18f),
             Vec3(0, 0, side * 90.0f));
        // At these heights the middle ball, radius 1.05 around y = 3.3, is about 1.0 deep, so the
        // buttons sit on its surface.
        for (float y : {3.6f, 3.1f})
          Part(set, kit.sphere, coal, at + Vec3(-side * 1.0f, y, 0), Vec3(0.14f));
        break;
      }
    }
  });
  return set;
}

}  // namespace

const std::array<Vec4, 5>& StageGroundColors() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  // Index 0 holds the colour of value 1.
  static const std::array<Vec4, 5> colors = {
      Rgb(0x9ccc65),  // yellow-green
      Rgb(0x8fd3f4),  // light blue
      Rgb(0xffb38a),  // orange-pink
      Rgb(0x8fe3c4),  // mint
      Rgb(0xf9a8c9),  // pink
  };
  return colors;
}

// The returned pointers don't own anything: the switchers belong to objects under parent and are
// valid only while those exist.
StageDressing BuildStageDressing(GameObject& parent, const StageDressingArea& area) {
  StageDressing built;
  GameObject& grounds = AddAnchor(parent, "Grounds", Vec3(0));
  auto& ground = grounds.AddComponent<GroundSwitcher>();
  const auto& colors = StageGroundColors();
  // The index must match the field, as nothing else ties a colour to its name.
  ground.yellowGreen = &BuildGround(grounds, "YellowGreen", colors[0], area);
  ground.lightBlue = &BuildGround(grounds, "LightBlue", colors[1], area);
  ground.orangePink = &BuildGround(grounds, "OrangePink", colors[2], area);
  ground.mint = &BuildGround(grounds, "Mint", colors[3], area);
  ground.pink = &BuildGround(grounds, "Pink", colors[4], area);
  built.ground = &ground;

  GameObject& sceneries = AddAnchor(parent, "Decorations", Vec3(0));
  auto& decoration = sceneries.AddComponent<DecorationSwitcher>();
  decoration.desert = &BuildDesert(sceneries, area);
  decoration.forest = &BuildForest(sceneries, area);
  decoration.ocean = &BuildOcean(sceneries, area);
  decoration.snow = &BuildSnow(sceneries, area);
  built.decoration = &decoration;
  return built;
}

}  // namespace content

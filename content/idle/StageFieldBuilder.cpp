/*
 * Turns a field layout and a theme into a prefab whose callback fills one empty object with a
 * whole stage field. The callback lays the ground plane first, then the path strips, the hedges
 * with their blockers and the props beyond them, and ends with the anchor of the starting pile.
 * The positions derive from the one layout, so the fields of different themes share their geometry
 * and differ in colours and dressing. The helpers keep no state between calls; what they build
 * hangs under the field object they are given.
 */
#include "content/idle/StageFieldBuilder.h"

#include <cmath>

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color32.h"
#include "engine/render/Shapes.h"
#include "production/InitialWheatPackages.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::render::Rgb;
namespace Shapes = engine::Shapes;
using Dressing = StageFieldTheme::Dressing;

// Hedges along the four sides of the field, each with a static blocker.
void AddHedges(engine::GameObject& field, const IdleFieldLayout& l, const engine::Vec4& color) {
  const Vec2 size = l.fieldMax - l.fieldMin;
  const Vec2 mid = (l.fieldMax + l.fieldMin) * 0.5f;
  const float t = l.hedgeThickness;
  const float h = l.hedgeHeight;
  struct Side {
    Vec3 center;  // world centre of the hedge
    Vec3 size;    // its box
  };
  // Each hedge is centred half a thickness outside the field, so its inner face lies on the
  // boundary and takes no walking room. The two hedges along x are longer by a thickness at each
  // end to close the corners: with a field 20 wide and a thickness of 1 they are 22 long, while
  // the side hedges keep the plain depth.
  const Side sides[] = {
      {{mid.x, h * 0.5f, l.fieldMax.y + t * 0.5f}, {size.x + 2 * t, h, t}},
      {{mid.x, h * 0.5f, l.fieldMin.y - t * 0.5f}, {size.x + 2 * t, h, t}},
      {{l.fieldMin.x - t * 0.5f, h * 0.5f, mid.y}, {t, h, size.y}},
      {{l.fieldMax.x + t * 0.5f, h * 0.5f, mid.y}, {t, h, size.y}},
  };
  auto material = Lit(color);
  // Raising the blocker's centre by 2 while adding 4 to its height keeps its bottom on the ground
  // and puts its top 4 above the hedge.
  for (const Side& s : sides) {
    AddPart(field, "Hedge", Share(Shapes::RoundedBox(s.size, 0.25f)), material, {s.center}, false);
    // The blocker stands taller than the hedge so that nothing climbs over it.
    AddBlocker(field, "HedgeBlocker", s.center + Vec3(0, 2.0f, 0), s.size + Vec3(0, 4.0f, 0));
  }
}

// Sandy strips along the oil chain, so the order of the work reads at a glance.
void AddPaths(engine::GameObject& field, const IdleFieldLayout& l, const engine::Vec4& color) {
  auto sand = Lit(color);
  // Lays a box along z, then turns it about y; atan2 takes x before z because the yaw is measured
  // from +z. A step of (3, 0, 4) gives a length of 5 and a yaw of about 36.9 degrees. The extra
  // width in the length carries the strip half a width past both ends, so strips that meet at an
  // angle overlap instead of leaving a notch. The height of the end points is ignored.
  auto strip = [&](Vec3 from, Vec3 to, float width) {
    const Vec3 mid = (from + to) * 0.5f;
    const Vec3 d = to - from;
    const float length = glm::length(Vec2(d.x, d.z));
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    AddPart(field, "Path", Share(Shapes::Box(Vec3(width, 0.02f, length + width))), sand,
            {Vec3(mid.x, 0.01f, mid.z), Vec3(0, yaw, 0)}, false);
  };
  // The offsets are fixed distances from each facility's origin, so the paths follow a moved
  // facility but not a change in where its pads or piles sit on it. The intake point is shared by
  // two strips, which therefore join there.
  const Vec3 pile = l.startingPile + Vec3(2.0f, 0, 0);
  const Vec3 intake = l.oilChanger + Vec3(-4.6f, 0, -3.2f);
  const Vec3 changerOutput = l.oilChanger + Vec3(1.0f, 0, -6.0f);
  const Vec3 jackPile = l.oilJack + Vec3(0, 0, -4.5f);
  strip(l.playerStart, pile, 2.6f);
  strip(pile, intake, 2.6f);
  strip(jackPile, intake, 2.6f);
  strip(changerOutput, l.goalTank + Vec3(0, 0, 4.6f), 2.6f);
}

// A tree: a trunk and a round or pointed crown.
void AddTree(engine::GameObject& field, const Vec3& at, float size, const engine::Vec4& crown,
             bool pine, bool fruit) {
  // Every dimension scales with size around an anchor on the ground, so a tree of any size stays
  // rooted and its crown keeps overlapping the top of the trunk.
  engine::GameObject& tree = AddAnchor(field, "Tree", at);
  AddPart(tree, "Trunk", Shapes::Cylinder(0.35f * size, 1.6f * size, 10), Rgb(0x8a5a34),
          {Vec3(0, 0.8f * size, 0)});
  // A pine returns from this branch, so the fruit flag has no effect on it.
  if (pine) {
    AddPart(tree, "Crown", Shapes::Cone(1.5f * size, 3.6f * size, 14), crown,
            {Vec3(0, 2.8f * size, 0)});
    return;
  }
  AddPart(tree, "Crown", Shapes::Sphere(1.5f * size, 16, 12), crown,
          {Vec3(0, 2.6f * size, 0), Vec3(0), Vec3(1.0f, 0.9f, 1.0f)});
  if (!fruit) return;
  // The spots are in units of size, measured from the tree's foot. All have a negative z, which
  // puts the fruit on the side of the crown that faces the camera.
  const Vec3 spots[] = {{0.9f, 2.9f, -0.9f}, {-1.0f, 2.4f, -0.7f}, {0.2f, 3.4f, -1.1f}};
  for (const Vec3& s : spots)
    AddPart(tree, "Fruit", Shapes::Sphere(0.22f * size, 8, 6), Rgb(0xe63946), {s * size}, false);
}

// The sphere is squashed to 0.7 of its radius in height but raised by only 0.35, so its lower part
// is sunk in the ground. The yaw comes from the size, so rocks of different sizes are also turned
// differently.
void AddRock(engine::GameObject& field, const Vec3& at, float size) {
  AddPart(field, "Rock", Shapes::Sphere(size, 10, 8), Rgb(0x9aa0a6),
          {at + Vec3(0, size * 0.35f, 0), Vec3(0, 30.0f * size, 0), Vec3(1.3f, 0.7f, 1.0f)});
}

void AddFlowerBed(engine::GameObject& field, const Vec3& at) {
  AddPart(field, "Bed", Shapes::RoundedBox(Vec3(3.0f, 0.4f, 1.6f), 0.2f), Rgb(0x7a5230),
          {at + Vec3(0, 0.2f, 0)}, false);
  const engine::Vec4 colors[] = {Rgb(0xff5d8f), Rgb(0xffd23f), Rgb(0xffffff), Rgb(0xb084f5)};
  for (int i = 0; i < 8; ++i) {
    // Eight flowers run from x = -1.2 to 1.18 within the 3-wide bed and alternate between two
    // rows. With four colours and two rows, a colour stays in its row: the first and third in the
    // near one, the second and fourth in the far one.
    const Vec3 offset{-1.2f + 0.34f * static_cast<float>(i), 0.6f, (i % 2) ? 0.35f : -0.35f};
    AddPart(field, "Flower", Shapes::Sphere(0.28f, 8, 6), colors[i % 4], {at + offset}, false);
  }
}

// Dressing beyond the hedges: a ring of props in the band the camera sees around the field.
void AddDressing(engine::GameObject& field, const IdleFieldLayout& l, Dressing dressing) {
  const float left = l.fieldMin.x - 3.5f;
  const float right = l.fieldMax.x + 3.5f;
  const float back = l.fieldMax.y + 3.5f;
  std::vector<Vec3> spots;
  // Each step adds a left spot and then a right one, staggered in depth and distance so the two
  // sides don't mirror each other. The remainder of a negative odd z is -1, which still counts as
  // true, so the stagger works on both sides of the origin. No spots are made along the near edge.
  for (float z = l.fieldMin.y; z <= l.fieldMax.y; z += 5.5f) {
    spots.push_back({left - (static_cast<int>(z) % 2 ? 1.5f : 0.0f), 0, z});
    spots.push_back({right + (static_cast<int>(z) % 2 ? 0.0f : 1.5f), 0, z + 2.5f});
  }
  for (float x = l.fieldMin.x; x <= l.fieldMax.x; x += 5.0f)
    spots.push_back({x, 0, back});
  // The index drives size and variety, so the order of the spots matters. Sizes cycle through
  // 0.85, 1.0 and 1.15. Side spots come in pairs, left on even and right on odd, so a choice by i
  // % 2 splits the two sides, while along the back row it alternates.
  int i = 0;
  for (const Vec3& at : spots) {
    const float size = 0.85f + 0.15f * static_cast<float>(i % 3);
    switch (dressing) {
      case Dressing::RoundTrees:
        AddTree(field, at, size, Rgb(i % 2 ? 0x4caf50 : 0x5cbf60), false, false);
        break;
      case Dressing::Orchard:
        AddTree(field, at, size, Rgb(0x3f9b4a), false, true);
        break;
      case Dressing::RocksAndPines:
        if (i % 2)
          AddRock(field, at, 1.2f * size);
        else
          AddTree(field, at, size, Rgb(0x2f7d4f), true, false);
        break;
      case Dressing::FlowerBeds:
        if (i % 3 == 0)
          AddTree(field, at, size, Rgb(0x66bb6a), false, false);
        else
          AddFlowerBed(field, at);
        break;
      case Dressing::AutumnWoods:
        AddTree(field, at, size, Rgb(i % 3 == 0 ? 0xe07a2f : (i % 3 == 1 ? 0xd94f30 : 0xf2b134)),
                false, false);
        break;
    }
    ++i;
  }
}

}  // namespace

const std::vector<StageFieldTheme>& StageFieldThemes() {
  // Each row follows the member order of StageFieldTheme: name, ground, path, hedge, dressing. The
  // three colours share a type, so swapping them would still compile.
  static const std::vector<StageFieldTheme> themes = {
      {"Meadow", palette::Ground, palette::GroundPath, palette::Edge, Dressing::RoundTrees},
      {"Orchard", Rgb(0x8fcb6b), Rgb(0xe3cf9c), Rgb(0x5e8f45), Dressing::Orchard},
      {"Highland", Rgb(0xb4cf7c), Rgb(0xcfc3a5), Rgb(0x6b8f4e), Dressing::RocksAndPines},
      {"Garden", Rgb(0xa6dc86), Rgb(0xf0d9a8), Rgb(0x5aa04a), Dressing::FlowerBeds},
      {"Autumn", Rgb(0xc9c46d), Rgb(0xd8b98a), Rgb(0x8f8a3c), Dressing::AutumnWoods},
  };
  return themes;
}

engine::PrefabRef StageFieldPrefab(const IdleFieldLayout& layout, const StageFieldTheme& theme) {
  // Layout and theme are captured by value, so the template doesn't depend on the caller's objects
  // when it is instantiated later.
  return engine::Prefab::Make(
      std::string("StageField ") + theme.name, [layout, theme](engine::GameObject& field) {
        // Far wider than the field, so the camera never sees its edge.
        const Vec2 size = layout.fieldMax - layout.fieldMin + Vec2(160.0f);
        // The ground is centred on the field rather than on the origin, so the added 160 leaves 80
        // beyond each side.
        const Vec2 mid = (layout.fieldMax + layout.fieldMin) * 0.5f;
        AddPart(field, "Ground", Shapes::Plane(size.x, size.y), theme.ground,
                {Vec3(mid.x, 0.0f, mid.y)}, false);
        AddPaths(field, layout, theme.path);
        AddHedges(field, layout, theme.hedge);
        AddDressing(field, layout, theme.dressing);
        engine::GameObject& pile = AddAnchor(field, "InitialWheatPackages", layout.startingPile);
        pile.AddComponent<InitialWheatPackages>().cellSize = layout.startingPileCell;
      });
}

std::vector<engine::PrefabRef> StageFieldPrefabs(const IdleFieldLayout& layout) {
  std::vector<engine::PrefabRef> prefabs;
  for (const StageFieldTheme& theme : StageFieldThemes())
    prefabs.push_back(StageFieldPrefab(layout, theme));
  return prefabs;
}

}  // namespace content

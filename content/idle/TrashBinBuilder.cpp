/*
 * Assembles the bin under one tagged root that holds the trigger volume and the TrashBox
 * component, with the pad, its grate and the can as children. The caller gets a reference to that
 * component, which lives on the root.
 */
#include "content/idle/TrashBinBuilder.h"

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "engine/core/Scene.h"
#include "engine/render/Shapes.h"
#include "player/TrashBox.h"

namespace content {

namespace {
using engine::Vec3;
namespace Shapes = engine::Shapes;
}  // namespace

TrashBox& BuildTrashBin(engine::GameObject& parent, const Vec3& position, const TrashBinTuning& t) {
  engine::GameObject& root = AddAnchor(parent, "TrashBox", position);
  root.SetTag(TrashBox::Tag);
  // The centre sits at half the height, so the volume starts at the ground and covers exactly the
  // pad's footprint.
  AddTriggerBox(root, Vec3(0, t.triggerHeight * 0.5f, 0),
                Vec3(t.padSize.x, t.triggerHeight, t.padSize.z));
  auto& bin = root.AddComponent<TrashBox>();
  AddPart(root, "Pad", Shapes::RoundedBox(t.padSize, 0.05f), palette::BinGreen,
          {Vec3(0, t.padSize.y * 0.5f, 0)}, false);
  auto bar = Share(Shapes::Box(Vec3(t.padSize.x * 0.8f, 0.04f, 0.12f)));
  auto dark = Lit(palette::SteelDark);
  // Five bars at z from -1 to 1, half a unit apart, share one mesh and material. Lifting them by
  // half their 0.04 thickness rests them on the pad's surface.
  for (int i = -2; i <= 2; ++i)
    AddPart(root, "Grate", bar, dark, {Vec3(0, t.padSize.y + 0.02f, float(i) * 0.5f)}, false);
  engine::GameObject& can = AddAnchor(root, "Can", t.canOffset);
  AddPart(can, "Body", Shapes::Cylinder(t.canRadius, t.canHeight, 16), palette::BinGreen,
          {Vec3(0, t.canHeight * 0.5f, 0)});
  AddPart(can, "Lid", Shapes::Cylinder(t.canRadius * 1.08f, 0.12f, 16), palette::SteelDark,
          {Vec3(0, t.canHeight + 0.06f, 0)});
  // A square box as wide as the can's diameter, so its corners reach a little past the round body.
  AddBlocker(can, "Blocker", Vec3(0, t.canHeight * 0.5f, 0),
             Vec3(t.canRadius * 2.0f, t.canHeight, t.canRadius * 2.0f));
  return bin;
}

}  // namespace content

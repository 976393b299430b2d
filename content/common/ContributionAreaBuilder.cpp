/*
 * Assembles a contribution pad from one root object that carries the tag, the trigger volume and
 * the ContributionArea, and a child that holds the painted parts. PadShownWhileOffered and the
 * area are given the same target, so the paint follows the contributable that the area serves.
 */
#include "content/common/ContributionAreaBuilder.h"

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/common/PadShownWhileOffered.h"
#include "contribution/BaseContributable.h"
#include "contribution/ContributionArea.h"
#include "engine/render/Shapes.h"
#include "ui/ContributionBalloon.h"

namespace content {

namespace {
using engine::Vec3;
namespace Shapes = engine::Shapes;
}  // namespace

ContributionArea& BuildContributionArea(engine::GameObject& parent, std::string name,
                                        const Vec3& localPosition, BaseContributable& target,
                                        ContributionBalloon* balloon,
                                        const ContributionPadTuning& t) {
  engine::GameObject& root = AddAnchor(parent, std::move(name), localPosition);
  root.SetTag(ContributionArea::Tag);
  // Raised by half its height, so the volume stands on the pad's ground level instead of reaching
  // below it.
  AddTriggerBox(root, Vec3(0, t.triggerHeight * 0.5f, 0),
                Vec3(t.size.x, t.triggerHeight, t.size.y));
  // The painted pad is shown only while the target has something to sell.
  engine::GameObject& look = AddAnchor(root, "Look", Vec3(0.0f));
  // This sits on the root and not on Look, because it would otherwise switch off its own object.
  auto& shown = root.AddComponent<PadShownWhileOffered>();
  shown.target = &target;
  shown.look = &look;
  // The parts are stacked by height, with centres at 0.03, 0.05, 0.09 and 0.1, so each shows above
  // the one before.
  AddPart(look, "Rim", Shapes::RoundedBox(Vec3(t.size.x, 0.06f, t.size.y), 0.03f), palette::White,
          {Vec3(0, 0.03f, 0)}, false);
  AddPart(look, "Slab",
          Shapes::RoundedBox(Vec3(t.size.x - 2 * t.rim, 0.06f, t.size.y - 2 * t.rim), 0.03f),
          palette::Royal, {Vec3(0, 0.05f, 0)}, false);
  AddPart(look, "Coin", Shapes::Cylinder(t.coinRadius, 0.04f, 24), palette::Gold,
          {Vec3(0, 0.09f, 0)}, false);
  AddPart(look, "CoinMark", Shapes::Cylinder(t.coinRadius * 0.55f, 0.04f, 24), palette::Flame,
          {Vec3(0, 0.1f, 0)}, false);
  auto& area = root.AddComponent<ContributionArea>();
  area.contributeTarget = &target;
  area.contributionUI = balloon;
  return area;
}

}  // namespace content

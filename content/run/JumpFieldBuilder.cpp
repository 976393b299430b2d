#include "content/run/JumpFieldBuilder.h"

#include <string>

#include "content/common/ShapeKit.h"
#include "content/run/StageDressingBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Shapes.h"
#include "rungame/GoalArea.h"
#include "rungame/JumpField.h"

namespace content {

namespace {

using engine::Vec3;

void BuildMarks(engine::GameObject& field, const JumpFieldLayout& l) {
  auto& marks = AddAnchor(field, "DistanceMarks", Vec3(0.0f));
  auto shortMark = Share(engine::Shapes::Box(Vec3(l.laneHalfWidth * 0.7f, 0.04f, 0.35f)));
  auto longMark = Share(engine::Shapes::Box(Vec3(l.laneHalfWidth * 2.0f, 0.04f, 0.6f)));
  auto colour = Lit(l.mark);
  int i = 0;
  for (float z = l.takeOffZ; z < l.endZ; z += l.markSpacing, ++i) {
    const bool major = i % static_cast<int>(l.majorMarkEvery) == 0;
    AddPart(marks, major ? "Mark50" : "Mark10", major ? longMark : shortMark, colour,
            {Vec3(0.0f, 0.03f, z)}, false);
  }
}

void BuildGoalLine(engine::GameObject& field, float distance, const JumpFieldLayout& l) {
  auto& goal = AddAnchor(field, "GoalArea", Vec3(0.0f, 0.0f, l.takeOffZ + distance));
  auto& goalArea = goal.AddComponent<RunGame::GoalArea>();
  field.GetComponent<RunGame::JumpField>()->goalArea = &goalArea;
  // A chequered band, two rows deep, starting at the line.
  const int columns = 8;
  const float cell = l.laneHalfWidth * 2.0f / columns;
  auto square = Share(engine::Shapes::Box(Vec3(cell, 0.05f, l.goalBandDepth * 0.5f)));
  auto light = Lit(l.goalLight);
  auto dark = Lit(l.goalDark);
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c < columns; ++c)
      AddPart(goal, "Check", square, (row + c) % 2 ? dark : light,
              {Vec3(-l.laneHalfWidth + cell * (c + 0.5f), 0.05f,
                    l.goalBandDepth * 0.25f + row * l.goalBandDepth * 0.5f)},
              false);
  // The arch over it, wider than the lane, so it reads from high up as well.
  const float half = l.laneHalfWidth + 1.5f;
  auto post = Share(engine::Shapes::Box(Vec3(0.8f, l.archHeight, 0.8f)));
  auto archColour = Lit(l.arch);
  AddPart(goal, "PostL", post, archColour, {Vec3(-half, l.archHeight * 0.5f, 0.0f)});
  AddPart(goal, "PostR", post, archColour, {Vec3(half, l.archHeight * 0.5f, 0.0f)});
  // On the way down the flying view looks at the character across the beam: see-through, it
  // never hides the character, whatever height it passes the line at.
  engine::Vec4 beamColour = l.arch;
  beamColour.a = l.archBeamAlpha;
  AddPart(goal, "Beam", engine::Shapes::Box(Vec3(half * 2.0f + 0.8f, 1.6f, 0.8f)), beamColour,
          {Vec3(0.0f, l.archHeight, 0.0f)});
  auto flag = Share(engine::Shapes::Box(Vec3(1.6f, 1.0f, 0.1f)));
  auto flagColour = Lit(l.flag);
  for (float x : {-half, half})
    AddPart(goal, "Flag", flag, flagColour, {Vec3(x + 0.8f, l.archHeight + 1.6f, 0.0f)});
}

}  // namespace

const std::vector<float>& StageGoalDistances() {
  // Stage 1 is passed by the first grade even with a Good tap (83 m); every later goal lies
  // within nine tenths of the Perfect flight of the best grade opened by its stage.
  static const std::vector<float> distances{80,  110, 140, 170, 210, 250, 290, 340, 370, 410,
                                            450, 500, 540, 580, 620, 660, 700, 740, 780, 820};
  return distances;
}

std::vector<engine::PrefabRef> JumpFieldPrefabs(const JumpFieldLayout& layout) {
  std::vector<engine::PrefabRef> prefabs;
  const std::vector<float>& goals = StageGoalDistances();
  for (size_t i = 0; i < goals.size(); ++i)
    prefabs.push_back(engine::Prefab::Make("JumpField" + std::to_string(i + 1),
                                           [layout, goal = goals[i]](engine::GameObject& root) {
                                             root.AddComponent<RunGame::JumpField>();
                                             StageDressingArea area;
                                             area.startZ = layout.startZ;
                                             area.endZ = layout.endZ;
                                             area.laneHalfWidth = layout.laneHalfWidth;
                                             BuildStageDressing(root, area);
                                             BuildMarks(root, layout);
                                             BuildGoalLine(root, goal, layout);
                                           }));
  return prefabs;
}

}  // namespace content

// JetpackBuilder: the jetpack model — one look per jetpack grade (twin tanks that grow, change
// colour and gain fins and a third tank), jet flames under each nozzle, and the swallow point the
// canisters fly into. Used for the jetpack on display and for the one each character wears.
#pragma once

#include <string>

#include "content/common/ShapeKit.h"

class Jetpack;

namespace content {

// Sizes of the jetpack at scale 1 (sized to be worn by the character's rig).
struct JetpackTuning {
  int gradeModels = 4;        // looks, one per jetpack grade; higher grades show the last
  float tankRadius = 0.11f;   // each tank
  float tankHeight = 0.42f;   // tank body
  float tankSpacing = 0.13f;  // tank centre from the middle
  float flameScale = 0.35f;   // flame size
};

// A jetpack under parent at pose; its grade is set later (the first look is shown on enable).
Jetpack& BuildJetpack(engine::GameObject& parent, std::string name, const LocalPose& pose,
                      const JetpackTuning& tuning = {});

}  // namespace content

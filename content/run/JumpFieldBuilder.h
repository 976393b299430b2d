// JumpFieldBuilder: one stage's run field, as a template the run controller places — the runway
// (a light lane with a short mark across it every 10 m and a long one every 50 m, on the stage's
// ground, with the stage's scenery along both sides, both chosen by the master data) and the goal
// line (a chequered band across the lane under an arch with flags and a see-through beam, across
// which the flying view often sees the character come down), whose distance from the take-off grows
// stage by stage and is always within what the jetpack grades open by that stage fly with a Perfect
// tap.
#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "engine/math/Math.h"
#include "engine/render/Color32.h"

namespace content {

// The field's shape (world units; z runs along the field from the run's start, x across it).
struct JumpFieldLayout {
  float takeOffZ = 18.0f;                     // where flights are measured from (the hop's end)
  float startZ = -40.0f;                      // the field begins behind the runner
  float endZ = 1150.0f;                       // and ends past the longest flight's landing
  float markSpacing = 10.0f;                  // a distance mark across the lane
  float majorMarkEvery = 5.0f;                // of them, this many spacings apart a long one
  float laneHalfWidth = 4.0f;                 // the runway's lane, as the stage dressing draws it
  float goalBandDepth = 2.0f;                 // the goal line's chequered band, along z
  float archHeight = 9.0f;                    // the goal arch's posts
  engine::Vec4 mark{1.0f, 1.0f, 1.0f, 1.0f};  // the distance marks
  engine::Vec4 goalLight{1.0f};               // the band's light squares
  engine::Vec4 goalDark = engine::render::Rgb(0x1f2a44);  // its dark squares
  engine::Vec4 arch = engine::render::Rgb(0xff4f79);      // the arch
  engine::Vec4 flag = engine::render::Rgb(0xffd23f);      // the flags on it
  float archBeamAlpha = 0.4f;  // the beam's opacity: a character flying behind it still shows
};

// The goal line's distance from the take-off by stage index, metres.
const std::vector<float>& StageGoalDistances();

// One field template per stage, in stage order.
std::vector<engine::PrefabRef> JumpFieldPrefabs(const JumpFieldLayout& layout = {});

}  // namespace content

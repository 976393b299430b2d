// Balloons: the world-space boards that float over the facilities — a count row (an item icon and
// a number), the count balloon of a factory's source slot, the goal balloon listing what is still
// required, the price balloon of a contributable, and the "output full" sign. Each board is its own
// canvas that follows a target and faces the camera; its size is authored in canvas units and
// shrunk into the world by a scale. Boards read only under the idle main camera, which keeps its
// angle as it follows, face it once when shown; the goal balloon, which the jetpack shop's turned
// camera shows too, turns with the camera every frame.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {
class Transform;
}
class ContributionBalloon;
class ItemCountBalloon;
class ItemCountRow;
class SalesGoalBalloon;

namespace content {

// Sizes of the boards, in canvas units, and how big a canvas unit is in the world.
struct BalloonTuning {
  float worldUnitsPerCanvasUnit = 0.022f;    // 250 canvas units are 5.5 world units
  engine::Vec2 rowSize{240.0f, 90.0f};       // one icon-and-number line
  float iconSize = 74.0f;                    // side of the item icon
  float fontSize = 60.0f;                    // the count text
  float padding = 14.0f;                     // inside the background
  float cornerRadius = 30.0f;                // rounded background corners
  engine::Vec2 fullSignSize{190.0f, 80.0f};  // the "output full" sign
  float fullSignScale = 0.7f;                // a word, not a number: it reads smaller
  float countBalloonScale = 1.3f;  // the count balloon rests at 0.55 of its size, the others at
                                   // 0.75: drawn larger, its digits read as well at rest
  float contributionRowWidth = 280.0f;  // a contribution row: room for a four-digit price
  float headerHeight = 72.0f;           // a contribution balloon's level or player header
  float levelFontSize = 46.0f;          // "LEVEL" on that header; its number a third larger
};

// How a board faces the camera.
enum class BoardFacing {
  EveryFrame,  // turns with the camera (FaceCamera): for boards seen by more than one camera
  WhenShown,   // takes the main camera's rotation when it starts or is shown (LookAtMainCamera)
};

// A world-space canvas following target at offset, facing the camera.
engine::GameObject& BuildWorldBoard(engine::GameObject& parent, std::string name,
                                    engine::Transform* target, const engine::Vec3& offset,
                                    const engine::Vec2& size, const BalloonTuning& tuning = {},
                                    BoardFacing facing = BoardFacing::EveryFrame);
// An icon-and-number line filling parent's rectangle.
ItemCountRow& BuildItemCountRow(engine::GameObject& parent, const BalloonTuning& tuning = {});
// A one-line count balloon over target (for a factory's source slot).
ItemCountBalloon& BuildItemCountBalloon(engine::GameObject& parent, engine::Transform* target,
                                        const engine::Vec3& offset,
                                        const BalloonTuning& tuning = {});
// The goal balloon over target: one background per number of lines (1 and 2) and two lines.
SalesGoalBalloon& BuildSalesGoalBalloon(engine::GameObject& parent, engine::Transform* target,
                                        const engine::Vec3& offset,
                                        const BalloonTuning& tuning = {});
// The requirement balloon of a contributable over target: maxRows rows, the three frame lists
// (plain, self grade-up with the level on a header, player grade-up with its icon on a header),
// each with one frame per number of rows, and the player grade icons. Row 0 sits at offset; more
// rows hang below it.
ContributionBalloon& BuildContributionBalloon(engine::GameObject& parent, engine::Transform* target,
                                              const engine::Vec3& offset, int maxRows = 2,
                                              const BalloonTuning& tuning = {});
// The red "FULL" sign shown while a factory's output pile is full; returned hidden.
engine::GameObject& BuildOutputFullSign(engine::GameObject& parent, engine::Transform* target,
                                        const engine::Vec3& offset,
                                        const BalloonTuning& tuning = {});

}  // namespace content

// View: what the bot sees of the game in one frame, as plain values — where the machines, piles,
// pads and shops stand on the ground, what the balloons and panels show, where their buttons are
// on the screen, and in the run phase the runner's hop and the judge window. Perception fills it;
// the bot's decisions read nothing else.
#pragma once

#include <string>
#include <vector>

#include "data/ItemType.h"
#include "engine/math/Math.h"
#include "rungame/RunGamePlayerState.h"
#include "rungame/TapTimingJudge.h"

namespace bot {

// An axis-aligned rectangle on the ground (world x, z).
struct GroundBox {
  engine::Vec2 min{0.0f};  // lower corner
  engine::Vec2 max{0.0f};  // upper corner

  engine::Vec2 Centre() const { return (min + max) * 0.5f; }
  // The point is inside, the rectangle grown by margin on every side (negative shrinks it).
  bool Contains(engine::Vec2 p, float margin = 0.0f) const {
    return p.x >= min.x - margin && p.x <= max.x + margin && p.y >= min.y - margin &&
           p.y <= max.y + margin;
  }
  GroundBox Grown(float margin) const { return {min - margin, max + margin}; }
};

// A control on the screen: shown or not, taking presses or not, and its centre in pixels.
struct ScreenButton {
  bool shown = false;         // on the screen now
  bool interactable = false;  // a press would click it
  engine::Vec2 centre{0.0f};  // screen pixels, origin bottom-left
};

// An item lying on the ground that walking into picks up.
struct LyingItem {
  ItemType kind = ItemType::None;  // red oil (Wheat), yellow oil (Flour), ...
  engine::Vec2 ground{0.0f};       // where it lies
  bool reachable = true;           // low enough for the character's body to touch
};

// What a contribution pad sells.
enum class PadKind { OilJack, OilChanger, PlayerShop, Other };

// A contribution pad in front of a machine or a shop.
struct Pad {
  PadKind kind = PadKind::Other;  // what it grades up
  GroundBox area;                 // its trigger volume
  bool offered = false;           // its balloon is up: it takes contributions now
  long price = 0;                 // the money its balloon still asks for (0 when none)
  int grade = 0;                  // the grade of what it sells, as saved
};

// The idle phase as the player sees it. The goal, the machines, the piles, the pads and the shop's
// offer are read by full looks only (the shop's offer also while its panel is open); the walls,
// which never move, by every look.
struct IdleView {
  bool present = false;            // an idle phase runs in this scene
  ScreenButton startButton;        // the start panel's button, while the panel is open
  bool stickFree = false;          // dragging moves the character
  bool stageCleared = false;       // the goal is met: the character walks off on its own
  engine::Vec2 player{0.0f};       // the character on the ground
  float bodyRadius = 0.0f;         // the character's body on the ground: no gap narrower passes
  float stickReach = 0.17f;        // finger offset (viewport units) for full speed, origin fixed
  int carriedRed = 0;              // red oil on the back
  int carriedYellow = 0;           // yellow oil on the back
  int carriedTotal = 0;            // everything on the back
  int capacity = 0;                // how much the back can hold
  int goalRed = 0;                 // red oil the goal balloon still asks for
  int goalYellow = 0;              // yellow oil it still asks for
  int chargedRed = 0;              // red oil in the goal tank
  int chargedYellow = 0;           // yellow oil in the goal tank
  bool goalWorking = false;        // the goal balloon is up: the tank takes oil
  GroundBox goal;                  // the tank's hand-over volume
  GroundBox intake;                // the oil changer's intake volume
  bool intakeHasRoom = false;      // the intake pile has room for red oil
  int changerPipeline = 0;         // red oil queued or in the machine, and yellow oil lying out
  engine::Vec2 jackPile{0.0f};     // where the oil jack lays its first canister
  engine::Vec2 changerPile{0.0f};  // where the oil changer lays its first canister
  std::vector<LyingItem> items;    // everything lying to be picked up
  std::vector<Pad> pads;           // the contribution pads
  GroundBox jetpackShop;           // the jetpack shop's pad
  bool jetpackBuyable = false;     // the money covers the next jetpack grade and one is on offer
  bool jetpackMaxed = false;       // no further jetpack grade in this stage
  long jetpackPrice = 0;           // the next jetpack grade's price (0 when maxed)
  int jetpackGrade = 0;            // the jetpack grade, as saved
  bool shopPanelOpen = false;      // the jetpack shop's panel is open
  ScreenButton upgradeButton;      // its upgrade button
  ScreenButton closeButton;        // its close button
  std::vector<GroundBox> avoid;    // where standing still does something: the bin, the pads
  std::vector<GroundBox> walls;    // what blocks walking, besides the field's edges
  engine::Vec2 cameraRight{1.0f, 0.0f};    // the view's right on the ground
  engine::Vec2 cameraForward{0.0f, 1.0f};  // the view's forward on the ground
};

// The run phase as the player sees it.
struct RunView {
  bool present = false;            // the run phase is under way
  ScreenButton startButton;        // the run's START, while its panel is open
  ScreenButton firstFlightPrompt;  // the first flight's instruction (a tap anywhere)
  ScreenButton nextButton;         // the result panel's NEXT
  bool resultShown = false;        // the result panel is open
  bool resultCleared = false;      // it shows the stage-clear look
  RunGame::RunGamePlayerState state = RunGame::RunGamePlayerState::Idling;  // the runner
  bool windowOpen = false;  // a tap now would be judged
  RunGame::TapTimingJudge judgement = RunGame::TapTimingJudge::Perfect;  // what it would get
  bool tapped = false;                                                   // a tap was taken
  float hopSeconds = 0.0f;    // seconds into the hop at the running speed (negative before)
  float hopLength = 0.0f;     // the hop's nominal seconds: the Perfect window's middle
  float perfectWidth = 0.0f;  // the Perfect window's width, s
  float greatWidth = 0.0f;    // the Great window's width after it, s
  float speedRatio = 1.0f;    // forward speed over running speed (below 1 when braking)
  double distance = 0.0;      // metres flown so far
};

struct View {
  bool full = false;       // a full look: the idle field's goal, machines, piles and pads too
  double gameTime = 0.0;   // the scene's game time, s
  float frameTime = 0.0f;  // the last frame's game time, s
  engine::Vec2 screen{540.0f, 960.0f};  // the screen in pixels
  int stage = 0;                        // the stage number (1-based) of the saved record
  long money = 0;       // the balance panel's amount (the saved money before it shows)
  long savedMoney = 0;  // the saved record's money, for the report only
  IdleView idle;        // while the idle phase runs
  RunView run;          // while the run phase runs
};

}  // namespace bot

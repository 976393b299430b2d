// GuideArrow: after the tutorial, a small arrow that points the way. Each drawn frame (from
// ScreenFraming, after the balloons are placed) it reads what the player carries, what the goal
// asks for and what the money buys, asks ChooseGuidePlace where to go, and shows the arrow over
// that place when it is on the screen (pointing down at it, or from below, the left or the right
// when that keeps it off the balloons and the character), or at the safe area's edge pointing
// towards it when it is not. It keeps off the balloons, the character and the HUD; where it cannot,
// and while the character stands at the place, nothing else may be shown or the game has the stick,
// it hides.
#pragma once

#include <optional>
#include <vector>

#include "content/idle/GuideChoice.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/math/Math.h"

namespace engine {
class Transform;
namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui
}  // namespace engine
class ContributionArea;
class IdleGameController;

namespace content {

class GuideArrow : public engine::Component {
 public:
  engine::Ref<IdleGameController> idle;         // the stage whose places it points to
  engine::Ref<engine::ui::Canvas> canvas;       // the screen canvas it is drawn on
  engine::Ref<engine::ui::RectTransform> mark;  // the arrow (pointing up at rest), hidden at rest
  float size = 52.0f;                           // the arrow's side on a 960 px high screen, pixels
  float outlineGrowth = 1.28f;                  // the drawn outline's side, as a share of size
  float edgeInset = 40.0f;       // from the safe area's edge to the arrow's centre, pixels
  float above = 0.8f;            // metres over a place's ground point that the tip points at
  float arrivedDistance = 2.2f;  // metres from a place within which the arrow hides
  float bobPixels = 7.0f;        // how far it bobs along its direction
  float bobSeconds = 0.5f;       // one bob

  // What the arrow points to now.
  GuidePlace Place() const { return _place; }
  // Where on the screen the arrow is drawn (pixels from the bottom-left), empty when hidden.
  engine::Rect ScreenRect() const { return _rect; }

  // The facts the choice reads, from the scene now.
  GuideFacts ReadFacts();

 protected:
  void Start() override;

 private:
  // Chooses the place, then shows the arrow for it (or hides it).
  void PlaceOnScreen();
  GuidePlace ChoosePlace();
  // The world point of a place (its ground point raised by above), or nullopt when not built.
  std::optional<engine::Vec3> WorldPointOf(GuidePlace place);
  void Hide();

  GuidePlace _place = GuidePlace::None;              // chosen this frame
  engine::Rect _rect{};                              // drawn there, empty when hidden
  engine::Ref<engine::Transform> _pile;              // the starting pile
  std::vector<engine::Ref<ContributionArea>> _pads;  // the stage's pads
  engine::Ref<ContributionArea> _affordablePad;      // the pad chosen this frame
};

}  // namespace content

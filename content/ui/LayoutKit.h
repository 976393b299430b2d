// LayoutKit: how the panel builders put the screen layout helpers on the scene — a rectangle
// that keeps panel content inside the safe area and above the banner ad, a rectangle over the
// whole screen for backdrops and dimming overlays, the shrink for content drawn wider than a
// tall narrow screen (one rectangle, or a whole 9:16 layout), and the breath of a
// call-to-action button. The canvases these go on scale
// with the screen and match its height (see PanelKit's ScreenCanvas).
#pragma once

#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace content::panels {

// A child rectangle named "SafeArea" filling parent, kept inside the screen's safe area and above
// the banner ad; corner displays anchored in it move in from a notch and up from the banner.
engine::GameObject& SafeArea(engine::GameObject& parent);
// A child rectangle covering the whole screen. parent must be centred on the screen (the canvas,
// or a rectangle filling it), not a safe area.
engine::ui::RectTransform& FullScreen(engine::GameObject& parent, std::string name);
// Shrinks rect, around its pivot, on screens narrower than 9:16 so that it fits across.
void ShrinkOnNarrowScreens(engine::ui::RectTransform& rect);
// A child rectangle named "Layout9x16" of parent's full height and the layout's 1080 units
// across, centred, that shrinks on screens narrower than 9:16 until those 1080 units fit: a
// layout drawn across a 9:16 screen (its side margins included) keeps its look on a tall one.
engine::GameObject& Layout9x16(engine::GameObject& parent);
// Makes button breathe while it takes presses.
void Breathe(engine::ui::Button& button);

}  // namespace content::panels

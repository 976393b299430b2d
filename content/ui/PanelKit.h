// PanelKit: the small builders the screen panels are made of — a screen canvas scaled for
// portrait phones, rectangles placed by anchor, filled rectangles, images, labels, round buttons
// and a gear drawn from discs and bars. Sizes are canvas units of the panels' reference
// resolution (1080 × 1920: half a unit is a pixel on a 540 × 960 frame; a taller screen keeps
// the 1920 units of height and shows fewer across).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace content::panels {

// The resolution the panels are laid out for; the canvas follows the screen's height.
inline const engine::Vec2 ReferenceResolution{1080.0f, 1920.0f};

// A screen-space root canvas drawn at sortingOrder (higher is on top).
engine::GameObject& ScreenCanvas(engine::Scene& scene, std::string name, int sortingOrder);
// A child rectangle: anchors, pivot, anchored position and size — every panel builder's
// rectangles come from here.
engine::ui::RectTransform& Rect(engine::GameObject& parent, std::string name,
                                const engine::Vec2& anchorMin, const engine::Vec2& anchorMax,
                                const engine::Vec2& pivot, const engine::Vec2& position,
                                const engine::Vec2& size);
// A child rectangle anchored at anchor of its parent, its pivot (its centre unless given) placed
// at position from the anchor, of the given size.
engine::ui::RectTransform& Place(engine::GameObject& parent, std::string name,
                                 const engine::Vec2& anchor, const engine::Vec2& position,
                                 const engine::Vec2& size);
engine::ui::RectTransform& Place(engine::GameObject& parent, std::string name,
                                 const engine::Vec2& anchor, const engine::Vec2& pivot,
                                 const engine::Vec2& position, const engine::Vec2& size);
// A child rectangle filling its parent, inset by margin on every side.
engine::ui::RectTransform& Fill(engine::GameObject& parent, std::string name, float margin = 0.0f);
// An image of sprite in colour on the rectangle's object; it lets the pointer through unless
// catchesPointer.
engine::ui::Image& Paint(engine::ui::RectTransform& rect, const engine::ui::Sprite& sprite,
                         const engine::Vec4& color, bool catchesPointer = false);
// A bold or regular label filling rect, in white unless given, letting the pointer through.
engine::ui::Text& Label(engine::ui::RectTransform& rect, std::string text, float fontSize,
                        engine::ui::TextAnchor alignment, bool bold = true,
                        const engine::Vec4& color = engine::Vec4(1.0f));
// A button on rect whose face is an image of sprite in colour.
engine::ui::Button& MakeButton(engine::ui::RectTransform& rect, const engine::ui::Sprite& sprite,
                               const engine::Vec4& color);
// A gear of the given width centred in rect: a toothed wheel in colour with a hub hole in
// holeColor.
void Gear(engine::ui::RectTransform& rect, float side, const engine::Vec4& color,
          const engine::Vec4& holeColor);

}  // namespace content::panels

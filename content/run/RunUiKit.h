// RunUiKit: the few building blocks the run phase's screen panels are made of — rectangles by
// anchors, rectangles that fill their parent, images, labels with an optional drop shadow, and
// buttons with a label — all non-interactive unless they are buttons.
#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace content::runui {

// A child rectangle: anchors, pivot, anchored position and size, canvas units.
engine::ui::RectTransform& Rect(engine::GameObject& parent, std::string name,
                                engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 pivot,
                                engine::Vec2 position, engine::Vec2 size);
// A child rectangle of a fixed size, centred at position relative to the anchor.
engine::ui::RectTransform& Box(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size);
// A child rectangle filling its parent, inset by margin on every side.
engine::ui::RectTransform& Fill(engine::GameObject& parent, std::string name, float margin = 0.0f);

// An image filling rect's object.
engine::ui::Image& Paint(engine::ui::RectTransform& rect, const engine::ui::Sprite& sprite,
                         const engine::Vec4& color);

// How a label looks.
struct LabelStyle {
  float size = 48.0f;                                                    // em size, canvas units
  engine::Vec4 color{1.0f};                                              // the text's colour
  bool bold = true;                                                      // the bold face
  engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleCenter;  // placement
  engine::Vec4 shadow{0.0f};               // a copy behind it, offset; none when transparent
  engine::Vec2 shadowOffset{4.0f, -6.0f};  // canvas units
};

// A text filling rect's object. With a shadow colour, that text is the shadow and a child copy
// in the label's colour is drawn over it, offset: such labels are for fixed texts (SetText on
// the returned text changes the shadow only).
engine::ui::Text& Label(engine::ui::RectTransform& rect, std::string text, const LabelStyle& style);

// A rounded button at rect with a label; its face colour is the image's colour.
engine::ui::Button& LabelledButton(engine::ui::RectTransform& rect, std::string label,
                                   const engine::Vec4& face, float cornerRadius,
                                   const LabelStyle& style);

}  // namespace content::runui

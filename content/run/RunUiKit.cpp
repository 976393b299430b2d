/*
 * Gives the run phase's panels their rectangles, images, labels and buttons. Rectangles and images
 * pass straight through to the shared panels kit, while labels and buttons are put together here.
 * A component is added to the object of the rectangle it is given, so callers make the rectangle
 * first and then paint or label it.
 */
#include "content/run/RunUiKit.h"

#include "content/ui/PanelKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::runui {

using engine::GameObject;
using engine::Vec2;
using engine::ui::RectTransform;

RectTransform& Rect(GameObject& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 pivot, Vec2 position, Vec2 size) {
  return panels::Rect(parent, std::move(name), anchorMin, anchorMax, pivot, position, size);
}

// Both anchors are the same point, so size is the real size and doesn't stretch with the parent.
RectTransform& Box(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
  return Rect(parent, std::move(name), anchor, anchor, {0.5f, 0.5f}, position, size);
}

RectTransform& Fill(GameObject& parent, std::string name, float margin) {
  return panels::Fill(parent, std::move(name), margin);
}

engine::ui::Image& Paint(RectTransform& rect, const engine::ui::Sprite& sprite,
                         const engine::Vec4& color) {
  return panels::Paint(rect, sprite, color);
}

namespace {

engine::ui::Text& PlainText(RectTransform& rect, std::string text, const LabelStyle& style,
                            const engine::Vec4& color) {
  auto& t = rect.gameObject().AddComponent<engine::ui::Text>(std::move(text), style.size);
  t.SetAlignment(style.anchor);
  t.SetBold(style.bold);
  t.SetColor(color);
  // Text lets the pointer through, so a label on a button doesn't catch the press meant for the
  // image below.
  t.SetRaycastTarget(false);
  return t;
}

}  // namespace

engine::ui::Text& Label(RectTransform& rect, std::string text, const LabelStyle& style) {
  if (style.shadow.a <= 0.0f) return PlainText(rect, std::move(text), style, style.color);
  // The object's own text is the shadow and the face is a child drawn over it, so showing,
  // hiding and scaling the object take both along.
  engine::ui::Text& shadow = PlainText(rect, text, style, style.shadow);
  RectTransform& face = Fill(rect.gameObject(), "Face");
  // Moving both corners by the same amount shifts the face without resizing it. The default
  // shadowOffset (4, -6) moves the face by (-4, 6), so the shadow shows to its right and below.
  face.SetOffsetMin(-style.shadowOffset);
  face.SetOffsetMax(-style.shadowOffset);
  PlainText(face, std::move(text), style, style.color);
  return shadow;
}

engine::ui::Button& LabelledButton(RectTransform& rect, std::string label, const engine::Vec4& face,
                                   float cornerRadius, const LabelStyle& style) {
  // The image's raycast setting is left as created, unlike a label's, because the button needs a
  // graphic the pointer can hit.
  auto& image =
      rect.gameObject().AddComponent<engine::ui::Image>(engine::ui::Sprite::Rounded(cornerRadius));
  image.SetColor(face);
  auto& button = rect.gameObject().AddComponent<engine::ui::Button>();
  // The label gets a child object of its own, as the button's object already carries the image.
  Label(Fill(rect.gameObject(), "Label"), std::move(label), style);
  return button;
}

}  // namespace content::runui

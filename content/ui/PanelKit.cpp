/*
 * Creates the objects a panel consists of and puts graphics on them. A screen canvas is the root;
 * Place and Fill go through Rect, which makes the child object and sets its anchors, pivot,
 * position and size. Paint, Label and MakeButton then add components to a rectangle that already
 * exists, and Gear combines Place and Paint into a small drawing.
 */
#include "content/ui/PanelKit.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::panels {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::ui::RectTransform;

GameObject& ScreenCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
  GameObject& go = scene.CreateGameObject(std::move(name));
  go.AddComponent<engine::ui::Canvas>().SetSortingOrder(sortingOrder);
  auto& scaler = go.AddComponent<engine::ui::CanvasScaler>();
  scaler.SetUiScaleMode(engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution(ReferenceResolution);
  // The height decides: a taller screen keeps the layout's height and shows less width, which the
  // 9:16 shrink gives back to content drawn wide (see LayoutKit).
  scaler.SetMatchWidthOrHeight(1.0f);
  RectTransform::Of(go);
  return go;
}

RectTransform& Place(GameObject& parent, std::string name, const Vec2& anchor, const Vec2& position,
                     const Vec2& size) {
  return Place(parent, std::move(name), anchor, {0.5f, 0.5f}, position, size);
}

RectTransform& Rect(GameObject& parent, std::string name, const Vec2& anchorMin,
                    const Vec2& anchorMax, const Vec2& pivot, const Vec2& position,
                    const Vec2& size) {
  GameObject& go = parent.scene().CreateGameObject(std::move(name), &parent.transform());
  RectTransform& rt = RectTransform::Of(go);
  rt.SetAnchors(anchorMin, anchorMax);
  rt.SetPivot(pivot);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

RectTransform& Place(GameObject& parent, std::string name, const Vec2& anchor, const Vec2& pivot,
                     const Vec2& position, const Vec2& size) {
  // Equal minimum and maximum anchors make a point rather than a span, so size is the rectangle's
  // own size whatever the parent measures.
  return Rect(parent, std::move(name), anchor, anchor, pivot, position, size);
}

RectTransform& Fill(GameObject& parent, std::string name, float margin) {
  // Anchors at opposite corners make the rectangle follow its parent's size. The offsets below
  // then move each edge inwards: a margin of 20 in a parent of 1080 by 1920 leaves 1040 by 1880.
  RectTransform& rt = Rect(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  rt.SetOffsetMin({margin, margin});
  rt.SetOffsetMax({-margin, -margin});
  return rt;
}

engine::ui::Image& Paint(RectTransform& rect, const engine::ui::Sprite& sprite, const Vec4& color,
                         bool catchesPointer) {
  auto& image = rect.gameObject().AddComponent<engine::ui::Image>(sprite);
  image.SetColor(color);
  image.SetRaycastTarget(catchesPointer);
  return image;
}

engine::ui::Text& Label(RectTransform& rect, std::string text, float fontSize,
                        engine::ui::TextAnchor alignment, bool bold, const Vec4& color) {
  auto& label = rect.gameObject().AddComponent<engine::ui::Text>(std::move(text), fontSize);
  label.SetAlignment(alignment);
  label.SetBold(bold);
  label.SetColor(color);
  // The text lets the pointer through so that a label laid over a button does not take its
  // presses.
  label.SetRaycastTarget(false);
  return label;
}

engine::ui::Button& MakeButton(RectTransform& rect, const engine::ui::Sprite& sprite,
                               const Vec4& color) {
  // The face has to catch the pointer for the button to be pressed, which Paint does not do by
  // default.
  Paint(rect, sprite, color, true);
  return rect.gameObject().AddComponent<engine::ui::Button>();
}

void Gear(RectTransform& rect, float side, const Vec4& color, const Vec4& holeColor) {
  GameObject& go = rect.gameObject();
  // Eight teeth: four bars through the centre, turned in steps of 45 degrees.
  for (int i = 0; i < 4; ++i) {
    // Each bar runs through the centre and shows at both ends, so turns of 0, 45, 90 and 135
    // degrees cover all eight directions. With side 100 a bar is 92 long and the wheel 70 across,
    // leaving teeth 11 units high.
    RectTransform& bar = Place(go, "Tooth", {0.5f, 0.5f}, {0, 0}, {side * 0.92f, side * 0.22f});
    bar.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f * float(i)});
    Paint(bar, engine::ui::Sprite::Rounded(side * 0.04f), color);
  }
  Paint(Place(go, "Wheel", {0.5f, 0.5f}, {0, 0}, Vec2(side * 0.7f)), engine::ui::Sprite::Round(),
        color);
  // The hole is a disc painted over the wheel, not a cut-out, so it has to be created after the
  // wheel, and holeColor should match what lies behind the gear.
  Paint(Place(go, "Hub", {0.5f, 0.5f}, {0, 0}, Vec2(side * 0.3f)), engine::ui::Sprite::Round(),
        holeColor);
}

}  // namespace content::panels

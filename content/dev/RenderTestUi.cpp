/*
 * Builds the UI test panel: texts, a row of icons, a button, a slider and a toggle on one scaled
 * canvas. AddRenderTestUi prepares the UI system and the canvas, then calls one function per
 * group; these place their parts with Rect, Fill and Label. The controls change just their own
 * look and texts here. Their handlers capture Refs to the parts they update and test them first,
 * because those parts may be destroyed earlier.
 */
#include "content/dev/RenderTestUi.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "content/common/GameIcons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec4;
using namespace engine::ui;

const Vec4 kPanel{0.08f, 0.1f, 0.18f, 0.72f};
const Vec4 kOrange{1.0f, 0.55f, 0.12f, 1.0f};
const Vec4 kGreen{0.2f, 0.75f, 0.35f, 1.0f};
const Vec4 kTrack{0.25f, 0.28f, 0.36f, 1.0f};
const Vec4 kWhite{1.0f};

// A child rectangle: anchors, pivot, anchored position and size delta, canvas units.
RectTransform& Rect(GameObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 pivot, Vec2 position, Vec2 size) {
  // The size delta is the real size on an axis where the anchors coincide, and is added to the
  // parent's size where they differ. The text panel's -80 on a canvas 1080 wide thus gives 1000.
  GameObject& go = parent.scene().CreateGameObject(name, &parent.transform());
  RectTransform& rt = RectTransform::Of(go);
  rt.SetAnchors(anchorMin, anchorMax);
  rt.SetPivot(pivot);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

// A rectangle filling its parent, inset by margin on every side.
RectTransform& Fill(GameObject& parent, const char* name, float margin = 0.0f) {
  RectTransform& rt = Rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The upper offsets are negative because they are measured from the parent's top right corner. A
  // margin of 14 in a square of 110 leaves 82.
  rt.SetOffsetMin({margin, margin});
  rt.SetOffsetMax({-margin, -margin});
  return rt;
}

// The text fills its parent, and callers then move its edges with offsets. It ignores raycasts, so
// a touch on a caption reaches the control behind it.
Text& Label(GameObject& parent, const char* name, std::string text, float size, TextAnchor anchor) {
  Text& t = Fill(parent, name).gameObject().AddComponent<Text>(std::move(text), size);
  t.SetAlignment(anchor);
  t.SetColor(kWhite);
  t.SetRaycastTarget(false);
  return t;
}

// The three texts share the panel's area and are kept apart by their alignment: top, middle and
// bottom. The size tag enlarges the level number to 133% of 56, about 74 units.
void AddTexts(GameObject& panel) {
  Text& title = Label(panel, "Title", "Oil Jet", 96.0f, TextAnchor::UpperCenter);
  title.SetBold(true);
  title.rectTransform().SetOffsetMax({0, -20});
  Text& level =
      Label(panel, "Level", "Jet Lv <size=133%>12</size> (345m)", 56.0f, TextAnchor::MiddleCenter);
  level.SetColor({1.0f, 0.9f, 0.4f, 1.0f});
  Text& small =
      Label(panel, "Small",
            "Carry <color=#ff5a4a>red oil</color> to the changer and <color=#ffd23a>yellow "
            "oil</color> to the jetpack.",
            34.0f, TextAnchor::LowerCenter);
  small.rectTransform().SetOffsetMin({40, 30});
  small.rectTransform().SetOffsetMax({-40, -30});
}

void AddIcons(GameObject& canvas) {
  // The panel covers 60 to 480 units from the top, so starting at 540 leaves a gap of 60 below it.
  RectTransform& row =
      Rect(canvas, "Icons", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -540}, {960, 110});
  const struct {
    Icon icon;
    Vec4 color;
  } icons[] = {{GameIcons::Coin(), kWhite},
               {GameIcons::OilDrop(), {0.92f, 0.2f, 0.16f, 1}},
               {GameIcons::OilDrop(), {1.0f, 0.82f, 0.1f, 1}},
               {Icon::Arrow, kGreen},
               {Icon::CheckMark, kGreen},
               {Icon::Lock, {0.8f, 0.82f, 0.88f, 1}},
               {Icon::Speaker, kWhite},
               {Icon::Vibration, kWhite}};
  // The step follows from the length of the array: 960 / 8 = 120, with the first centre at 60 and
  // the last at 900. Adding an icon moves the others closer together; cells are 100 wide, so more
  // than nine would overlap.
  const float step = 960.0f / float(std::size(icons));
  for (size_t i = 0; i < std::size(icons); ++i) {
    RectTransform& cell = Rect(row.gameObject(), "Icon", {0, 0}, {0, 1}, {0.5f, 0.5f},
                               {step * (float(i) + 0.5f), 0}, {100, 0});
    cell.gameObject().AddComponent<Image>(Sprite::OfIcon(icons[i].icon)).SetColor(icons[i].color);
  }
}

void AddButton(GameObject& canvas) {
  // AddRenderTestActors finds this object by the name "Button", so renaming it would silence its
  // sound.
  RectTransform& rt = Rect(canvas, "Button", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 620}, {560, 150});
  Image& face = rt.gameObject().AddComponent<Image>(Sprite::Rounded(40));
  face.SetColor(kOrange);
  Button& button = rt.gameObject().AddComponent<Button>();
  Text& label = Label(rt.gameObject(), "Label", "Tap me", 60.0f, TextAnchor::MiddleCenter);
  label.SetBold(true);
  // The count lives on the heap because it must outlast this function; copies of the handler share
  // the same number.
  auto clicks = std::make_shared<int>(0);
  button.onClick().Subscribe(button, [clicks, label = Ref<Text>(label), face = Ref<Image>(face)] {
    ++*clicks;
    if (label) label->SetText(fmt::format("Clicked {}", *clicks));
    // Odd counts are green and even ones orange, so the first click turns the face green and the
    // second turns it back.
    if (face) face->SetColor(*clicks % 2 ? kGreen : kOrange);
  });
}

void AddSlider(GameObject& canvas) {
  RectTransform& rt = Rect(canvas, "Slider", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 440}, {760, 48});
  rt.gameObject().AddComponent<Image>(Sprite::Rounded(24)).SetColor(kTrack);
  Slider& slider = rt.gameObject().AddComponent<Slider>();
  RectTransform& fillArea = Fill(rt.gameObject(), "FillArea");
  RectTransform& fill = Fill(fillArea.gameObject(), "Fill");
  Image& fillImage = fill.gameObject().AddComponent<Image>(Sprite::Rounded(24));
  fillImage.SetColor(kGreen);
  fillImage.SetRaycastTarget(false);
  RectTransform& handleArea = Fill(rt.gameObject(), "HandleArea");
  // The handle stretches with the bar and adds 24 units: 48 + 24 = 72, equal to its width, which
  // keeps the knob round.
  RectTransform& handle =
      Rect(handleArea.gameObject(), "Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {72, 24});
  Image& knob = handle.gameObject().AddComponent<Image>(Sprite::Round());
  knob.SetRaycastTarget(false);
  slider.SetFillRect(&fill);
  slider.SetHandleRect(&handle);
  slider.SetMinValue(0.0f);
  slider.SetMaxValue(2.0f);
  Text& value = Label(canvas, "SliderValue", "", 40.0f, TextAnchor::LowerCenter);
  // The label belongs to the canvas, not the slider. Raising its lower edge to 500 puts the text
  // just above the bar, which spans 440 to 488.
  value.rectTransform().SetOffsetMin({0, 500});
  auto show = [value = Ref<Text>(value)](float v) {
    if (value) value->SetText(fmt::format("Speed: {:.1f}", v));
  };
  slider.onValueChanged().Subscribe(slider, show);
  slider.SetValue(1.0f);
  // Called directly so that the label is filled in even if setting the value raised no event. It
  // starts as "Speed: 1.0", the middle of the range from 0 to 2.
  show(slider.value());
}

void AddToggle(GameObject& canvas) {
  // The name "Toggle" is also looked up by AddRenderTestActors, which ties the switch to the sound
  // setting.
  RectTransform& rt =
      Rect(canvas, "Toggle", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-120, 250}, {110, 110});
  rt.gameObject().AddComponent<Image>(Sprite::Rounded(22)).SetColor(kTrack);
  Toggle& toggle = rt.gameObject().AddComponent<Toggle>();
  Image& check = Fill(rt.gameObject(), "Check", 14.0f)
                     .gameObject()
                     .AddComponent<Image>(Sprite::OfIcon(Icon::CheckMark));
  check.SetColor(kGreen);
  check.SetRaycastTarget(false);
  toggle.SetGraphic(&check);
  Text& label = Label(rt.gameObject(), "Label", "Sound on", 48.0f, TextAnchor::MiddleLeft);
  // The label is a child of the 110 unit box but lies outside it: it starts at 140, 30 units past
  // the box, and ends at 110 + 420 = 530.
  label.rectTransform().SetOffsetMin({140, 0});
  label.rectTransform().SetOffsetMax({420, 0});
  toggle.onValueChanged().Subscribe(toggle, [label = Ref<Text>(label)](bool on) {
    if (label) label->SetText(on ? "Sound on" : "Sound off");
  });
}

}  // namespace

void AddRenderTestUi(engine::Scene& scene) {
  scene.GetOrEmplace<UiSystem>(scene);
  GameObject& canvasObject = scene.CreateGameObject("RenderTestCanvas");
  canvasObject.AddComponent<Canvas>().SetSortingOrder(10);
  CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();
  scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // With the width deciding, the canvas is 1080 units across on any screen; on one 540 pixels wide
  // a unit is half a pixel.
  scaler.SetReferenceResolution({1080.0f, 1920.0f});
  scaler.SetMatchWidthOrHeight(0.0f);  // portrait: the width decides
  RectTransform::Of(canvasObject);

  RectTransform& panel =
      Rect(canvasObject, "TextPanel", {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-80, 420});
  panel.gameObject().AddComponent<Image>(Sprite::Rounded(36)).SetColor(kPanel);
  AddTexts(panel.gameObject());
  AddIcons(canvasObject);
  AddButton(canvasObject);
  AddSlider(canvasObject);
  AddToggle(canvasObject);
}

}  // namespace content

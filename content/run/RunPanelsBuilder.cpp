#include "content/run/RunPanelsBuilder.h"

#include "content/common/GameIcons.h"
#include "content/common/PopIn.h"
#include "content/run/RunUiKit.h"
#include "content/ui/LayoutKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rungame/JumpJudgeEffect.h"
#include "ui/FuelPanel.h"
#include "ui/NewRecordPanel.h"
#include "ui/PressButton.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunGameStartPanel.h"
#include "ui/RunTutorialPanel.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec4;
using engine::ui::Icon;
using engine::ui::RectTransform;
using engine::ui::Sprite;
using engine::ui::TextAnchor;
using runui::Box;
using runui::Fill;
using runui::Label;
using runui::LabelStyle;
using runui::Paint;
using runui::Rect;

// A bold light text with a drop shadow.
LabelStyle Bright(float size, const Vec4& color, const RunPanelsStyle& s) {
  LabelStyle style;
  style.size = size;
  style.color = color;
  style.shadow = s.shadow;
  // The offset grows with the text, so large and small labels look equally raised: size 100 gives
  // 4 units right and 5.5 down.
  style.shadowOffset = Vec2(size * 0.04f, -size * 0.055f);
  return style;
}

// A text on the card, without a shadow.
LabelStyle Ink(float size, const Vec4& color, bool bold = true) {
  LabelStyle style;
  style.size = size;
  style.color = color;
  style.bold = bold;
  return style;
}

// A light text on a dark rounded plate, all on rect's object, so that showing, hiding or pulsing
// the returned text takes the plate along. The object's own text is an exact shadow under the
// plate (drawn over it as the object's first child); the readable copy is drawn over the plate.
engine::ui::Text& PlatedLabel(RectTransform& rect, std::string text, LabelStyle style,
                              const Vec2& plateSize, const RunPanelsStyle& s) {
  // The plate has to be created before any other child of this object to stay beneath them. A
  // corner radius of half its height gives round ends: 90 for a plate 180 high.
  RectTransform& plate = Box(rect.gameObject(), "Plate", {0.5f, 0.5f}, {0, 0}, plateSize);
  Paint(plate, Sprite::Rounded(plateSize.y * 0.5f), s.plate);
  // Replaces the shadow that Bright put into the style; the style is taken by value, so the
  // caller's copy keeps its own.
  style.shadow = s.plate;
  style.shadowOffset = Vec2(0.0f);
  return Label(rect, std::move(text), style);
}

// A star icon at a position from an anchor of its parent.
void Star(GameObject& parent, Vec2 anchor, Vec2 at, float size, const Vec4& color) {
  Paint(Box(parent, "Star", anchor, at, Vec2(size)), Sprite::OfIcon(Icon::Star), color);
}

}  // namespace

// Makes a new canvas on each call, so calling it twice for one scene leaves two of them.
GameObject& BuildRunCanvas(engine::Scene& scene, const RunPanelsStyle& style) {
  GameObject& canvasObject = scene.CreateGameObject("RunCanvas");
  canvasObject.AddComponent<engine::ui::Canvas>().SetSortingOrder(style.sortingOrder);
  auto& scaler = canvasObject.AddComponent<engine::ui::CanvasScaler>();
  scaler.SetUiScaleMode(engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution(style.referenceResolution);
  // At 960 pixels high the scale is 960 / 1920 = 0.5, whatever the width. A narrower screen
  // therefore has fewer units across, not smaller ones, which is why the panels put their content
  // in a 9:16 layout.
  scaler.SetMatchWidthOrHeight(1.0f);  // the height decides, as on every screen canvas
  RectTransform::Of(canvasObject);
  return canvasObject;
}

UI::RunGameStartPanel& BuildRunGameStartPanel(GameObject& canvas, const RunPanelsStyle& s) {
  RectTransform& root = Fill(canvas, "RunGameStartPanel");
  auto& panel = root.gameObject().AddComponent<UI::RunGameStartPanel>();
  // The 9:16 box is nested in the safe area, so an anchor height such as 0.78 is a share of that
  // box and not of the whole screen.
  GameObject& area = panels::Layout9x16(panels::SafeArea(root.gameObject()));

  Label(Box(area, "Caption", {0.5f, 0.78f}, {0, 0}, {1000, 300}), "FLY AS FAR\nAS YOU CAN!",
        Bright(104, s.white, s));
  LabelStyle tip = Bright(s.bodySize, s.white, s);
  tip.bold = false;
  PlatedLabel(Box(area, "Tip", {0.5f, s.startTipY}, {0, 0}, s.startTipPlate),
              "Tap as the hop lands,\nhold to fire the jet", tip, s.startTipPlate, s);

  // START already pulses while the panel is open (the panel's own pulse): it does not breathe.
  RectTransform& button =
      Box(area, "StartButton", {0.5f, s.startButtonY}, {0, 0}, s.startButtonSize);
  auto& start = runui::LabelledButton(button, "START", s.startFace, s.startButtonSize.y * 0.5f,
                                      Bright(s.buttonTextSize, s.white, s));
  panel.startButton = &button;
  // The start button closes the panel; closing it starts the run.
  start.onClick().Subscribe(panel, [p = Ref<UI::RunGameStartPanel>(panel)] {
    if (p) p->gameObject().SetActive(false);
  });
  // Closed last, once everything is built and wired. Only the root is switched off, so activating
  // it again shows the whole panel.
  root.gameObject().SetActive(false);
  return panel;
}

UI::RunGameClearPanel& BuildRunGameClearPanel(GameObject& canvas, const RunPanelsStyle& s) {
  RectTransform& root = Fill(canvas, "RunGameClearPanel");
  auto& panel = root.gameObject().AddComponent<UI::RunGameClearPanel>();
  Paint(panels::FullScreen(root.gameObject(), "Dim"), Sprite::Solid(), s.dim)
      .SetRaycastTarget(true);

  GameObject& area = panels::Layout9x16(panels::SafeArea(root.gameObject()));
  RectTransform& card = Box(area, "Card", {0.5f, 0.5f}, {0, 40}, s.cardSize);
  Paint(card, Sprite::Rounded(56), s.card);

  // The two looks share the card's top; exactly one is shown.
  RectTransform& cleared =
      Rect(card.gameObject(), "ClearStage", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 420});
  Label(Box(cleared.gameObject(), "Title", {0.5f, 1}, {0, -140}, {880, 140}), "STAGE CLEAR!",
        Ink(s.titleSize, s.clearColor));
  Star(cleared.gameObject(), {0.5f, 1}, {-170, -290}, 90, s.clearColor);
  Star(cleared.gameObject(), {0.5f, 1}, {0, -280}, 120, s.clearColor);
  Star(cleared.gameObject(), {0.5f, 1}, {170, -290}, 90, s.clearColor);
  Label(Box(cleared.gameObject(), "Caption", {0.5f, 1}, {0, -395}, {860, 80}),
        "You passed the goal line!", Ink(s.bodySize, s.ink, false));
  panel.clearStageContainer = &cleared;

  RectTransform& failed =
      Rect(card.gameObject(), "Failed", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 420});
  Label(Box(failed.gameObject(), "Title", {0.5f, 1}, {0, -140}, {880, 140}), "SO CLOSE!",
        Ink(s.titleSize, s.failedColor));
  panel.adviceTexts = s.adviceTexts;
  const auto grow = static_cast<size_t>(UI::FlightAdvice::GrowTheJetpack);
  panel.failedCaption =
      &Label(Box(failed.gameObject(), "Caption", {0.5f, 1}, {0, -320}, {860, 160}),
             s.adviceTexts[grow], Ink(s.bodySize, s.ink, false));
  panel.failedContainer = &failed;

  Label(Box(card.gameObject(), "EarnedCaption", {0.5f, 0.5f}, {0, -20}, {860, 70}), "EARNED",
        Ink(s.bodySize, s.ink));
  RectTransform& row = Box(card.gameObject(), "Earned", {0.5f, 0.5f}, {0, -150}, {860, 150});
  Paint(Box(row.gameObject(), "Coin", {0.5f, 0.5f}, {-290, 0}, Vec2(120)),
        Sprite::OfIcon(GameIcons::Coin()), s.coin);
  RectTransform& amount =
      Rect(row.gameObject(), "Amount", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  amount.SetOffsetMin({220, 0});
  amount.SetOffsetMax({0, 0});
  LabelStyle money = Ink(s.earnedSize, s.ink);
  money.anchor = TextAnchor::MiddleLeft;
  panel.earnedCountText = &Label(amount, "0", money);

  RectTransform& next = Box(card.gameObject(), "NextButton", {0.5f, 0}, {0, 150}, s.nextButtonSize);
  auto& button = runui::LabelledButton(next, "NEXT", s.nextFace, s.nextButtonSize.y * 0.5f,
                                       Bright(s.buttonTextSize, s.white, s));
  button.onClick().Subscribe(panel, [p = Ref<UI::RunGameClearPanel>(panel)] {
    if (p) p->OnClickNextStageButton();
  });
  panels::Breathe(button);
  root.gameObject().SetActive(false);
  return panel;
}

UI::RunTutorialPanel& BuildRunTutorialPanel(GameObject& canvas, const RunPanelsStyle& s) {
  RectTransform& root = Fill(canvas, "RunTutorialPanel");
  auto& panel = root.gameObject().AddComponent<UI::RunTutorialPanel>();

  // The overlay is the instruction's button: a press anywhere dismisses it at once, so the finger
  // that pressed is already down, holding the jet, when the character takes off.
  RectTransform& overlayRect = panels::FullScreen(root.gameObject(), "Overlay");
  auto& overlay = Paint(overlayRect, Sprite::Solid(), s.dim);
  overlay.SetRaycastTarget(true);
  auto& dismiss = overlayRect.gameObject().AddComponent<UI::PressButton>();
  dismiss.SetPressedColor(Vec4(1.0f));
  dismiss.onPress().Subscribe(panel, [p = Ref<UI::RunTutorialPanel>(panel)] {
    if (p) p->OnClickTapInstructionForFirstTime();
  });
  panel.overlay = &overlay;

  GameObject& area = panels::Layout9x16(panels::SafeArea(root.gameObject()));
  panel.tapText = &Label(Box(area, "TapText", {0.5f, 0.58f}, {0, 0}, {1040, 420}),
                         "TAP & HOLD!\n<size=42%>keep holding to fire the jet</size>",
                         Bright(s.tapSize, s.tapColor, s));
  panel.tapInstruction =
      &PlatedLabel(Box(area, "TapInstruction", {0.5f, s.hintY}, {s.hintX, 0}, s.hintPlate),
                   "TAP as the hop lands!", Bright(s.hintSize, s.white, s), s.hintPlate, s);
  RectTransform& early = Box(area, "TooEarly", {0.5f, s.tooEarlyY}, {s.hintX, 0}, {800, 160});
  panel.tooEarly = &Label(early, "Too early!", Bright(s.tooEarlySize, s.tooEarlyColor, s));
  early.gameObject().AddComponent<PopIn>();
  RectTransform& hold = Box(area, "HoldPrompt", {0.5f, s.holdY}, {s.hintX, 0}, s.holdPlate);
  panel.holdPrompt = &PlatedLabel(hold, "HOLD!", Bright(s.holdSize, s.tapColor, s), s.holdPlate, s);
  return panel;
}

UI::NewRecordPanel& BuildNewRecordPanel(GameObject& canvas, const RunPanelsStyle& s) {
  RectTransform& root = Box(canvas, "NewRecordPanel", {0.5f, 1}, {0, -360}, {860, 180});
  Paint(root, Sprite::Rounded(90), s.recordRibbon);
  Star(root.gameObject(), {0.5f, 0.5f}, {-385, 0}, 100, s.clearColor);
  Star(root.gameObject(), {0.5f, 0.5f}, {385, 0}, 100, s.clearColor);
  Label(Fill(root.gameObject(), "Label"), "NEW RECORD!", Bright(s.recordSize, s.white, s));
  // The banner's root is also the object that pops in, so it bounces each time that object is
  // enabled.
  root.gameObject().AddComponent<PopIn>();
  return root.gameObject().AddComponent<UI::NewRecordPanel>();
}

UI::FuelPanel& BuildFuelPanel(GameObject& canvas, const RunPanelsStyle& s) {
  RectTransform& root =
      Box(canvas, "FuelPanel", {1, 0.5f}, {-s.fuelGaugeRightMargin, 160}, s.fuelGaugeSize);
  auto& panel = root.gameObject().AddComponent<UI::FuelPanel>();
  const float width = s.fuelGaugeSize.x;
  Paint(root, Sprite::Rounded(width * 0.5f), s.fuelFrame);
  RectTransform& tank = Fill(root.gameObject(), "Fuel", 12);
  Paint(tank, Sprite::Rounded(width * 0.5f - 12), s.fuelFill);
  // The burnt share hangs from the top of the tank: its vertical scale is the share used.
  RectTransform& used = Rect(tank.gameObject(), "Used", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0},
                             {0, s.fuelGaugeSize.y - 24});
  panel.usageImage = &Paint(used, Sprite::Rounded(width * 0.5f - 12), s.fuelUsed);
  used.transform().SetLocalScale({1, 0, 1});
  Paint(Box(root.gameObject(), "Drop", {0.5f, 1}, {0, 70}, Vec2(80)),
        Sprite::OfIcon(GameIcons::OilDrop()), s.fuelFill);
  Label(Box(root.gameObject(), "Caption", {0.5f, 0}, {0, -50}, {200, 60}), "FUEL",
        Bright(44, s.white, s));
  return panel;
}

RunGame::JumpJudgeEffect& BuildJumpJudgeEffect(GameObject& canvas, const RunPanelsStyle& s) {
  RectTransform& root = Fill(canvas, "JumpJudgeEffect");
  auto& effect = root.gameObject().AddComponent<RunGame::JumpJudgeEffect>();
  auto popUp = [&](const char* text, const Vec4& color) {
    RectTransform& rect = Box(root.gameObject(), text, {0.5f, s.popupY}, {0, 0}, s.popupBox);
    Label(rect, text, Bright(s.popupSize, color, s));
    rect.gameObject().AddComponent<PopIn>();
    rect.gameObject().SetActive(false);
    return &rect.gameObject();
  };
  effect.perfect = popUp("Perfect", s.perfect);
  effect.great = popUp("Great", s.great);
  effect.good = popUp("Good", s.good);
  return effect;
}

RunPanels BuildRunPanels(engine::Scene& scene, const RunPanelsStyle& style) {
  // This only points at objects that belong to the scene, so the pointers are good only while the
  // canvas exists.
  RunPanels built;
  GameObject& canvas = BuildRunCanvas(scene, style);
  built.canvas = &canvas;
  // Bottom to top: the gauge and the pop-ups under the hints, the banner, then the panels. Each
  // group is a 9:16 layout inside the safe area (the panels' own under their full-screen
  // overlays), so a tall narrow screen shows the run's screen as a 9:16 one does, shrunk.
  GameObject& area = panels::Layout9x16(panels::SafeArea(canvas));
  built.fuelPanel = &BuildFuelPanel(area, style);
  built.jumpJudgeEffect = &BuildJumpJudgeEffect(area, style);
  built.newRecordPanel = &BuildNewRecordPanel(area, style);
  // From here on the parent is the canvas, not the shared area: the dimming overlays must reach
  // beyond the 9:16 box, and each panel makes a layout of its own.
  built.tutorialPanel = &BuildRunTutorialPanel(canvas, style);
  built.startPanel = &BuildRunGameStartPanel(canvas, style);
  built.clearPanel = &BuildRunGameClearPanel(canvas, style);
  return built;
}

}  // namespace content

/*
 * Builds the debug tools into a scene and hands back references to them. BuildDebugMenu makes the
 * menu first, because the corner button and the timer are both wired to it; the recording block
 * stands alone. Inside the menu, MenuLayout turns row indices and x offsets into rectangles, the
 * small Menu helpers dress those as controls, and the row builders connect their events to methods
 * of the Menu component. The handlers hold a Ref and test it before use, so a late event does not
 * touch a destroyed menu.
 */
#include "content/debug/DebugMenuBuilder.h"

#include <functional>

#include "content/common/ScreenFraming.h"
#include "content/ui/PanelKit.h"
#include "data/MasterData.h"
#include "debugmenu/DebugButton.h"
#include "debugmenu/DebugMenu.h"
#include "debugmenu/DebugTimer.h"
#include "debugmenu/WasteItemsForRecording.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace content {

namespace {

using Menu = ::DebugMenu::DebugMenu;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec4;
using engine::ui::Button;
using engine::ui::Icon;
using engine::ui::RectTransform;
using engine::ui::Slider;
using engine::ui::Sprite;
using engine::ui::Text;
using engine::ui::TextAnchor;
using engine::ui::Toggle;
using namespace content::panels;

// The menu's window and where its rows go, top to bottom.
struct MenuLayout {
  // Both members are references, so a layout must not outlive the card or the tuning; BuildMenu
  // keeps it on the stack while the rows are built.
  GameObject& card;
  const DebugMenuTuning& tuning;

  // With the default tuning this is 1020 - 2 * 40 = 940 units, the width that the cells of a row
  // have to share.
  float innerWidth() const { return tuning.cardWidth - 2.0f * tuning.padding; }
  // Row index's rectangle across the window.
  RectTransform& Row(const char* name, int index) const {
    // The centre of the row, measured down from the window's top edge, hence the minus sign. By
    // default row 0 sits at -(40 + 63) = -103 and row 1 at -251, because a row and its gap take
    // 126 + 22 = 148. Two rows given the same index would lie on top of each other.
    const float y = -(tuning.padding + tuning.rowHeight * 0.5f +
                      float(index) * (tuning.rowHeight + tuning.rowGap));
    return Place(card, name, {0.5f, 1.0f}, {0, y}, {innerWidth(), tuning.rowHeight});
  }
  // A piece of a row, its left edge at x from the row's left edge.
  static RectTransform& Cell(RectTransform& row, const char* name, float x, float width) {
    // Row anchors its rectangle to a single point, so sizeDelta is the real size and its y can
    // serve as the cell's height. Stretching anchors on the row would break this.
    return Place(row.gameObject(), name, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0},
                 {width, row.sizeDelta().y});
  }
};

// Calls what on the menu while the menu exists.
std::function<void()> OnMenu(Menu& menu, void (Menu::*what)()) {
  // The closure keeps a Ref and the method pointer, and asks the Ref again at the moment of the
  // call; once the menu is gone the call does nothing.
  return [m = Ref<Menu>(menu), what] {
    if (Menu* target = m.Get()) (target->*what)();
  };
}

Text& MenuLabel(RectTransform& rect, std::string text, const DebugMenuTuning& tuning,
                TextAnchor alignment = TextAnchor::MiddleLeft) {
  return Label(rect, std::move(text), tuning.textSize, alignment);
}

// The corner radius follows the row height: 126 * 0.3 = 37.8 units by default. No handler is
// attached here; the caller subscribes to onClick on the returned button.
Button& MenuButton(RectTransform& rect, std::string caption, const Vec4& color,
                   const DebugMenuTuning& tuning) {
  Button& button = MakeButton(rect, Sprite::Rounded(tuning.rowHeight * 0.3f), color);
  MenuLabel(Fill(rect.gameObject(), "Caption"), std::move(caption), tuning,
            TextAnchor::MiddleCenter);
  return button;
}

// A slider on rect: a bar across it with its fill and a round knob; the whole row's height
// takes the finger.
Slider& MenuSlider(RectTransform& rect, float minValue, float maxValue, bool wholeNumbers,
                   float value, const DebugMenuTuning& tuning) {
  Paint(rect, Sprite::Solid(), Vec4(0.0f), true);  // the touch area
  Slider& slider = rect.gameObject().AddComponent<Slider>();
  const float knobHalf = tuning.knobSize * 0.5f;
  // The track stretches across the row but is shortened by a whole knob, half at either end, so
  // the knob stays inside the row when its centre reaches the end of the bar. A cell 440 wide with
  // an 86 unit knob leaves a track of 354.
  RectTransform& track = Rect(rect.gameObject(), "Track", {0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f},
                              {0, 0}, {-2.0f * knobHalf, tuning.trackHeight});
  Paint(track, Sprite::Rounded(tuning.trackHeight * 0.5f), tuning.trackColor);
  RectTransform& fill = Fill(track.gameObject(), "Fill");
  Paint(fill, Sprite::Rounded(tuning.trackHeight * 0.5f), tuning.fillColor);
  RectTransform& handleArea = Fill(track.gameObject(), "HandleArea");
  // The knob is anchored to the full height of the track, so its size delta holds just the
  // difference: 34 + (86 - 34) = 86, as tall as it is wide. Without the subtraction the circle
  // would be stretched.
  RectTransform& knob = Rect(handleArea.gameObject(), "Knob", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0},
                             {tuning.knobSize, tuning.knobSize - tuning.trackHeight});
  Paint(knob, Sprite::Round(), Vec4(1.0f));
  slider.SetFillRect(&fill);
  slider.SetHandleRect(&knob);
  // The range and the whole-number rule go in before the value, so the value meets the final
  // limits. It is set without notifying, so building the menu does not run the slider's operation.
  slider.SetMinValue(minValue);
  slider.SetMaxValue(maxValue);
  slider.SetWholeNumbers(wholeNumbers);
  slider.SetValueWithoutNotify(value);
  return slider;
}

// A switch on rect: a plate with a tick while on, its caption beside it; the whole rectangle
// takes the finger.
Toggle& MenuToggle(RectTransform& rect, std::string caption, bool isOn,
                   const DebugMenuTuning& tuning) {
  Paint(rect, Sprite::Solid(), Vec4(0.0f), true);  // the touch area
  Toggle& toggle = rect.gameObject().AddComponent<Toggle>();
  // By default the plate is 126 - 20 = 106 units square, and the caption starts 24 units further
  // right, at 130.
  const float side = tuning.rowHeight - 20.0f;
  RectTransform& plate =
      Place(rect.gameObject(), "Plate", {0.0f, 0.5f}, {0.0f, 0.5f}, {0, 0}, Vec2(side));
  Paint(plate, Sprite::Rounded(18.0f), tuning.trackColor);
  auto& check = Paint(Fill(plate.gameObject(), "Check", 14.0f), Sprite::OfIcon(Icon::CheckMark),
                      tuning.checkColor);
  // The tick is registered as the toggle's graphic before the starting state is set below, so that
  // state has something to show or hide.
  toggle.SetGraphic(&check);
  RectTransform& captionRect = Fill(rect.gameObject(), "Caption");
  captionRect.SetOffsetMin({side + 24.0f, 0});
  MenuLabel(captionRect, std::move(caption), tuning);
  toggle.SetIsOnWithoutNotify(isOn);
  return toggle;
}

// The stage row: "Stage (1 - N):", the number, "Idle" and "Run".
void BuildStageRow(const MenuLayout& layout, Menu& menu, DebugTools& out) {
  const DebugMenuTuning& t = layout.tuning;
  RectTransform& row = layout.Row("StageRow", 0);
  const float gap = 20.0f, header = t.stageHeaderWidth, field = t.stageFieldWidth;
  // The two buttons split what is left after the header, the field and three gaps: (940 - 380 -
  // 150 - 60) / 2 = 175 by default. Idle then starts at 570 and Run at 765, which ends exactly at
  // 940. A wider header or field narrows both buttons.
  const float button = (layout.innerWidth() - header - field - 3.0f * gap) * 0.5f;
  menu.stageHeader = &MenuLabel(MenuLayout::Cell(row, "StageHeader", 0, header), "Stage:", t);

  RectTransform& fieldRect = MenuLayout::Cell(row, "StageInput", header + gap, field);
  Paint(fieldRect, Sprite::Rounded(20.0f), t.fieldColor, true);
  auto& input = fieldRect.gameObject().AddComponent<engine::ui::InputField>();
  // Integer content with a limit of three characters caps the entry at 999.
  input.SetContentType(engine::ui::InputField::ContentType::IntegerNumber);
  input.SetCharacterLimit(3);
  // The digits and the hint occupy the same box, inset by 10 units; the input tells them apart by
  // the two setters below.
  Text& digits = Label(Fill(fieldRect.gameObject(), "Text", 10.0f), "", t.textSize * 1.2f,
                       TextAnchor::MiddleCenter, true, t.fieldInk);
  Text& hint = Label(Fill(fieldRect.gameObject(), "Placeholder", 10.0f), "#", t.textSize * 1.2f,
                     TextAnchor::MiddleCenter, false, t.trackColor);
  input.SetTextComponent(&digits);
  input.SetPlaceholder(&hint);
  menu.stageInput = &input;

  Button& idle =
      MenuButton(MenuLayout::Cell(row, "IdleButton", header + field + 2.0f * gap, button), "Idle",
                 t.actionColor, t);
  Button& run =
      MenuButton(MenuLayout::Cell(row, "RunButton", header + field + 3.0f * gap + button, button),
                 "Run", t.actionColor, t);
  idle.onClick().Subscribe(menu, OnMenu(menu, &Menu::OnClickIdleGameButton));
  run.onClick().Subscribe(menu, OnMenu(menu, &Menu::OnClickRunGameButton));
  out.idleButton = &idle;
  out.runButton = &run;
}

// A slider row: its text on the left, the slider on the right, the slider's changes sent to
// the menu's operation.
Slider& SliderRow(const MenuLayout& layout, Menu& menu, const char* name, int index,
                  std::string caption, void (Menu::*onChange)(float), float minValue,
                  float maxValue, bool wholeNumbers, float value, Text** captionText = nullptr) {
  const DebugMenuTuning& t = layout.tuning;
  RectTransform& row = layout.Row(name, index);
  Text& text =
      MenuLabel(MenuLayout::Cell(row, "Caption", 0, t.captionWidth), std::move(caption), t);
  // Callers that need the caption afterwards pass captionText; the oil and money rows leave it
  // null and keep their fixed texts.
  if (captionText) *captionText = &text;
  // By default the slider starts at 480 + 20 = 500 and gets the remaining 440 units of the row.
  const float x = t.captionWidth + 20.0f;
  Slider& slider = MenuSlider(MenuLayout::Cell(row, "Slider", x, layout.innerWidth() - x), minValue,
                              maxValue, wholeNumbers, value, t);
  // Subscribed after MenuSlider has set the starting value, so that first value does not reach the
  // menu.
  slider.onValueChanged().Subscribe(menu, [m = Ref<Menu>(menu), onChange](float v) {
    if (Menu* target = m.Get()) (target->*onChange)(v);
  });
  return slider;
}

// Fills rows 1 to 6 and stores the sliders in the menu. The oil and money sliders run from 0 to 1,
// so their operations receive a fraction and not an amount. The two grade sliders count in whole
// numbers from 0 while their captions start at 1.
void BuildSliders(const MenuLayout& layout, Menu& menu) {
  const DebugMenuTuning& t = layout.tuning;
  // One variable serves three rows: a SliderRow call that receives it overwrites it, so its value
  // has to be copied to the menu before the next such call.
  Text* text = nullptr;
  menu.item1Slider = &SliderRow(layout, menu, "RedOilRow", 1, "Red oil", &Menu::OnChangeItem1Count,
                                0, 1, false, 0);
  menu.item2Slider = &SliderRow(layout, menu, "YellowOilRow", 2, "Yellow oil",
                                &Menu::OnChangeItem2Count, 0, 1, false, 0);
  menu.moneySlider =
      &SliderRow(layout, menu, "MoneyRow", 3, "Money", &Menu::OnChangeMoney, 0, 1, false, 0);
  // The size becomes a float before 1 is subtracted, so an empty grade table gives -1 and not a
  // wrapped unsigned number; the check below turns that into 0. With 20 grades the slider would
  // run from 0 to 19.
  const float topJetpackGrade = float(MasterData::JetpackGrades().size()) - 1.0f;
  menu.jetpackGradeSlider =
      &SliderRow(layout, menu, "JetpackGradeRow", 4, "Jet Lv: 1", &Menu::OnChangeJetpackGrade, 0,
                 topJetpackGrade > 0.0f ? topJetpackGrade : 0.0f, true, 0, &text);
  menu.jetpackGradeText = text;
  menu.playerGradeSlider = &SliderRow(layout, menu, "PlayerGradeRow", 5, "Player Level: 1",
                                      &Menu::OnChangePlayerGrade, 0, 2, true, 0, &text);
  menu.playerLevelText = text;
  menu.timeScaleSlider =
      &SliderRow(layout, menu, "SpeedRow", 6, "Speed: 1.0", &Menu::OnChangeTimeScale,
                 t.minTimeScale, t.maxTimeScale, false, 1.0f, &text);
  menu.timeScaleText = text;
}

// The ad and timer switches side by side.
void BuildSwitches(const MenuLayout& layout, Menu& menu, DebugTools& out) {
  const DebugMenuTuning& t = layout.tuning;
  RectTransform& row = layout.Row("SwitchRow", 7);
  // Two halves with a 20 unit gap: (940 - 20) / 2 = 460, so the second switch starts at 480 and
  // ends at 940.
  const float half = (layout.innerWidth() - 20.0f) * 0.5f;
  Toggle& ads = MenuToggle(MenuLayout::Cell(row, "ShowAdCheckbox", 0, half), "Ads", false, t);
  Toggle& timer =
      MenuToggle(MenuLayout::Cell(row, "ShowTimerCheckbox", half + 20.0f, half), "Timer", true, t);
  // The starting states, ads off and timer on, were set without notifying, so the menu is not told
  // of them while it is being built.
  ads.onValueChanged().Subscribe(menu, [m = Ref<Menu>(menu)](bool on) {
    if (m) m->OnChangeShowAdCheckbox(on);
  });
  timer.onValueChanged().Subscribe(menu, [m = Ref<Menu>(menu)](bool on) {
    if (m) m->OnChangeShowTimerCheckbox(on);
  });
  menu.showAdCheckbox = &ads;
  out.timerToggle = &timer;
}

// Fills the last two rows. Restart has a fixed width of 320 and the debugger takes the rest, 940 -
// 320 - 20 = 600 units by default; Close and the donut button share their row equally.
void BuildButtons(const MenuLayout& layout, Menu& menu, DebugTools& out) {
  const DebugMenuTuning& t = layout.tuning;
  RectTransform& row = layout.Row("ButtonRow", 8);
  const float restartWidth = 320.0f;
  Button& restart = MenuButton(MenuLayout::Cell(row, "RestartButton", 0, restartWidth), "Restart",
                               t.dangerColor, t);
  Button& mediation =
      MenuButton(MenuLayout::Cell(row, "MediationDebuggerButton", restartWidth + 20.0f,
                                  layout.innerWidth() - restartWidth - 20.0f),
                 "Mediation debugger", t.actionColor, t);
  restart.onClick().Subscribe(menu, OnMenu(menu, &Menu::OnClickRestartButton));
  mediation.onClick().Subscribe(menu, OnMenu(menu, &Menu::ShowMaxMediationDebugger));

  RectTransform& closeRow = layout.Row("CloseRow", 9);
  const float closeWidth = (layout.innerWidth() - 20.0f) * 0.5f;
  Button& close = MenuButton(MenuLayout::Cell(closeRow, "CloseButton", 0, closeWidth), "Close",
                             t.closeColor, t);
  Button& donuts =
      MenuButton(MenuLayout::Cell(closeRow, "DonutChainButton", closeWidth + 20.0f, closeWidth),
                 "Donut chain", t.actionColor, t);
  close.onClick().Subscribe(menu, OnMenu(menu, &Menu::ToggleActive));
  donuts.onClick().Subscribe(menu, OnMenu(menu, &Menu::OnClickDonutChainButton));
  out.donutChainButton = &donuts;
  out.restartButton = &restart;
  out.mediationButton = &mediation;
  out.closeButton = &close;
}

// The menu over everything, built closed.
Menu& BuildMenu(engine::Scene& scene, const DebugMenuTuning& tuning, DebugTools& out) {
  GameObject& root = ScreenCanvas(scene, "DebugMenu", 95);
  auto& menu = root.AddComponent<Menu>();
  // The backdrop fills the canvas and takes touches, so presses beside the window do not fall
  // through to what lies under the menu.
  Paint(Fill(root, "Backdrop"), Sprite::Solid(), tuning.backdrop, true);
  // Ten rows, nine gaps and the padding above and below: 80 + 1260 + 198 = 1538 units by default.
  // The counts match the row indices 0 to 9 used by the builders below, so adding a row means
  // changing both numbers here.
  const float height = 2.0f * tuning.padding + 10.0f * tuning.rowHeight + 9.0f * tuning.rowGap;
  RectTransform& card = Place(root, "Window", {0.5f, 0.5f}, {0, 0}, {tuning.cardWidth, height});
  Paint(card, Sprite::Rounded(40.0f), tuning.cardColor, true);
  const MenuLayout layout{card.gameObject(), tuning};
  BuildStageRow(layout, menu, out);
  BuildSliders(layout, menu);
  BuildSwitches(layout, menu, out);
  BuildButtons(layout, menu, out);
  // Switching off the root hides the backdrop and the window together.
  root.SetActive(false);
  out.menu = &menu;
  return menu;
}

// The corner button that opens and closes the menu.
void BuildButton(engine::Scene& scene, Menu& menu, const DebugMenuTuning& tuning, DebugTools& out) {
  // Order 90 is below the menu's 95, so an open menu is drawn over this button.
  GameObject& canvas = ScreenCanvas(scene, "DebugButtonCanvas", 90);
  // Anchor and pivot share the bottom-left corner, so the margin is the distance from the screen's
  // edges to the button's own corner.
  RectTransform& rect = Place(canvas, "DebugButton", {0.0f, 0.0f}, {0.0f, 0.0f},
                              {tuning.margin, tuning.margin}, tuning.buttonSize);
  Button& button =
      MakeButton(rect, Sprite::Rounded(tuning.buttonSize.y * 0.3f), tuning.buttonColor);
  Label(Fill(rect.gameObject(), "Caption"), "DEBUG", tuning.buttonCaptionSize,
        TextAnchor::MiddleCenter);
  auto& debugButton = rect.gameObject().AddComponent<::DebugMenu::DebugButton>();
  debugButton.menu = &menu;
  button.onClick().Subscribe(debugButton, [b = Ref<::DebugMenu::DebugButton>(debugButton)] {
    if (b) b->OnClick();
  });
  out.debugButton = &debugButton;
  out.button = &button;
  ScreenFraming::Of(scene).AddKeepOut(rect);  // the field's balloons keep clear of it
}

// The play timer in the bottom-right corner; it lets the finger through.
void BuildTimer(engine::Scene& scene, Menu& menu, const DebugMenuTuning& tuning, DebugTools& out) {
  GameObject& canvas = ScreenCanvas(scene, "DebugTimerCanvas", 85);
  // The mirror image of the corner button: anchor and pivot are at the bottom right, so x must be
  // negative to move the plate inwards.
  RectTransform& rect = Place(canvas, "DebugTimer", {1.0f, 0.0f}, {1.0f, 0.0f},
                              {-tuning.margin, tuning.margin}, tuning.timerSize);
  auto& timer = rect.gameObject().AddComponent<::DebugMenu::DebugTimer>();
  timer.overlay = &Paint(rect, Sprite::Rounded(20.0f), tuning.timerBack);
  Text& text = Label(Fill(rect.gameObject(), "TimeText", 14.0f), "", tuning.timerTextSize,
                     TextAnchor::MiddleLeft, false);
  timer.timeText = &text;
  // The menu was built before the timer, so this link can be made only now.
  menu.debugTimer = &timer;
  out.timer = &timer;
  ScreenFraming::Of(scene).AddKeepOut(rect);  // the field's balloons keep clear of it
}

// The block for captures, inactive until someone switches it on.
void BuildRecordingBlock(engine::Scene& scene, const DebugMenuTuning& tuning, DebugTools& out) {
  GameObject& block = scene.CreateGameObject("WasteItemsForRecording");
  block.transform().SetPosition(tuning.recordingPosition);
  auto& waste = block.AddComponent<::DebugMenu::WasteItemsForRecording>();
  waste.itemType = tuning.recordingItem;
  // The default counts describe a block of 4 * 3 * 4 = 48 items.
  waste.xCount = tuning.recordingX;
  waste.yCount = tuning.recordingY;
  waste.zCount = tuning.recordingZ;
  block.SetActive(false);
  out.recording = &waste;
}

}  // namespace

// BuildMenu has to run first, since the next two calls take the menu it returns. The result holds
// Refs; the objects themselves belong to the scene.
DebugTools BuildDebugMenu(engine::Scene& scene, const DebugMenuTuning& tuning) {
  DebugTools out;
  Menu& menu = BuildMenu(scene, tuning, out);
  BuildButton(scene, menu, tuning, out);
  BuildTimer(scene, menu, tuning, out);
  BuildRecordingBlock(scene, tuning, out);
  return out;
}

}  // namespace content

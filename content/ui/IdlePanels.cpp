#include "content/ui/IdlePanels.h"

#include "content/common/GameIcons.h"
#include "content/common/ScreenFraming.h"
#include "content/ui/LayoutKit.h"
#include "content/ui/PanelKit.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "stage/IdleGameController.h"
#include "ui/ConfigPanel.h"
#include "ui/IdleGameStartPanel.h"
#include "ui/IdleTutorialPanel.h"
#include "ui/PlayerBalancePanel.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec4;
using engine::ui::Button;
using engine::ui::Icon;
using engine::ui::RectTransform;
using engine::ui::Sprite;
using engine::ui::TextAnchor;
using namespace content::panels;

// Sets target active or inactive when button is clicked (as long as both exist).
void ClickSetsActive(Button& button, GameObject& target, bool active) {
  button.onClick().Subscribe(button, [target = Ref<GameObject>(target), active] {
    if (GameObject* t = target.Get()) t->SetActive(active);
  });
}

// The start panel: a dimmed screen with the title and the big pulsing start button.
void BuildStartPanel(engine::Scene& scene, const IdlePanelsTuning& tuning, IdlePanels& out) {
  GameObject& root = ScreenCanvas(scene, "IdleGameStartPanel", 10);
  auto& panel = root.AddComponent<UI::IdleGameStartPanel>();
  Paint(FullScreen(root, "Backdrop"), Sprite::Solid(), tuning.startBackdrop, true);

  GameObject& area = Layout9x16(SafeArea(root));
  RectTransform& title =
      Place(area, "Title", {0.5f, 0.0f}, {0.5f, 0.5f}, {0, tuning.titleY}, {1000, 260});
  Label(title, tuning.title, tuning.titleSize, TextAnchor::MiddleCenter);

  RectTransform& buttonRect = Place(area, "StartButton", {0.5f, 0.0f}, {0.5f, 0.5f},
                                    {0, tuning.startButtonY}, tuning.startButtonSize);
  Button& button = MakeButton(buttonRect, Sprite::Rounded(tuning.startButtonSize.y * 0.5f),
                              tuning.startButtonColor);
  Label(Fill(buttonRect.gameObject(), "Caption"), tuning.startCaption, tuning.startCaptionSize,
        TextAnchor::MiddleCenter);
  // The start button closes the panel; closing runs the action the panel was opened with.
  ClickSetsActive(button, root, false);

  panel.startButton = &buttonRect;
  root.SetActive(false);
  out.startPanel = &panel;
  out.startButton = &button;
}

// The money pill in the top-left corner: a coin and the amount, bouncing around its centre.
void BuildBalance(GameObject& hud, const IdlePanelsTuning& tuning, IdlePanels& out) {
  RectTransform& corner = Place(hud, "PlayerBalancePanel", {0.0f, 1.0f}, {0.0f, 1.0f},
                                {tuning.margin, -tuning.margin}, tuning.balanceSize);
  auto& panel = corner.gameObject().AddComponent<UI::PlayerBalancePanel>();
  RectTransform& origin = Fill(corner.gameObject(), "ScalingOrigin");
  Paint(origin, Sprite::Rounded(tuning.balanceSize.y * 0.5f), tuning.hudBack);
  const float inset = (tuning.balanceSize.y - tuning.coinSize) * 0.5f;
  Paint(Place(origin.gameObject(), "Coin", {0.0f, 0.5f}, {inset + tuning.coinSize * 0.5f, 0},
              Vec2(tuning.coinSize)),
        Sprite::OfIcon(GameIcons::Coin()), Vec4(1.0f));
  RectTransform& amountRect = Fill(origin.gameObject(), "Amount");
  amountRect.SetOffsetMin({inset * 2.0f + tuning.coinSize, 0});
  amountRect.SetOffsetMax({-inset * 2.0f, 0});
  panel.amountText = &Label(amountRect, "", tuning.amountSize, TextAnchor::MiddleLeft);
  panel.scalingOrigin = &origin;
  out.balancePanel = &panel;
}

// The hint banner under the money pill, hidden until the stage flow shows it.
void BuildTutorialBanner(GameObject& hud, const IdlePanelsTuning& tuning, IdlePanels& out) {
  RectTransform& rect = Place(hud, "IdleTutorialPanel", {0.0f, 1.0f}, {0.0f, 1.0f},
                              {tuning.margin, -tuning.bannerTop}, tuning.bannerSize);
  auto& panel = rect.gameObject().AddComponent<UI::IdleTutorialPanel>();
  panel.background = &Paint(Fill(rect.gameObject(), "Background"),
                            Sprite::Rounded(tuning.bannerSize.y * 0.5f), tuning.bannerColor);
  panel.growJetpackLevelText =
      &Label(Fill(rect.gameObject(), "GrowJetpackLevelText", 16.0f), tuning.growJetpackLevelCaption,
             tuning.bannerTextSize, TextAnchor::MiddleCenter, true, tuning.bannerTextColor);
  out.tutorialPanel = &panel;
}

// The gear button in the top-right corner.
Button& BuildSettingsButton(GameObject& hud, const IdlePanelsTuning& tuning) {
  RectTransform& rect = Place(hud, "SettingsButton", {1.0f, 1.0f}, {1.0f, 1.0f},
                              {-tuning.margin, -tuning.margin}, Vec2(tuning.settingsButtonSize));
  Button& button = MakeButton(rect, Sprite::Round(), tuning.hudBack);
  Gear(Fill(rect.gameObject(), "Gear"), tuning.settingsButtonSize * 0.64f, Vec4(1.0f),
       tuning.hudBack);
  return button;
}

// One row of the settings window: a label on the left, a round switch on the right whose icon is
// the button's target graphic (the panel swaps its sprite).
Button& BuildSwitchRow(GameObject& card, const char* name, const std::string& caption, float y,
                       const IdlePanelsTuning& tuning) {
  const float width = tuning.settingsCardSize.x - 120.0f;
  RectTransform& row = Place(card, name, {0.5f, 0.5f}, {0, y}, {width, tuning.toggleSize});
  Label(Fill(row.gameObject(), "Caption"), caption, tuning.rowCaptionSize, TextAnchor::MiddleLeft);
  RectTransform& plate = Place(row.gameObject(), "Button", {1.0f, 0.5f}, {1.0f, 0.5f}, {0, 0},
                               Vec2(tuning.toggleSize));
  Button& button = MakeButton(plate, Sprite::Round(), tuning.toggleColor);
  auto& icon = Paint(Fill(plate.gameObject(), "Icon", tuning.toggleSize * 0.2f),
                     Sprite::OfIcon(Icon::Speaker), Vec4(1.0f));
  button.SetTargetGraphic(&icon);
  return button;
}

// The settings panel: a dimmed, paused screen with a window of two switches and a close button.
void BuildConfigPanel(engine::Scene& scene, const IdlePanelsTuning& tuning, IdlePanels& out) {
  GameObject& root = ScreenCanvas(scene, "ConfigPanel", 30);
  auto& panel = root.AddComponent<UI::ConfigPanel>();
  panel.soundEnabledButtonSprite = Sprite::OfIcon(Icon::Speaker);
  panel.soundDisabledButtonSprite = Sprite::OfIcon(Icon::SpeakerMuted);
  panel.vibrationEnabledButtonSprite = Sprite::OfIcon(Icon::Vibration);
  panel.vibrationDisabledButtonSprite = Sprite::OfIcon(Icon::VibrationOff);
  Paint(FullScreen(root, "Backdrop"), Sprite::Solid(), tuning.settingsBackdrop, true);

  RectTransform& card =
      Place(SafeArea(root), "Window", {0.5f, 0.5f}, {0, 60}, tuning.settingsCardSize);
  ShrinkOnNarrowScreens(card);  // the close button stands out of its corner
  Paint(card, Sprite::Rounded(48.0f), tuning.cardColor, true);
  RectTransform& title = Place(card.gameObject(), "Title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -60},
                               {tuning.settingsCardSize.x - 120.0f, 140.0f});
  Label(title, tuning.settingsTitle, tuning.settingsTitleSize, TextAnchor::MiddleCenter);

  Button& sound = BuildSwitchRow(card.gameObject(), "SoundRow", tuning.soundCaption, 60.0f, tuning);
  Button& vibration =
      BuildSwitchRow(card.gameObject(), "VibrationRow", tuning.vibrationCaption, -220.0f, tuning);
  panel.soundButton = &sound;
  panel.vibrationButton = &vibration;
  sound.onClick().Subscribe(panel, [p = Ref<UI::ConfigPanel>(panel)] {
    if (p) p->ToggleSound();
  });
  vibration.onClick().Subscribe(panel, [p = Ref<UI::ConfigPanel>(panel)] {
    if (p) p->ToggleVibration();
  });

  // The close button sits on the window's top-right corner.
  const float half = tuning.closeButtonSize * 0.5f;
  RectTransform& closeRect = Place(card.gameObject(), "CloseButton", {1.0f, 1.0f}, {0.5f, 0.5f},
                                   {-half + 30.0f, -half + 30.0f}, Vec2(tuning.closeButtonSize));
  Button& close = MakeButton(closeRect, Sprite::Round(), tuning.closeColor);
  Paint(Fill(closeRect.gameObject(), "Cross", tuning.closeButtonSize * 0.26f),
        Sprite::OfIcon(Icon::Cross), Vec4(1.0f));
  ClickSetsActive(close, root, false);

  root.SetActive(false);
  out.configPanel = &panel;
  out.configCloseButton = &close;
}

}  // namespace

IdlePanels BuildIdlePanels(engine::Scene& scene, IdleGameController& idle, Game& game,
                           const IdlePanelsTuning& tuning) {
  IdlePanels out;
  BuildStartPanel(scene, tuning, out);
  // The corner displays keep inside the safe area: clear of a notch, above the banner ad.
  GameObject& hud = SafeArea(ScreenCanvas(scene, "IdleHud", 20));
  BuildBalance(hud, tuning, out);
  BuildTutorialBanner(hud, tuning, out);
  Button& settings = BuildSettingsButton(hud, tuning);
  BuildConfigPanel(scene, tuning, out);
  ClickSetsActive(settings, out.configPanel->gameObject(), true);
  out.settingsButton = &settings;
  // The balloons over the field keep clear of the corner displays and the hint card.
  ScreenFraming& framing = ScreenFraming::Of(scene);
  framing.AddKeepOut(RectTransform::Of(out.balancePanel->gameObject()));
  framing.AddKeepOut(RectTransform::Of(settings.gameObject()));
  framing.AddKeepOut(out.tutorialPanel->background->rectTransform());

  idle.gameStartPanel = out.startPanel;
  idle.idleTutorialPanel = out.tutorialPanel;
  game.balancePanel = out.balancePanel;
  return out;
}

}  // namespace content

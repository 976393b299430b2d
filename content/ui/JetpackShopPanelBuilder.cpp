#include "content/ui/JetpackShopPanelBuilder.h"

#include "content/common/GameIcons.h"
#include "content/ui/LayoutKit.h"
#include "content/ui/PanelKit.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/JetpackShopPanel.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using namespace engine::ui;

// A child rectangle: anchors, pivot, anchored position and size, canvas units.
RectTransform& Rect(GameObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 pivot, Vec2 position, Vec2 size) {
  return panels::Rect(parent, name, anchorMin, anchorMax, pivot, position, size);
}

// A text filling its own rectangle that does not catch the pointer.
Text& Label(RectTransform& rect, std::string text, float size, TextAnchor anchor, const Vec4& color,
            bool bold) {
  Text& t = rect.gameObject().AddComponent<Text>(std::move(text), size);
  t.SetAlignment(anchor);
  t.SetColor(color);
  t.SetBold(bold);
  t.SetWrapping(false);
  t.SetRaycastTarget(false);
  return t;
}

// A button whose white face the button tints: normal, pressed and disabled colours.
Button& TintedButton(RectTransform& rect, Sprite face, const Vec4& normal, const Vec4& disabled) {
  rect.gameObject().AddComponent<Image>(face);
  Button& button = rect.gameObject().AddComponent<Button>();
  button.SetNormalColor(normal);
  button.SetPressedColor(Vec4(engine::Vec3(normal) * 0.8f, normal.a));
  button.SetDisabledColor(disabled);
  return button;
}

}  // namespace

UI::JetpackShopPanel& BuildJetpackShopPanel(engine::Scene& scene, const JetpackShopPanelTuning& t) {
  GameObject& canvasObject = scene.CreateGameObject("JetpackShopCanvas");
  canvasObject.AddComponent<Canvas>().SetSortingOrder(t.sortingOrder);
  CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();
  scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({1080.0f, 1920.0f});
  scaler.SetMatchWidthOrHeight(1.0f);  // the height decides, as on every screen canvas
  RectTransform::Of(canvasObject);

  // The panel's object is the card, along the bottom of the safe area (above the banner ad); the
  // shop shows and hides it.
  RectTransform& card = Rect(panels::SafeArea(canvasObject), "JetpackShopPanel", {0, 0}, {1, 0},
                             {0.5f, 0}, {0, t.margin}, {-2.0f * t.margin, t.cardHeight});
  card.gameObject().AddComponent<Image>(Sprite::Rounded(t.cornerRadius)).SetColor(t.card);
  auto& panel = card.gameObject().AddComponent<UI::JetpackShopPanel>();
  GameObject& c = card.gameObject();

  Label(Rect(c, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 80}), "JETPACK", t.titleSize,
        TextAnchor::MiddleCenter, t.ink, true);

  // "LEVEL" and the number meet in the middle, reading as one line.
  const float levelY = -175.0f;
  Label(Rect(c, "LevelCaption", {0, 1}, {0.5f, 1}, {1, 0.5f}, {-14, levelY}, {0, 130}), "LEVEL",
        t.captionSize, TextAnchor::MiddleRight, t.ink, true);
  panel.currentLevelText =
      &Label(Rect(c, "Level", {0.5f, 1}, {1, 1}, {0, 0.5f}, {14, levelY}, {0, 130}), "1",
             t.levelSize, TextAnchor::MiddleLeft, t.accent, true);

  // The price of the next grade in a pill, right-aligned after the coin ("-" centred at the top).
  RectTransform& pill =
      Rect(c, "Price", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -320}, t.priceSize);
  pill.gameObject().AddComponent<Image>(Sprite::Rounded(t.priceSize.y * 0.5f)).SetColor(t.pill);
  const float coin = t.priceSize.y * 0.7f;
  Rect(pill.gameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {28, 0}, {coin, coin})
      .gameObject()
      .AddComponent<Image>(Sprite::OfIcon(GameIcons::Coin()))
      .SetRaycastTarget(false);
  RectTransform& amount =
      Rect(pill.gameObject(), "Amount", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  amount.SetOffsetMin({28 + coin + 16, 0});
  amount.SetOffsetMax({-40, 0});
  panel.requiredMoneyText =
      &Label(amount, "0", t.priceFontSize, TextAnchor::MiddleRight, t.ink, true);

  RectTransform& upgrade =
      Rect(c, "UpgradeButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 48}, t.buttonSize);
  panel.upgradeButton =
      &TintedButton(upgrade, Sprite::Rounded(t.buttonSize.y * 0.5f), t.upgrade, t.disabled);
  panels::Breathe(*panel.upgradeButton);  // while a grade can be bought
  Label(Rect(upgrade.gameObject(), "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
        "UPGRADE", t.buttonFontSize, TextAnchor::MiddleCenter, Vec4(1.0f), true);

  RectTransform& close =
      Rect(c, "CloseButton", {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {t.closeSize, t.closeSize});
  panel.closeButton = &TintedButton(close, Sprite::Round(), t.closeFace, t.closeFace);
  RectTransform& cross =
      Rect(close.gameObject(), "Cross", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  cross.SetOffsetMin({t.closeSize * 0.28f, t.closeSize * 0.28f});
  cross.SetOffsetMax({-t.closeSize * 0.28f, -t.closeSize * 0.28f});
  cross.gameObject().AddComponent<Image>(Sprite::OfIcon(Icon::Cross)).SetRaycastTarget(false);
  card.gameObject().SetActive(false);  // until the shop opens
  return panel;
}

}  // namespace content

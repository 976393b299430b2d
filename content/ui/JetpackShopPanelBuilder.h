// JetpackShopPanelBuilder: the jetpack shop's panel on a screen canvas of its own — a card along
// the bottom of the portrait screen with the title, the current level, the price of the next
// grade beside a coin (or "-" at the maximum), an upgrade button that greys out while nothing
// can be bought, and a round close button. Built hidden; the shop shows it while it is open.
#pragma once

#include "engine/math/Math.h"

namespace engine {
class Scene;
}
namespace UI {
class JetpackShopPanel;
}

namespace content {

// Layout in canvas units of a 1080 × 1920 portrait reference (half that on a 540 × 960 window).
struct JetpackShopPanelTuning {
  int sortingOrder = 20;                              // above the world and the balloons
  float margin = 36.0f;                               // between the card and the screen's edges
  float cardHeight = 640.0f;                          // the card along the bottom
  float cornerRadius = 56.0f;                         // the card's and the price pill's corners
  float titleSize = 64.0f;                            // "JETPACK"
  float captionSize = 54.0f;                          // "LEVEL"
  float levelSize = 120.0f;                           // the level number
  engine::Vec2 priceSize{560.0f, 130.0f};             // the pill holding the coin and the price
  float priceFontSize = 78.0f;                        // the price
  engine::Vec2 buttonSize{640.0f, 150.0f};            // the upgrade button
  float buttonFontSize = 66.0f;                       // "UPGRADE"
  float closeSize = 120.0f;                           // the round close button
  engine::Vec4 card{0.98f, 0.97f, 0.94f, 1.0f};       // the card
  engine::Vec4 ink{0.13f, 0.15f, 0.22f, 1.0f};        // dark texts
  engine::Vec4 accent{0.95f, 0.58f, 0.07f, 1.0f};     // the level number
  engine::Vec4 pill{0.89f, 0.89f, 0.86f, 1.0f};       // behind the price
  engine::Vec4 upgrade{0.18f, 0.74f, 0.34f, 1.0f};    // the button when a purchase is possible
  engine::Vec4 disabled{0.66f, 0.67f, 0.70f, 1.0f};   // the button when not
  engine::Vec4 closeFace{0.36f, 0.39f, 0.46f, 1.0f};  // the close button
};

// The panel on a new screen-space canvas; the caller hands it to the idle controller.
UI::JetpackShopPanel& BuildJetpackShopPanel(engine::Scene& scene,
                                            const JetpackShopPanelTuning& tuning = {});

}  // namespace content
